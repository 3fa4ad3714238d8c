#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "toolkit/com.toolkit.devdeck/GMData.h"

// The debug (game-master) panel's root: a scene component that may be absent. Readers ask IsNull first,
// so that reading never creates a panel.
class DevDeck2 final : public engine::Behaviour {
public:
    // The panel's switches; may be none.
    std::shared_ptr<GMData> gmData = std::make_shared<GMData>();

    // True when no panel has woken and is still alive. Cheap: the match asks every frame.
    static bool IsNull();
    // The cached panel, else one found in the scene, else a new one.
    static DevDeck2* Instance();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<DevDeck2> _instance;
    // Live panels, in waking order: the cache falls back to the next one when its panel goes.
    static inline std::vector<engine::Ref<DevDeck2>> _panels;
};
