#pragma once

#include <utility>

#include "view_framework/EventBus/IEventSourceExtension.h"
#include "view_framework/EventBus/ModuleSetupEvent.h"
#include "view_framework/UI/Binding/BaseBinding.h"

namespace Keltonar::Vantrel {

// A module binding that holds the module's configuration and player data.
template <typename TConfig, typename TPlayerData>
class BaseBindingT : public BaseBinding {
public:
    TConfig config{};
    TPlayerData playerData{};

    // Replaces both, then announces the module (ModuleSetupEvent on this binding's dispatcher) every time.
    void SetupData(TConfig newConfig, TPlayerData newPlayerData) {
        Init();
        config = std::move(newConfig);
        playerData = std::move(newPlayerData);
        IEventSourceExtension::Dispatch<ModuleSetupEvent>(this,
                                                          engine::Payload(ModuleSetupEvent{moduleId()}));
        OnAfterSetupData();
    }

protected:
    using BaseBinding::BaseBinding;

    virtual void OnAfterSetupData() {}
};

}  // namespace Keltonar::Vantrel
