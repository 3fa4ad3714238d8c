#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"

namespace Sorvane::UI {

// Closes the top popup when its button is clicked, at most once per delay. Uses TapToClose's shared
// close action.
class ClickToClose : public engine::Behaviour {
public:
    // Setting: seconds of real time during which a further click is ignored.
    float _delay = 0.0f;

    ClickToClose();

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> _button;
    float _time;
};

}  // namespace Sorvane::UI
