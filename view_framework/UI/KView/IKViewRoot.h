#pragma once

#include "platform/Core/Object.h"
#include "platform/Core/Ref.h"
#include "view_framework/EventBus/IEventSource.h"

namespace Keltonar::Vantrel {

// What layers and the navigator need of the view root, without depending on it.
class IKViewRoot : public IEventSource {
public:
    // The live root, or null; silent, unlike the root's own instance check.
    static IKViewRoot* Live();

protected:
    static void SetLive(IKViewRoot* root, engine::Object* object);

private:
    static inline IKViewRoot* _live = nullptr;
    static inline engine::Ref<engine::Object> _liveObject;
};

}  // namespace Keltonar::Vantrel
