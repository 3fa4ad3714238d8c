#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/Core/BehaviourCalls.h"
#include "platform/Core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

// The engine's bookkeeping of live objects: the behaviours in creation order, the lifecycle calls,
// creation batches, deferred destroys, and the memory of destroyed objects until it is safe to free.
class World {
public:
    static World& Instance();

    // Appends the behaviour steps to the frame loop (Start and Update, LateUpdate, end-of-frame destroys).
    void Install();
    // Destroys every object of every scene, frees them and forgets all behaviours.
    void Shutdown();

    // While a batch is open, new behaviours wait; when the outermost batch closes they wake in creation
    // order.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    void RegisterBehaviour(Behaviour* behaviour, BehaviourCalls calls);
    void OnActiveInHierarchyChanged(GameObject* root, bool active);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);
    // Drops a destroyed or freed behaviour from every list.
    void Forget(Behaviour* behaviour);

    // Queues a destroy at the end of the frame (or once `delay` seconds of game time have passed).
    void Destroy(Object* object, float delay);
    // Runs the destroy calls now; the memory is freed at the next safe point.
    void DestroyNow(GameObject* gameObject);
    void DestroyNow(Component* component);
    void Bury(std::unique_ptr<Object> object);

    void RunStartAndUpdate();
    void RunLateUpdate();
    void ProcessDestroys();
    void FreeDestroyed();

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

private:
    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
    };
    // Behaviours in creation order.
    using OrderedList = std::vector<Behaviour*>;

    // Drops the behaviours of a subtree that is being destroyed from every list.
    void MarkSubtreeDestroyed(GameObject* root);
    void Wake(Behaviour* behaviour);
    void Enable(Behaviour* behaviour);
    void Disable(Behaviour* behaviour);
    void MarkStarted(Behaviour* behaviour);
    void Insert(OrderedList& list, Behaviour* behaviour);
    void Erase(OrderedList& list, Behaviour* behaviour);
    // Calls `call` for each behaviour of the list created before `limit`, in creation order, as the list
    // stands when the walk reaches it: one added meanwhile behind the walk waits for the next walk, one
    // added ahead of it is reached, one removed is not.
    template <typename Call>
    void Walk(const OrderedList& list, uint64_t limit, Call&& call);
    // The behaviours of the object and its children, depth first, into a buffer of the call's nesting depth
    // that the returned scope hands back; callbacks of the caller may change the tree meanwhile.
    class SubtreeScope;
    std::vector<Ref<Behaviour>>& CollectBehaviours(GameObject* root);

    // Every registered behaviour, then those active and enabled by what the passes need of them: not
    // started yet, with an Update, with a LateUpdate. A pass walks only its own list.
    OrderedList _behaviours;
    OrderedList _unstarted;
    OrderedList _updating;
    OrderedList _lateUpdating;
    uint64_t _nextOrder = 1;
    // Counts changes of the lists, so that a walk knows when to find its place again.
    uint64_t _listChanges = 0;
    std::vector<Ref<Behaviour>> _pendingWake;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<Ref<Object>> _dueDestroys;
    std::vector<std::unique_ptr<Object>> _graveyard;
    // One buffer per nesting depth of subtree walks, reused from call to call.
    std::deque<std::vector<Ref<Behaviour>>> _subtreeBuffers;
    std::size_t _subtreeDepth = 0;
    int _batchDepth = 0;
};

// Opens a creation batch for its lifetime.
class CreationBatch {
public:
    CreationBatch() { World::Instance().BeginBatch(); }
    ~CreationBatch() { World::Instance().EndBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

}  // namespace engine
