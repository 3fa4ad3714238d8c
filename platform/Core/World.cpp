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
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("[World] unknown exception in a lifecycle call");
    }
}

void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    Transform* transform = root->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CollectSubtree(transform->GetChild(i)->gameObject(), out);
}

std::vector<Ref<Behaviour>> BehavioursOf(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    std::vector<Ref<Behaviour>> behaviours;
    for (auto* object : objects) {
        for (auto* behaviour : object->GetComponents<Behaviour>())
            behaviours.emplace_back(behaviour);
    }
    return behaviours;
}

}  // namespace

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

void World::Shutdown() {
    SceneManager::UnloadAll();
    _pendingDestroys.clear();
    _pendingWake.clear();
    _behaviours.clear();
    _batchDepth = 0;
    FreeDestroyed();
}

void World::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    // Waking may create more objects; those join the list and wake in turn.
    while (!_pendingWake.empty()) {
        auto pending = std::move(_pendingWake);
        _pendingWake.clear();
        for (auto& ref : pending) {
            Behaviour* behaviour = ref.get();
            if (behaviour && !behaviour->_awoken && behaviour->gameObject()->activeInHierarchy())
                Wake(behaviour);
        }
    }
}

void World::RegisterBehaviour(Behaviour* behaviour) {
    _behaviours.emplace_back(behaviour);
    if (_batchDepth > 0) {
        _pendingWake.emplace_back(behaviour);
        return;
    }
    if (behaviour->gameObject()->activeInHierarchy()) Wake(behaviour);
}

void World::OnActiveInHierarchyChanged(GameObject* root, bool active) {
    for (auto& ref : BehavioursOf(root)) {
        Behaviour* behaviour = ref.get();
        if (!behaviour) continue;
        const bool objectActive = behaviour->gameObject()->activeInHierarchy();
        if (!active) {
            if (behaviour->_enabledNow && !objectActive) Disable(behaviour);
            continue;
        }
        if (!objectActive) continue;
        if (!behaviour->_awoken) {
            if (_batchDepth == 0) Wake(behaviour);
        } else if (behaviour->_enabled && !behaviour->_enabledNow) {
            Enable(behaviour);
        }
    }
}

void World::OnBehaviourEnabledChanged(Behaviour* behaviour) {
    if (!behaviour->_awoken || !behaviour->gameObject()->activeInHierarchy()) return;
    if (behaviour->_enabled && !behaviour->_enabledNow) Enable(behaviour);
    if (!behaviour->_enabled && behaviour->_enabledNow) Disable(behaviour);
}

void World::Wake(Behaviour* behaviour) {
    behaviour->_awoken = true;
    Ref<Behaviour> ref(behaviour);
    Guarded([&] { behaviour->Awake(); });
    if (ref && behaviour->_enabled && !behaviour->_enabledNow &&
        behaviour->gameObject()->activeInHierarchy()) {
        Enable(behaviour);
    }
}

void World::Enable(Behaviour* behaviour) {
    behaviour->_enabledNow = true;
    Guarded([&] { behaviour->OnEnable(); });
}

void World::Disable(Behaviour* behaviour) {
    behaviour->_enabledNow = false;
    Guarded([&] { behaviour->OnDisable(); });
    behaviour->StopAllCoroutines();
}

std::vector<Ref<Behaviour>> World::LiveBehaviours() {
    std::erase_if(_behaviours, [](const Ref<Behaviour>& ref) { return !ref; });
    return _behaviours;
}

std::vector<Ref<Behaviour>> World::TakePassList() {
    std::erase_if(_behaviours, [](const Ref<Behaviour>& ref) { return !ref; });
    std::vector<Ref<Behaviour>> list = std::move(_passList);
    list.assign(_behaviours.begin(), _behaviours.end());
    return list;
}

void World::ReturnPassList(std::vector<Ref<Behaviour>> list) {
    list.clear();
    _passList = std::move(list);
}

void World::RunStartAndUpdate() {
    auto behaviours = TakePassList();
    for (const auto& ref : behaviours) {
        Behaviour* behaviour = ref.get();
        if (!behaviour || !behaviour->_enabledNow || behaviour->_started) continue;
        behaviour->_started = true;
        Guarded([&] { behaviour->Start(); });
    }
    for (const auto& ref : behaviours) {
        Behaviour* behaviour = ref.get();
        if (behaviour && behaviour->_enabledNow && behaviour->_started) Guarded([&] { behaviour->Update(); });
    }
    ReturnPassList(std::move(behaviours));
}

void World::RunLateUpdate() {
    auto behaviours = TakePassList();
    for (const auto& ref : behaviours) {
        Behaviour* behaviour = ref.get();
        if (behaviour && behaviour->_enabledNow && behaviour->_started)
            Guarded([&] { behaviour->LateUpdate(); });
    }
    ReturnPassList(std::move(behaviours));
}

void World::Destroy(Object* object, float delay) {
    if (!Object::IsAlive(object)) return;
    _pendingDestroys.push_back({Ref<Object>(object), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::ProcessDestroys() {
    // Destroy calls made by OnDisable or OnDestroy are handled in the same pass.
    for (;;) {
        const double now = Time::timeAsDouble();
        std::vector<Ref<Object>> due;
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
    FreeDestroyed();
}

void World::DestroyNow(GameObject* gameObject) {
    if (!Object::IsAlive(gameObject)) return;
    const auto behaviours = BehavioursOf(gameObject);
    for (const auto& ref : behaviours) {
        if (ref && ref->_enabledNow) Disable(ref.get());
    }
    for (const auto& ref : behaviours) {
        if (ref && ref->_awoken) Guarded([&] { ref->OnDestroy(); });
        if (ref) ref->CancelOnDestroy();
    }
    if (!Object::IsAlive(gameObject)) return;
    std::vector<GameObject*> objects;
    CollectSubtree(gameObject, objects);
    for (auto* object : objects) {
        for (const auto& component : object->components())
            component->MarkDestroyed();
        object->MarkDestroyed();
    }
    Bury(SceneManager::Detach(gameObject));
}

void World::DestroyNow(Component* component) {
    if (!Object::IsAlive(component)) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError(
            "[World] A Transform cannot be destroyed on its own; destroy its game object instead");
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        Ref<Behaviour> ref(behaviour);
        if (behaviour->_enabledNow) Disable(behaviour);
        if (ref && behaviour->_awoken) Guarded([&] { behaviour->OnDestroy(); });
        if (!ref) return;
        behaviour->CancelOnDestroy();
    }
    component->MarkDestroyed();
    auto& components = component->gameObject()->_components;
    const auto found =
        std::find_if(components.begin(), components.end(),
                     [&](const std::unique_ptr<Component>& owned) { return owned.get() == component; });
    if (found == components.end()) return;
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
        auto graveyard = std::move(_graveyard);
        _graveyard.clear();
        graveyard.clear();
    }
}

void World::BroadcastApplicationPause(bool paused) {
    for (const auto& ref : LiveBehaviours()) {
        if (ref && ref->_enabledNow) Guarded([&] { ref->OnApplicationPause(paused); });
    }
}

void World::BroadcastApplicationFocus(bool focused) {
    for (const auto& ref : LiveBehaviours()) {
        if (ref && ref->_enabledNow) Guarded([&] { ref->OnApplicationFocus(focused); });
    }
}

void World::BroadcastApplicationQuit() {
    for (const auto& ref : LiveBehaviours()) {
        if (ref && ref->_enabledNow) Guarded([&] { ref->OnApplicationQuit(); });
    }
}

void Object::Destroy(Object* object, float delay) {
    World::Instance().Destroy(object, delay);
}

}  // namespace engine
