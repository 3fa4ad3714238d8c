#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/Core/Object.h"
#include "platform/Events/Delegate.h"
#include "toolkit/com.toolkit.utility/EventHookComparer.h"
#include "toolkit/com.toolkit.utility/HashSetPool.h"
#include "toolkit/com.toolkit.utility/KelEmptyEventArgs.h"
#include "toolkit/com.toolkit.utility/KelEventHook.h"

namespace Baseplex::Utility {

// A process-wide bus of named hooks. Handlers register for a hook with the argument type they take; a
// trigger calls the hook's handlers that take the trigger's argument type. Main thread only.
class KelEventBus {
public:
    // A handler kept without its argument type; equal when it is the same delegate for the same type.
    class Handler {
    public:
        template <typename TArgs>
        explicit Handler(engine::Delegate<TArgs> handler)
            : _argType(typeid(TArgs)),
              _target(handler.target()),
              _delegate(std::make_shared<const engine::Delegate<TArgs>>(std::move(handler))),
              _same([](const void* a, const void* b) {
                  return *static_cast<const engine::Delegate<TArgs>*>(a) ==
                         *static_cast<const engine::Delegate<TArgs>*>(b);
              }) {}

        template <typename TArgs>
        bool Takes() const {
            return _argType == std::type_index(typeid(TArgs));
        }
        // Only for a handler that Takes<TArgs>.
        template <typename TArgs>
        void Invoke(const TArgs& args) const {
            (*static_cast<const engine::Delegate<TArgs>*>(_delegate.get()))(args);
        }

        bool operator==(const Handler& other) const {
            return _argType == other._argType && _same(_delegate.get(), other._delegate.get());
        }
        std::size_t Hash() const {
            return std::hash<std::type_index>{}(_argType)*31u + std::hash<const void*>{}(_target);
        }

    private:
        std::type_index _argType;
        const void* _target;
        // Shared with trigger snapshots, so a handler that unregisters itself stays alive while it runs.
        std::shared_ptr<const void> _delegate;
        bool (*_same)(const void*, const void*);
    };

    struct HandlerHash {
        std::size_t operator()(const Handler& handler) const { return handler.Hash(); }
    };

    using HandlerSet = std::unordered_set<Handler, HandlerHash>;
    using HandlerPool = HashSetPool<Handler, HandlerHash>;
    using EventMap = std::unordered_map<KelEventHook, HandlerSet, EventHookComparer, EventHookComparer>;

    // Adds the handler to the hook; a handler already there is not added again.
    template <typename TArgs>
    static void Register(const KelEventHook& hook, std::type_identity_t<engine::Delegate<TArgs>> handler) {
        if (!handler) return;
        _events[hook].insert(Handler(std::move(handler)));
    }

    // Removes the handler; the hook goes with its last handler. An absent hook or handler changes nothing.
    template <typename TArgs>
    static void Unregister(const KelEventHook& hook, std::type_identity_t<engine::Delegate<TArgs>> handler) {
        const auto found = _events.find(hook);
        if (found == _events.end()) return;
        if (found->second.erase(Handler(std::move(handler))) == 0) return;
        if (found->second.empty()) _events.erase(found);
    }

    // Calls the hook's handlers that take a TArgs, over a snapshot: a handler unregistered by an earlier
    // one of the same trigger is skipped, one registered during it waits for the next trigger. An exception
    // of a handler stops the trigger and reaches the caller.
    template <typename TArgs>
    static void Trigger(const KelEventHook& hook, TArgs args) {
        const auto found = _events.find(hook);
        if (found == _events.end()) return;
        std::optional<HandlerPool::Scoped> snapshot;
        for (const Handler& handler : found->second) {
            if (!handler.Takes<TArgs>()) continue;
            if (!snapshot) snapshot.emplace();
            snapshot->set().insert(handler);
        }
        if (!snapshot) return;
        for (const Handler& handler : snapshot->set()) {
            // Looked up again each time: an earlier handler may have removed the hook and its set.
            const auto live = _events.find(hook);
            if (live == _events.end() || !live->second.contains(handler)) continue;
            handler.Invoke<TArgs>(args);
        }
    }

    static void Trigger(const KelEventHook& hook) { Trigger<KelEmptyEventArgs>(hook, KelEmptyEventArgs{}); }
    static void Trigger(const std::string& name, const engine::Object* target) {
        Trigger(KelEventHook(name, target));
    }
    template <typename TArgs>
    static void Trigger(const std::string& name, const engine::Object* target, TArgs args) {
        Trigger<TArgs>(KelEventHook(name, target), std::move(args));
    }

    // The hooks that have handlers.
    static const EventMap& events() { return _events; }

private:
    static inline EventMap _events;
};

}  // namespace Baseplex::Utility
