#pragma once

#include <memory>
#include <vector>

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

    void RegisterBehaviour(Behaviour* behaviour);
    void OnActiveInHierarchyChanged(GameObject* root, bool active);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);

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

    void Wake(Behaviour* behaviour);
    void Enable(Behaviour* behaviour);
    void Disable(Behaviour* behaviour);
    std::vector<Ref<Behaviour>> LiveBehaviours();
    // The live behaviours as a per-frame pass starts, in a buffer handed back after the pass so that
    // frames reuse it; a pass started inside another gets a buffer of its own.
    std::vector<Ref<Behaviour>> TakePassList();
    void ReturnPassList(std::vector<Ref<Behaviour>> list);

    std::vector<Ref<Behaviour>> _behaviours;
    std::vector<Ref<Behaviour>> _passList;
    std::vector<Ref<Behaviour>> _pendingWake;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::unique_ptr<Object>> _graveyard;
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
