#pragma once

#include <string>

#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/ChangeEventType.h"

namespace Keltonar::Vantrel {

// A changed property of a data object, raised on the global bus.
class PropertyChangeEvent {
public:
    // The object that changed.
    engine::Payload source;
    std::string property;
    engine::Payload value;
    ChangeEventType changeType = ChangeEventType::Unknown;
};

}  // namespace Keltonar::Vantrel
