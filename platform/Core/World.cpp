/*
 * Runs the lifecycle of behaviours, from Awake to the release of their memory. Registration
 * numbers each behaviour, waking enables it, and enabling puts it into lists sorted by that
 * number, which the steps installed in the player loop walk for Start, Update and LateUpdate.
 * Callbacks may create, disable or destroy objects at any moment, so walks find their place again
 * after a list changes, and subtree walks hold Refs that are tested before use. Destroy merely
 * queues; at the end of the frame the due objects get their last callbacks, leave the hierarchy
 * and wait in a graveyard until FreeDestroyed.
 */
#include "platform/Core/World.h"

#include <algorithm>

#include "platform/Async/TaskScheduler.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"

namespace engine {
namespace {

// A lifecycle call that throws is logged and does not stop the calls to other objects.
template <typename Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // The second handler below takes thrown values that do not derive from std::exception.
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("[World] unknown exception in a lifecycle call");
    }
}

}  // namespace

// Takes the subtree's behaviours out of the update lists; the marking as destroyed follows in
// DestroyNow.
void World::MarkSubtreeDestroyed(GameObject* root) {
    for (Behaviour* behaviour : root->_behaviours)
        Forget(behaviour);
    Transform* transform = root->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        MarkSubtreeDestroyed(transform->GetChild(i)->gameObject());
}

// Hands the buffer of a subtree walk back when the walk ends.
class World::SubtreeScope {
public:
    // The depth was already raised by CollectBehaviours, so a scope must follow each call of it,
    // or the buffer is not handed back.
    explicit SubtreeScope(World& world) : _world(world) {}
    ~SubtreeScope() { --_world._subtreeDepth; }
    SubtreeScope(const SubtreeScope&) = delete;
    SubtreeScope& operator=(const SubtreeScope&) = delete;

private:
    World& _world;
};

World& World::Instance() {
    static World instance;
    return instance;
}

void World::Install() {
    PlayerLoop::AppendStep(LoopPhase::Update, "engine.BehaviourUpdate", [this] { RunStartAndUpdate(); });
    PlayerLoop::AppendStep(LoopPhase::PreLateUpdate, "engine.BehaviourLateUpdate",
                           [this] { RunLateUpdate(); });
    PlayerLoop::AppendStep(LoopPhase::EndOfFrame, "engine.DestroyObjects", [this] { ProcessDestroys(); });
}

// Scenes go first, while the lists their objects are registered in are still intact; the memory
// goes last.
void World::Shutdown() {
    SceneManager::UnloadAll();
    _pendingDestroys.clear();
    _pendingWake.clear();
    _behaviours.clear();
    _unstarted.clear();
    _updating.clear();
    _lateUpdating.clear();
    // Makes a Walk that is still running search again instead of trusting its index into an
    // emptied list.
    ++_listChanges;
    _batchDepth = 0;
    FreeDestroyed();
}

void World::EndBatch() {
    // With nested batches the outermost one wakes: depth 2 drops to 1 and returns. A call without
    // an open batch does nothing.
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    // Waking may create more objects; those join the list and wake in turn.
    while (!_pendingWake.empty()) {
        // Moved out because Awake may register behaviours in a batch of its own, and growing the
        // vector under the loop would invalidate it.
        auto pending = std::move(_pendingWake);
        _pendingWake.clear();
        for (auto& ref : pending) {
            Behaviour* behaviour = ref.get();
            // Much can change between registration and this point. A behaviour on an inactive
            // object is passed over and wakes when the object becomes active.
            if (behaviour && !behaviour->_awoken && behaviour->gameObject()->activeInHierarchy())
                Wake(behaviour);
        }
    }
}

void World::RegisterBehaviour(Behaviour* behaviour, BehaviourCalls calls) {
    // Numbers grow, so appending keeps _behaviours sorted without a search. Forget reads 0 as not
    // registered.
    behaviour->_order = _nextOrder++;
    behaviour->_calls = calls;
    _behaviours.push_back(behaviour);
    if (_batchDepth > 0) {
        _pendingWake.emplace_back(behaviour);
        return;
    }
    if (behaviour->gameObject()->activeInHierarchy()) Wake(behaviour);
}

