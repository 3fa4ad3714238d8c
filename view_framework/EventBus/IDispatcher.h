#pragma once

#include <typeinfo>
#include <utility>

#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/KEventArgs.h"

namespace Keltonar::Vantrel {

// Typed access to a dispatcher: an event type is keyed by its short name as declared at the call
// ("ShowShopEvent"), whatever the run-time type of the data.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    template <typename TEvent>
    void AddListener(KEventListener handler) {
        AddListener(typeid(TEvent), std::move(handler));
    }
    template <typename TEvent>
    void RemoveListener(const KEventListener& handler) {
        RemoveListener(typeid(TEvent), handler);
    }
    virtual void RemoveAllListeners() = 0;
    template <typename TEvent>
    bool HasListener() const {
        return HasListener(typeid(TEvent));
    }
    // Dispatches the key of TEvent with no payload, or with data as payload.
    template <typename TEvent>
    void Dispatch() {
        Dispatch(typeid(TEvent), engine::Payload());
    }
    template <typename TEvent>
    void Dispatch(engine::Payload data) {
        Dispatch(typeid(TEvent), std::move(data));
    }

    // The same with the event type given at run time.
    virtual void AddListener(const std::type_info& eventType, KEventListener handler) = 0;
    virtual void RemoveListener(const std::type_info& eventType, const KEventListener& handler) = 0;
    virtual bool HasListener(const std::type_info& eventType) const = 0;
    virtual void Dispatch(const std::type_info& eventType, engine::Payload data) = 0;
};

}  // namespace Keltonar::Vantrel
