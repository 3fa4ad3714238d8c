#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"

namespace MatchFlow {

// Shows the gameplay scene's own stand-alone objects when it runs alone and the reversed set when it is
// loaded on top of the menu scene.
class GameSceneObjectActivator final : public engine::Behaviour {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> _views;
    std::vector<engine::Ref<engine::GameObject>> _reversedViews;

protected:
    void Awake() override;
};

}  // namespace MatchFlow