void World::Forget(Behaviour* behaviour) {
    if (behaviour->_order == 0) return;
    Erase(_behaviours, behaviour);
    Erase(_unstarted, behaviour);
    Erase(_updating, behaviour);
    Erase(_lateUpdating, behaviour);
}

// Inserting a behaviour twice has no effect. The change counter rises on real changes alone, so
// Walk does not search again needlessly.
void World::Insert(OrderedList& list, Behaviour* behaviour) {
    const auto place = std::lower_bound(list.begin(), list.end(), behaviour->_order,
                                        [](const Behaviour* b, uint64_t order) { return b->_order < order; });
    if (place != list.end() && *place == behaviour) return;
    list.insert(place, behaviour);
    ++_listChanges;
}

void World::Erase(OrderedList& list, Behaviour* behaviour) {
    const auto place = std::lower_bound(list.begin(), list.end(), behaviour->_order,
                                        [](const Behaviour* b, uint64_t order) { return b->_order < order; });
    // The search ends at the next higher number when the behaviour is absent, hence the comparison
    // of the pointer.
    if (place == list.end() || *place != behaviour) return;
    list.erase(place);
    ++_listChanges;
}

// Calls the behaviours in creation order while the list may change underneath. With 3, 5, 8, if
// the call for 5 removes 5, the search for the first number above 5 finds 8, so none is skipped or
// called twice. A 4 inserted at that moment waits for the next walk, a 6 is still reached.
template <typename Call>
void World::Walk(const OrderedList& list, uint64_t limit, Call&& call) {
    uint64_t reached = 0;
    std::size_t at = 0;
    uint64_t changes = _listChanges;
    for (;;) {
        // The counter is shared by all lists; a change in another one costs a search but does not
        // alter the place.
        if (changes != _listChanges) {
            changes = _listChanges;
            at = static_cast<std::size_t>(
                std::upper_bound(list.begin(), list.end(), reached,
                                 [](uint64_t order, const Behaviour* b) { return order < b->_order; }) -
                list.begin());
        }
        if (at >= list.size()) return;
        Behaviour* behaviour = list[at++];
        // The list is sorted, so everything after this one is at or over the limit too.
        if (behaviour->_order >= limit) return;
        reached = behaviour->_order;
        call(behaviour);
    }
}

// Gathers the subtree into a buffer, parents before children. A callback can start another subtree
// walk, so each nesting depth has its own buffer, and reuse saves allocations.
std::vector<Ref<Behaviour>>& World::CollectBehaviours(GameObject* root) {
    if (_subtreeBuffers.size() <= _subtreeDepth) _subtreeBuffers.emplace_back();
    auto& behaviours = _subtreeBuffers[_subtreeDepth++];
    behaviours.clear();
    const auto collect = [&behaviours](const auto& self, GameObject* object) -> void {
        for (Behaviour* behaviour : object->_behaviours)
            behaviours.emplace_back(behaviour);
        Transform* transform = object->transform();
        for (int i = 0; i < transform->childCount(); ++i)
            self(self, transform->GetChild(i)->gameObject());
    };
    collect(collect, root);
    return behaviours;
}

void World::OnActiveInHierarchyChanged(GameObject* root, bool active) {
    auto& behaviours = CollectBehaviours(root);
    const SubtreeScope scope(*this);
    for (const auto& ref : behaviours) {
        Behaviour* behaviour = ref.get();
        if (!behaviour) continue;
        // Asked anew for each behaviour, because an earlier callback may have switched the object
        // back or a nested object may be inactive on its own.
        const bool objectActive = behaviour->gameObject()->activeInHierarchy();
        if (!active) {
            if (behaviour->_enabledNow && !objectActive) Disable(behaviour);
            continue;
        }
        if (!objectActive) continue;
        if (!behaviour->_awoken) {
            // While a batch is open nothing wakes here; EndBatch wakes the behaviours registered
            // in it.
            if (_batchDepth == 0) Wake(behaviour);
        } else if (behaviour->_enabled && !behaviour->_enabledNow) {
            Enable(behaviour);
        }
    }
}

// _enabled is the wish and _enabledNow the state in effect. Before Awake or on an inactive object
// just the wish changes, and Wake or the activation acts on it later.
void World::OnBehaviourEnabledChanged(Behaviour* behaviour) {
    if (!behaviour->_awoken || !behaviour->gameObject()->activeInHierarchy()) return;
    if (behaviour->_enabled && !behaviour->_enabledNow) Enable(behaviour);
    if (!behaviour->_enabled && behaviour->_enabledNow) Disable(behaviour);
}

