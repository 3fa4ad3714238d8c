/*
 * Declares a bus keyed by plain strings, where values of other types are wrapped in a Payload
 * before they reach the virtual DispatchEvent.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/KEventArgs.h"

namespace Keltonar::Vantrel {

// String-keyed access to a dispatcher.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual void AddEventListener(const std::string& name, KEventListener handler) = 0;
    virtual void RemoveEventListener(const std::string& name, const KEventListener& handler) = 0;
    virtual void RemoveEventListener(const std::string& name) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual bool HasEventListener(const std::string& name) const = 0;
    virtual void DispatchEvent(const std::string& name) = 0;
    virtual void DispatchEvent(const std::string& name, engine::Payload value) = 0;

    template <typename T>
    void DispatchEvent(const std::string& name, T value) {
        // The Payload argument matches the virtual overload exactly, and a non-template wins over
        // a template, so this call does not recurse.
        DispatchEvent(name, engine::Payload(std::move(value)));
    }
};

}  // namespace Keltonar::Vantrel
