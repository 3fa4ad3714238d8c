#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"

namespace Screens {

// Tells the home teasers when the home screen shows and hides, and shows their list's background only
// while at least one teaser is up.
class HomeObjectActivator : public engine::Behaviour {
public:
    // Scene settings: the teasers (objects with an IHomeObject component, or plain objects) and the
    // background behind them, which may be absent.
    std::vector<engine::Ref<engine::GameObject>> _homeObjects;
    engine::Ref<engine::GameObject> _listBackground;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Screens
