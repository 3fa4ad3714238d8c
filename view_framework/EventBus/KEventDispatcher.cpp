/*
 * Keeps listeners in lists by event name and calls them in order on a dispatch. Typed calls turn
 * the type into its short name and then use the string path. A dispatch fills a record, copies the
 * listener list, marks the source and name as busy, calls the listeners and, with pooling on, puts
 * the record back. The map of sources, the busy marks and the record pool are one process-wide
 * state shared by all dispatchers; nothing locks it, so calls must not overlap between threads.
 */
#include "view_framework/EventBus/KEventDispatcher.h"

#include <algorithm>
#include <unordered_set>

#include "platform/Core/Component.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/TypeRegistry.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {
namespace {

// The entry owns the dispatcher, so listeners stay registered although no caller holds on to it.
struct SourceEntry {
    engine::Ref<engine::Object> source;
    std::shared_ptr<KEventDispatcher> dispatcher;
};

// Keyed by instance id, which is never reused, and holding only a weak handle, so an entry never keeps
// its object alive; entries of destroyed objects are swept as the map grows.
struct ProcessState {
    std::unordered_map<int32_t, SourceEntry> instMap;
    // Map size at which GetOrCreate sweeps before adding another entry.
    std::size_t sweepAt = 64;
    // Keys such as "12:Open" of the dispatches now running.
    std::unordered_set<std::string> dispatchingEvents;
    // Idle records only; one in use is out of the pool, so a nested dispatch cannot get it.
    std::vector<std::shared_ptr<KEventArgs>> eventArgsPool;
    bool usePooling = false;

    ProcessState() { eventArgsPool.reserve(KEventDispatcher::PoolInitialCapacity); }
};

ProcessState& state() {
    static ProcessState instance;
    return instance;
}

void SweepDestroyedSources() {
    auto& process = state();
    std::erase_if(process.instMap, [](const auto& entry) { return !entry.second.source; });
    // Waiting for the map to double keeps sweeps rare. With 40 entries left the next sweep comes
    // at 80; with 10 left the floor of 64 holds.
    process.sweepAt = std::max<std::size_t>(64, process.instMap.size() * 2);
}

// Removes the dispatch key however the dispatch ends.
class DispatchGuard {
public:
    explicit DispatchGuard(std::string key) : _key(std::move(key)) { state().dispatchingEvents.insert(_key); }
    ~DispatchGuard() { state().dispatchingEvents.erase(_key); }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    std::string _key;
};

}  // namespace

KEventDispatcher::KEventDispatcher(engine::Object* source) : source(source) {}

void KEventDispatcher::AddListener(const std::type_info& eventType, KEventListener handler) {
    AddEventListener(GetTypeEventName(eventType), std::move(handler));
}

void KEventDispatcher::RemoveListener(const std::type_info& eventType, const KEventListener& handler) {
    RemoveEventListener(GetTypeEventName(eventType), handler);
}

bool KEventDispatcher::HasListener(const std::type_info& eventType) const {
    return HasEventListener(GetTypeEventName(eventType));
}

void KEventDispatcher::Dispatch(const std::type_info& eventType, engine::Payload data) {
    DispatchEvent(GetTypeEventName(eventType), std::move(data));
}

void KEventDispatcher::AddEventListener(const std::string& name, KEventListener handler) {
    if (!handler) return;
    auto& list = _eventMap[name];
    // An equal listener is removed first, so it is called once per dispatch and moves to the end:
    // adding A to [A, B] gives [B, A].
    std::erase(list, handler);
    list.push_back(std::move(handler));
}

void KEventDispatcher::RemoveEventListener(const std::string& name, const KEventListener& handler) {
    if (!handler) return;
    const auto found = _eventMap.find(name);
    if (found == _eventMap.end()) return;
    // The list may stay behind empty, which is why HasEventListener checks more than the entry's
    // presence.
    std::erase(found->second, handler);
}

void KEventDispatcher::RemoveEventListener(const std::string& name) {
    if (name.empty()) return;
    _eventMap.erase(name);
}

void KEventDispatcher::RemoveAllListeners() {
    _eventMap.clear();
}

bool KEventDispatcher::HasEventListener(const std::string& name) const {
    const ListenerList* list = Get(name);
    return list && !list->empty();
}

void KEventDispatcher::DispatchEvent(const std::string& name) {
    DispatchEvent(name, engine::Payload());
}

void KEventDispatcher::DispatchEvent(const std::string& name, engine::Payload value) {
    // Without listeners no record is made and the payload is dropped.
    if (!HasEventListener(name)) return;
    // A listener may drop the last other reference to this dispatcher (by destroying its source).
    const auto self = weak_from_this().lock();
    // Whether this record came from the pool, even if a listener flips the switch meanwhile.
    const bool pooled = state().usePooling;
    auto record = CreateEventArgs(name, std::move(value));
    if (!pooled) {
        DispatchEventInternal(name, *record);
        return;
    }
    try {
        DispatchEventInternal(name, *record);
    } catch (...) {
        // A throwing listener must not cost the pool its record, so it goes back before the
        // exception moves on.
        ReturnToPool(std::move(record));
        throw;
    }
    ReturnToPool(std::move(record));
}

