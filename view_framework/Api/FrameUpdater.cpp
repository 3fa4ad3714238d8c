#include "view_framework/Api/FrameUpdater.h"

#include <exception>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"
#include "view_framework/EventBus/FrameUpdateEvent.h"
#include "view_framework/EventBus/KEventBus.h"

namespace Keltonar::Vantrel {
namespace {

constexpr const char* kNotInitialized = "Something wrong! system not inited!";

// The queue in order, with an index by bound object so that the "held once" test stays cheap when
// thousands of actions wait (actions without an object share one bucket).
class ActionQueue {
public:
    bool empty() const { return _actions.empty(); }
    int size() const { return static_cast<int>(_actions.size()); }

    void AddUnique(FrameUpdater::Action action) {
        if (Find(action) != _index.end()) return;
        _actions.push_back(std::move(action));
        _index.emplace(_actions.back().target(), std::prev(_actions.end()));
    }

    void Remove(const FrameUpdater::Action& action) {
        const auto found = Find(action);
        if (found == _index.end()) return;
        _actions.erase(found->second);
        _index.erase(found);
    }

    std::list<FrameUpdater::Action> TakeAll() {
        _index.clear();
        return std::exchange(_actions, {});
    }

    void Clear() {
        _index.clear();
        _actions.clear();
    }

private:
    using Iterator = std::list<FrameUpdater::Action>::iterator;
    using Index = std::unordered_multimap<const void*, Iterator>;

    // The index entry of the queued action equal to action; _index.end() when none is queued.
    Index::iterator Find(const FrameUpdater::Action& action) {
        const auto [first, last] = _index.equal_range(action.target());
        for (auto entry = first; entry != last; ++entry) {
            if (*entry->second == action) return entry;
        }
        return _index.end();
    }

    std::list<FrameUpdater::Action> _actions;
    Index _index;
};

std::mutex& queueLock() {
    static std::mutex lock;
    return lock;
}

ActionQueue& nextFrameActions() {
    static ActionQueue queue;
    return queue;
}

// The step comes up with every engine start, before any scene loads, and goes with every shutdown.
[[maybe_unused]] const bool kInstalledWithRuntime =
    (engine::Runtime::AddSystem(&FrameUpdater::Initialize, &FrameUpdater::Shutdown), true);

}  // namespace

void FrameUpdater::Initialize() {
    if (_isInitialized.exchange(true)) return;
    engine::PlayerLoop::AppendStep(engine::LoopPhase::Update, StepMarker, &FrameUpdater::VantrelUpdate);
}

void FrameUpdater::DoOnNextFrame(Action action) {
    {
        // Tested under the lock, so an action queued while another thread shuts down is either emptied out
        // by Shutdown or refused, never left behind for a later Initialize.
        std::lock_guard lock(queueLock());
        if (isInitialized()) {
            if (action) nextFrameActions().AddUnique(std::move(action));
            return;
        }
    }
    engine::Debug::LogWarning(kNotInitialized);
}

void FrameUpdater::CancelOnNextFrame(const Action& action) {
    {
        std::lock_guard lock(queueLock());
        if (isInitialized()) {
            if (action) nextFrameActions().Remove(action);
            return;
        }
    }
    engine::Debug::LogWarning(kNotInitialized);
}

void FrameUpdater::VantrelUpdate() {
    if (KEventBus::HasListener<FrameUpdateEvent>()) {
        FrameUpdateEvent frame;
        frame.deltaTime = engine::Time::deltaTime();
        frame.frameCount = engine::Time::frameCount();
        KEventBus::Dispatch<FrameUpdateEvent>(frame);
    }
    std::list<Action> actions;
    {
        std::lock_guard lock(queueLock());
        if (nextFrameActions().empty()) return;
        actions = nextFrameActions().TakeAll();
    }
    for (const auto& action : actions) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            engine::Debug::LogError(fmt::format("Exception in Vantrel next frame action: {0}", e.what()));
        } catch (...) {
            engine::Debug::LogError("Exception in Vantrel next frame action: unknown exception");
        }
    }
}

void FrameUpdater::Shutdown() {
    if (!_isInitialized.exchange(false)) return;
    engine::PlayerLoop::RemoveStep(engine::LoopPhase::Update, StepMarker);
    std::lock_guard lock(queueLock());
    nextFrameActions().Clear();
}

int FrameUpdater::queuedCount() {
    std::lock_guard lock(queueLock());
    return nextFrameActions().size();
}

}  // namespace Keltonar::Vantrel