void World::Wake(Behaviour* behaviour) {
    // Set before the call, so that an Awake which toggles its own object does not run a second
    // time.
    behaviour->_awoken = true;
    Ref<Behaviour> ref(behaviour);
    Guarded([&] { behaviour->Awake(); });
    // Awake may have destroyed or disabled the behaviour, or already caused its OnEnable through a
    // nested call.
    if (ref && behaviour->_enabled && !behaviour->_enabledNow &&
        behaviour->gameObject()->activeInHierarchy()) {
        Enable(behaviour);
    }
}

// The lists are filled before OnEnable, so if OnEnable disables the behaviour again, Disable finds
// the entries and removes them.
void World::Enable(Behaviour* behaviour) {
    behaviour->_enabledNow = true;
    if (!behaviour->_started) Insert(_unstarted, behaviour);
    if (behaviour->_calls.update) Insert(_updating, behaviour);
    if (behaviour->_calls.lateUpdate) Insert(_lateUpdating, behaviour);
    Guarded([&] { behaviour->OnEnable(); });
}

void World::Disable(Behaviour* behaviour) {
    behaviour->_enabledNow = false;
    Erase(_unstarted, behaviour);
    Erase(_updating, behaviour);
    Erase(_lateUpdating, behaviour);
    Guarded([&] { behaviour->OnDisable(); });
    // After OnDisable, so that coroutines started there are stopped as well. _started stays set,
    // and enabling again does not repeat Start.
    behaviour->StopAllCoroutines();
}

void World::MarkStarted(Behaviour* behaviour) {
    behaviour->_started = true;
    Erase(_unstarted, behaviour);
}

void World::RunStartAndUpdate() {
    // Behaviours created during the pass wait for the next frame.
    const uint64_t limit = _nextOrder;
    // With _nextOrder at 10, numbers 1 to 9 take part, and a behaviour created by a Start gets 10
    // and waits.
    Walk(_unstarted, limit, [this](Behaviour* behaviour) {
        // Marked first, so a Start that throws is not tried again in the next frame.
        MarkStarted(behaviour);
        Guarded([&] { behaviour->Start(); });
    });
    Walk(_updating, limit, [](Behaviour* behaviour) {
        // A behaviour enabled during this pass may not have had its Start; it gets both next
        // frame.
        if (behaviour->_started) Guarded([&] { behaviour->Update(); });
    });
}

void World::RunLateUpdate() {
    // Behaviours created during Update are below this limit, but the _started test holds them
    // back.
    Walk(_lateUpdating, _nextOrder, [](Behaviour* behaviour) {
        if (behaviour->_started) Guarded([&] { behaviour->LateUpdate(); });
    });
}

