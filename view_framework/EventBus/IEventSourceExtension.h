/*
 * Offers bus calls on a single event source, without the caller having to handle its dispatcher.
 * An event is named by a string or by a type TEvent. The public templates turn types into typeid
 * and values into Payload, then hand over to the private non-template functions, which find the
 * dispatcher.
 */
#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/IEventSource.h"
#include "view_framework/EventBus/KEventArgs.h"

namespace Keltonar::Vantrel {

class KEventDispatcher;

// Bus operations on an event source's own dispatcher. Each one makes the dispatcher when the source has
// none, queries included; a missing source (not an engine object, or destroyed) does nothing and queries
// give false.
class IEventSourceExtension {
public:
    static void AddListener(IEventSource* source, const std::string& name, KEventListener callback);
    static void RemoveListener(IEventSource* source, const std::string& name, const KEventListener& callback);
    static void RemoveListener(IEventSource* source, const std::string& name);
    static bool HasListener(IEventSource* source, const std::string& name);
    static void Dispatch(IEventSource* source, const std::string& name);
    // T is deduced from the argument and taken by value, so a string literal goes into the Payload
    // as const char*, not as std::string.
    template <typename T>
    static void Dispatch(IEventSource* source, const std::string& name, T payload) {
        DispatchPayload(source, name, engine::Payload(std::move(payload)));
    }

    template <typename TEvent>
    static void AddListener(IEventSource* source, KEventListener callback) {
        // The type_info argument picks the private overload below, not the string one, as neither
        // type converts to the other.
        AddListener(source, typeid(TEvent), std::move(callback));
    }
    template <typename TEvent>
    static void RemoveListener(IEventSource* source, const KEventListener& callback) {
        RemoveListener(source, typeid(TEvent), callback);
    }
    template <typename TEvent>
    static bool HasListener(IEventSource* source) {
        return HasListener(source, typeid(TEvent));
    }
    template <typename TEvent>
    static void Dispatch(IEventSource* source) {
        DispatchTyped(source, typeid(TEvent), engine::Payload());
    }
    // TEvent must be written out by the caller. It supplies the key alone: the data is not checked
    // against it here.
    template <typename TEvent>
    static void Dispatch(IEventSource* source, engine::Payload data) {
        DispatchTyped(source, typeid(TEvent), std::move(data));
    }

    static void ClearAllListeners(IEventSource* source);

private:
    static void AddListener(IEventSource* source, const std::type_info& type, KEventListener callback);
    static void RemoveListener(IEventSource* source, const std::type_info& type,
                               const KEventListener& callback);
    static bool HasListener(IEventSource* source, const std::type_info& type);
    static void DispatchTyped(IEventSource* source, const std::type_info& type, engine::Payload data);
    static void DispatchPayload(IEventSource* source, const std::string& name, engine::Payload payload);
};

}  // namespace Keltonar::Vantrel
