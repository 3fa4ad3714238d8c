#pragma once

#include <string>
#include <utility>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Object.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/Payload.h"

namespace Keltonar::Vantrel {

// Dispatches a named event when the control beside it reports, on the global bus or on the dispatcher of
// eventSource. A destroyed source falls back to the global bus.
class KEventBindingBase : public engine::Behaviour {
public:
    engine::Ref<engine::Object> eventSource;
    std::string eventName;
    bool debug = false;

    void DispatchEvent();
    template <typename T>
    void DispatchEventWithValue(T value) {
        Dispatch(engine::Payload(std::move(value)), true);
    }

protected:
    KEventBindingBase() = default;

    // Warns once about an empty event name; the binding stays usable.
    void Awake() override;

private:
    // withValue picks the debug line's form; the payload goes out either way.
    void Dispatch(engine::Payload payload, bool withValue);
    bool CanDispatch() const;
};

}  // namespace Keltonar::Vantrel