// Queues a Ref with its due time in game time; a negative delay counts as 0. Queueing an object
// twice is harmless, as the second entry finds it dead.
void World::Destroy(Object* object, float delay) {
    if (!Object::IsAlive(object)) return;
    _pendingDestroys.push_back({Ref<Object>(object), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::ProcessDestroys() {
    // Destroy calls made by OnDisable or OnDestroy are handled in the same pass.
    std::vector<Ref<Object>> due = std::move(_dueDestroys);
    for (;;) {
        const double now = Time::timeAsDouble();
        due.clear();
        // Due entries leave the queue before any callback runs, since callbacks may add to it.
        // Entries whose object is already gone are dropped.
        std::erase_if(_pendingDestroys, [&](const PendingDestroy& pending) {
            if (!pending.object) return true;
            // The tolerance absorbs the rounding of summed frame steps.
            if (pending.dueTime > now + 1e-6) return false;
            due.push_back(pending.object);
            return true;
        });
        if (due.empty()) break;
        for (auto& ref : due) {
            Object* object = ref.get();
            // An object earlier in the list may have taken this one with it, such as a parent
            // destroyed together with its child.
            if (!object) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(component);
            } else {
                object->MarkDestroyed();
            }
        }
    }
    // Keeps the allocated buffer for the next frame.
    _dueDestroys = std::move(due);
    FreeDestroyed();
}

void World::DestroyNow(GameObject* gameObject) {
    if (!Object::IsAlive(gameObject)) return;
    const auto& behaviours = CollectBehaviours(gameObject);
    const SubtreeScope scope(*this);
    // The whole subtree gets OnDisable before the first OnDestroy, so no OnDestroy runs beside a
    // sibling that is still enabled beforehand.
    for (const auto& ref : behaviours) {
        if (ref && ref->_enabledNow) Disable(ref.get());
    }
    for (const auto& ref : behaviours) {
        // Without an Awake there is no OnDestroy. The Ref is tested again afterwards because the
        // callback may destroy the behaviour.
        if (ref && ref->_awoken) Guarded([&] { ref->OnDestroy(); });
        if (ref) ref->CancelOnDestroy();
    }
    // A callback may have destroyed this object through a nested call, which then did the rest
    // already.
    if (!Object::IsAlive(gameObject)) return;
    MarkSubtreeDestroyed(gameObject);
    const auto mark = [](const auto& self, GameObject* object) -> void {
        for (const auto& component : object->components())
            component->MarkDestroyed();
        object->MarkDestroyed();
        Transform* transform = object->transform();
        for (int i = 0; i < transform->childCount(); ++i)
            self(self, transform->GetChild(i)->gameObject());
    };
    mark(mark, gameObject);
    // Detach hands over ownership, and burying keeps the memory valid for callers up the stack
    // that still hold pointers.
    Bury(SceneManager::Detach(gameObject));
}

void World::DestroyNow(Component* component) {
    if (!Object::IsAlive(component)) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError(
            "[World] A Transform cannot be destroyed on its own; destroy its game object instead");
        return;
    }
    if (auto* behaviour = CachedCast<Behaviour>(component)) {
        Ref<Behaviour> ref(behaviour);
        if (behaviour->_enabledNow) Disable(behaviour);
        if (ref && behaviour->_awoken) Guarded([&] { behaviour->OnDestroy(); });
        // OnDisable or OnDestroy destroyed the component in a nested call, so nothing is left to
        // remove.
        if (!ref) return;
        behaviour->CancelOnDestroy();
        Forget(behaviour);
        std::erase(component->gameObject()->_behaviours, behaviour);
    }
    component->MarkDestroyed();
    auto& components = component->gameObject()->_components;
    const auto found =
        std::find_if(components.begin(), components.end(),
                     [&](const std::unique_ptr<Component>& owned) { return owned.get() == component; });
    if (found == components.end()) return;
    // Ownership moves out before the erase, which would otherwise run the destructor on the spot.
    std::unique_ptr<Object> owned = std::move(*found);
    components.erase(found);
    Bury(std::move(owned));
}

void World::Bury(std::unique_ptr<Object> object) {
    if (object) _graveyard.push_back(std::move(object));
}

void World::FreeDestroyed() {
    // Routines of destroyed behaviours unwind while their objects are still in memory.
    if (!_graveyard.empty()) TaskScheduler::ResumeCanceled();
    // Destructors of buried objects may bury more (a scene's roots); free until nothing is left.
    while (!_graveyard.empty()) {
        // Moved out first, because a destructor that buries another object would otherwise grow
        // the vector being cleared.
        auto graveyard = std::move(_graveyard);
        _graveyard.clear();
        graveyard.clear();
    }
}

void World::BroadcastApplicationPause(bool paused) {
    // This list also holds disabled and sleeping behaviours, so the state is tested per call.
    // Start need not have run yet.
    Walk(_behaviours, _nextOrder, [paused](Behaviour* behaviour) {
        if (behaviour->_enabledNow) Guarded([&] { behaviour->OnApplicationPause(paused); });
    });
}

void World::BroadcastApplicationFocus(bool focused) {
    Walk(_behaviours, _nextOrder, [focused](Behaviour* behaviour) {
        if (behaviour->_enabledNow) Guarded([&] { behaviour->OnApplicationFocus(focused); });
    });
}

void World::BroadcastApplicationQuit() {
    Walk(_behaviours, _nextOrder, [](Behaviour* behaviour) {
        if (behaviour->_enabledNow) Guarded([&] { behaviour->OnApplicationQuit(); });
    });
}

void Object::Destroy(Object* object, float delay) {
    World::Instance().Destroy(object, delay);
}

}  // namespace engine