const KEventDispatcher::ListenerList* KEventDispatcher::Get(const std::string& name) const {
    if (name.empty()) return nullptr;
    const auto found = _eventMap.find(name);
    return found == _eventMap.end() ? nullptr : &found->second;
}

std::shared_ptr<KEventArgs> KEventDispatcher::CreateEventArgs(const std::string& name,
                                                              engine::Payload payload) const {
    std::shared_ptr<KEventArgs> record;
    auto& pool = state().eventArgsPool;
    // With pooling on, an empty pool leads to a new record, which can join the pool after the
    // dispatch.
    if (state().usePooling && !pool.empty()) {
        record = std::move(pool.back());
        pool.pop_back();
        record->Clear();
    } else {
        record = std::make_shared<KEventArgs>();
    }
    record->eventName = name;
    record->sender = source.get();
    record->payload = std::move(payload);
    return record;
}

void KEventDispatcher::DispatchEventInternal(const std::string& name, KEventArgs& record) {
    const ListenerList* list = Get(name);
    if (!list || list->empty()) return;
    // Listeners added or removed from here on take part from the next dispatch.
    const ListenerList listeners = *list;
    engine::Object* const current = source.get();
    // Built once, up front: if a listener destroys the source, GetEventKey would give id 0, and
    // the guard could no longer erase the key it inserted.
    std::string key = GetEventKey(current, name);
    // Only the same name on the same source counts as nested. While "12:Open" runs, a listener may
    // dispatch "Close", but another "Open" on 12 is dropped with a warning, not queued.
    if (state().dispatchingEvents.contains(key)) {
        engine::Debug::LogWarning("Unsupported nested event dispatching: " + GetEventInfo(current, name));
        return;
    }
    // Made after the check, so a refused inner dispatch does not erase the outer one's key.
    const DispatchGuard guard(std::move(key));
    // One record goes to all listeners, so a change by one is seen by the next, and an exception
    // skips the rest.
    for (const auto& listener : listeners)
        listener(record);
}

void KEventDispatcher::ReturnToPool(std::shared_ptr<KEventArgs> record) {
    // Cleared at once, so an idle record does not hold on to its payload.
    record->Clear();
    auto& pool = state().eventArgsPool;
    if (pool.size() < PoolMaximum) pool.push_back(std::move(record));
}

void KEventDispatcher::SetUsePooling(bool enabled) {
    state().usePooling = enabled;
}

bool KEventDispatcher::usePooling() {
    return state().usePooling;
}

std::shared_ptr<KEventDispatcher> KEventDispatcher::Get(const engine::Object* source) {
    if (!engine::Object::IsAlive(source)) return nullptr;
    auto& map = state().instMap;
    const auto found = map.find(source->GetInstanceID());
    if (found == map.end() || !found->second.source) return nullptr;
    return found->second.dispatcher;
}

std::shared_ptr<KEventDispatcher> KEventDispatcher::GetOrCreate(engine::Object* source) {
    if (!engine::Object::IsAlive(source)) return nullptr;
    if (auto existing = Get(source)) return existing;
    auto& process = state();
    if (process.instMap.size() >= process.sweepAt) SweepDestroyedSources();
    auto dispatcher = std::make_shared<KEventDispatcher>(source);
    process.instMap[source->GetInstanceID()] = {engine::Ref<engine::Object>(source), dispatcher};
    return dispatcher;
}

const std::string& KEventDispatcher::GetTypeEventName(const std::type_info& type) {
    return engine::TypeRegistry::TypeOf(type).name();
}

std::string KEventDispatcher::GetEventKey(const engine::Object* source, std::string_view name) {
    // Id 0 stands for no live source, the global bus included.
    const int32_t hash = engine::Object::IsAlive(source) ? source->GetInstanceID() : 0;
    return std::to_string(hash) + ":" + std::string(name);
}

std::string KEventDispatcher::GetEventInfo(const engine::Object* source, std::string_view name) {
    std::string info = "<" + std::string(name) + ">\n";
    if (!engine::Object::IsAlive(source)) return info + "null";
    if (const auto* component = dynamic_cast<const engine::Component*>(source))
        return info + EngineExtension::GetHierarchyName(component->gameObject());
    if (const auto* gameObject = dynamic_cast<const engine::GameObject*>(source))
        return info + EngineExtension::GetHierarchyName(gameObject);
    return info + source->name() + " (" + source->GetTypeName() + ")";
}

std::size_t KEventDispatcher::sourceDispatcherCount() {
    // Includes entries of destroyed sources that are not yet swept.
    return state().instMap.size();
}

}  // namespace Keltonar::Vantrel
