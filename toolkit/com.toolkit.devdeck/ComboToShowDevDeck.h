#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Core/Behaviour.h"

// The hidden opener: the active buttons on this object and below it are numbered 1, 2, ... in hierarchy
// order; typing passWord with them within timeout seconds of the first tap opens the debug panel for this
// run.
class ComboToShowDevDeck final : public engine::Behaviour {
public:
    std::string passWord = "147258369";
    // Created on the first tap.
    std::optional<std::string> input;
    float timeout = 7.0f;
    float counter = 0.0f;

    // Numbers the buttons and listens to them.
    void Init();
    void OnButtonClick(int32_t index);

protected:
    void Start() override;
    void Update() override;
};
