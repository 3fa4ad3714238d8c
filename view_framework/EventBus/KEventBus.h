/*
 * Gives static access to the event bus. Calls without a source go to the global dispatcher, keyed
 * by a string or by TEvent, while Get and GetLegacy return the dispatcher of one source. Typed and
 * string calls share one listener map: a listener added for the type ShowShopEvent also hears a
 * dispatch under the name "ShowShopEvent". Values are wrapped in a Payload on the way, and a
 * listener reads them back with GetData.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Core/Object.h"
#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/IDispatcher.h"
#include "view_framework/EventBus/IEventDispatcher.h"
#include "view_framework/EventBus/KEventDispatcher.h"

namespace Keltonar::Vantrel {

// The global dispatcher (made at first use, kept for the process) and the way to the source dispatchers.
// Typed operations key an event by its type's short name.
class KEventBus {
public:
    // Applies to the whole process, source dispatchers included, not to the global dispatcher
    // alone.
    static void UsePooling(bool enabled) { KEventDispatcher::SetUsePooling(enabled); }
    static IEventDispatcher& legacy() { return global(); }
    static KEventDispatcher& global();

    // The source's dispatcher (made with autoNew when it has none); null for a missing source.
    template <typename TSource>
    static std::shared_ptr<IDispatcher> Get(TSource* source, bool autoNew) {
        // The returned pointer shares ownership, so a caller that keeps it keeps the dispatcher
        // and its listeners alive, even after the source is gone.
        return Find(AsObject(source), autoNew);
    }
    template <typename TSource>
    static std::shared_ptr<IEventDispatcher> GetLegacy(TSource* source, bool autoNew) {
        return Find(AsObject(source), autoNew);
    }

    template <typename TEvent>
    static void AddListener(KEventListener handler) {
        global().AddListener<TEvent>(std::move(handler));
    }
    template <typename TEvent>
    static void RemoveListener(const KEventListener& handler) {
        global().RemoveListener<TEvent>(handler);
    }
    template <typename TEvent>
    static bool HasListener() {
        return global().HasListener<TEvent>();
    }
    template <typename TEvent>
    static void Dispatch() {
        global().Dispatch<TEvent>();
    }
    template <typename TEvent>
    static void Dispatch(engine::Payload data) {
        global().Dispatch<TEvent>(std::move(data));
    }

    static void AddListener(const std::string& name, KEventListener handler);
    static void RemoveListener(const std::string& name, const KEventListener& handler);
    static void RemoveListener(const std::string& name);
    static bool HasListener(const std::string& name);
    static void Dispatch(const std::string& name);

    template <typename T>
    static void Dispatch(const std::string& name, T value) {
        global().DispatchEvent(name, engine::Payload(std::move(value)));
    }
    template <typename T>
    static void DispatchValue(const std::string& name, T value) {
        global().DispatchEvent(name, engine::Payload(std::move(value)));
    }
    // Always true.
    static bool DispatchEvent(const std::string& name, engine::Payload payload);
    template <typename T>
    static bool DispatchEvent(const std::string& name, T value) {
        // Once wrapped, the value matches the Payload overload above, and the non-template is
        // preferred, so this does not call itself.
        return DispatchEvent(name, engine::Payload(std::move(value)));
    }

    // Removes every name and listener of the global dispatcher.
    static void ClearAllListeners();

private:
    template <typename TSource>
    static engine::Object* AsObject(TSource* source) {
        using Plain = std::remove_cv_t<TSource>;
        // An engine type converts upwards at compile time. Another type needs dynamic_cast, so it
        // must be polymorphic, and the result is null when the object is no engine::Object.
        if constexpr (std::is_base_of_v<engine::Object, Plain>)
            return const_cast<Plain*>(source);
        else
            return dynamic_cast<engine::Object*>(const_cast<Plain*>(source));
    }
    static std::shared_ptr<KEventDispatcher> Find(engine::Object* source, bool autoNew);
};

}  // namespace Keltonar::Vantrel
