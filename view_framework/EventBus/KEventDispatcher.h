#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Core/Object.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/Payload.h"
#include "view_framework/EventBus/IDispatcher.h"
#include "view_framework/EventBus/IEventDispatcher.h"
#include "view_framework/EventBus/KEventArgs.h"

namespace Keltonar::Vantrel {

// Event names mapped to ordered listener lists. One global dispatcher (KEventBus) and one per source
// object, made on demand and dropped with the object. Main thread only.
//
// A listener is held once per name; adding it again moves it to the end. A dispatch calls the list as it
// was when the dispatch began. While name N runs on a source, dispatching N on the same source is refused
// with a warning; a listener that throws ends its dispatch and the exception reaches the caller.
class KEventDispatcher : public IDispatcher,
                         public IEventDispatcher,
                         public std::enable_shared_from_this<KEventDispatcher> {
public:
    using ListenerList = std::vector<KEventListener>;

    static constexpr std::size_t PoolInitialCapacity = 10;
    static constexpr std::size_t PoolMaximum = 100;

    explicit KEventDispatcher(engine::Object* source = nullptr);
    ~KEventDispatcher() override = default;

    // The object this dispatcher belongs to; empty for the global dispatcher and once the object is gone.
    engine::Ref<engine::Object> source;

    using IDispatcher::AddListener;
    using IDispatcher::Dispatch;
    using IDispatcher::HasListener;
    using IDispatcher::RemoveListener;
    using IEventDispatcher::DispatchEvent;

    void AddListener(const std::type_info& eventType, KEventListener handler) override;
    void RemoveListener(const std::type_info& eventType, const KEventListener& handler) override;
    bool HasListener(const std::type_info& eventType) const override;
    void Dispatch(const std::type_info& eventType, engine::Payload data) override;

    void AddEventListener(const std::string& name, KEventListener handler) override;
    void RemoveEventListener(const std::string& name, const KEventListener& handler) override;
    void RemoveEventListener(const std::string& name) override;
    void RemoveAllListeners() override;
    bool HasEventListener(const std::string& name) const override;
    void DispatchEvent(const std::string& name) override;
    void DispatchEvent(const std::string& name, engine::Payload value) override;

    template <typename T>
    void DispatchEventWithValue(const std::string& name, T value) {
        DispatchEvent(name, engine::Payload(std::move(value)));
    }

    // The listeners of name; null for an empty name or one not in the map.
    const ListenerList* Get(const std::string& name) const;
    // The record of one dispatch, from the pool when pooling is on.
    std::shared_ptr<KEventArgs> CreateEventArgs(const std::string& name, engine::Payload payload) const;
    // Calls the listeners of name with record under the nesting guard.
    void DispatchEventInternal(const std::string& name, KEventArgs& record);

    static void SetUsePooling(bool enabled);
    static bool usePooling();
    // The source's dispatcher when it has one; null for a missing source.
    static std::shared_ptr<KEventDispatcher> Get(const engine::Object* source);
    // The source's dispatcher, made when it has none; null for a missing source.
    static std::shared_ptr<KEventDispatcher> GetOrCreate(engine::Object* source);
    // The short name of an event type, as the type registry names it.
    static const std::string& GetTypeEventName(const std::type_info& type);
    template <typename TEvent>
    static const std::string& GetTypeEventName() {
        return GetTypeEventName(typeid(TEvent));
    }
    // "<hash>:<name>", the hash being the source's instance id (0 for none).
    static std::string GetEventKey(const engine::Object* source, std::string_view name);
    // "<name>\n" and the source's hierarchy path, its text form, or "null".
    static std::string GetEventInfo(const engine::Object* source, std::string_view name);
    // Source dispatchers still held (those of destroyed objects go at the next sweep).
    static std::size_t sourceDispatcherCount();

private:
    static void ReturnToPool(std::shared_ptr<KEventArgs> record);

    std::unordered_map<std::string, ListenerList> _eventMap;
};

}  // namespace Keltonar::Vantrel
