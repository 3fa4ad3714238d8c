#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"

namespace QTX {

// Keeps ready copies of template objects: Spawn hands one out, Recycle parks it inactive under the pool's
// own object. Templates are objects made from a registered template (their copies are fresh builds of it),
// compared by identity; a destroyed object counts as missing. Main thread only.
class QTXPrefabPool final : public engine::Behaviour {
public:
    enum class StartupPoolMode { OnCreate = 0, OnFirstFrame = 1, CallManually = 2 };

    struct StartupPool {
        int32_t size = 0;
        engine::Ref<engine::GameObject> prefab;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    // The live pool: the recorded one, else the first found in the loaded scenes, else a new "ObjectPool".
    static QTXPrefabPool* instance();

    static void CreateStartupPools();
    static void CreatePool(engine::GameObject* prefab, int32_t initialPoolSize);
    static engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* parent = nullptr,
                                     const engine::Vector3& position = engine::Vector3(0.0f),
                                     const engine::Quaternion& rotation = engine::Quaternion(1.0f, 0.0f, 0.0f,
                                                                                             0.0f));
    // A copy the pool handed out goes back to its template's pool; anything else is destroyed.
    static void Recycle(engine::GameObject* obj);
    static void Recycle(engine::GameObject* obj, engine::GameObject* prefab);
    static void RecycleAll(engine::GameObject* prefab);
    static void RecycleAll();
    static bool IsSpawned(engine::GameObject* obj);
    static int32_t CountPooled(engine::GameObject* prefab);
    static int32_t CountSpawned(engine::GameObject* prefab);
    static int32_t CountAllPooled();
    // Fills the list (emptied first unless appending) and returns it; a new list when none is given.
    static std::vector<engine::GameObject*> GetPooled(engine::GameObject* prefab,
                                                      std::vector<engine::GameObject*>* list = nullptr,
                                                      bool appendToList = false);
    static std::vector<engine::GameObject*> GetSpawned(engine::GameObject* prefab,
                                                       std::vector<engine::GameObject*>* list = nullptr,
                                                       bool appendToList = false);
    // Destroys the idle copies; the template keeps its (now empty) pool.
    static void DestroyPooled(engine::GameObject* prefab);
    // Destroys every copy, idle or handed out.
    static void DestroyAll(engine::GameObject* prefab);

    // The same operations on a component's object; Spawn and the lists answer with the component of the
    // same type on each copy.
    template <std::derived_from<engine::Component> T>
    static void CreatePool(T* prefab, int32_t initialPoolSize) {
        CreatePool(ObjectOf(prefab), initialPoolSize);
    }
    template <std::derived_from<engine::Component> T>
    static T* Spawn(T* prefab, engine::Transform* parent = nullptr,
                    const engine::Vector3& position = engine::Vector3(0.0f),
                    const engine::Quaternion& rotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)) {
        engine::GameObject* copy = Spawn(ObjectOf(prefab), parent, position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <std::derived_from<engine::Component> T>
    static void Recycle(T* obj) {
        Recycle(ObjectOf(obj));
    }
    template <std::derived_from<engine::Component> T>
    static void Recycle(T* obj, T* prefab) {
        Recycle(ObjectOf(obj), ObjectOf(prefab));
    }
    template <std::derived_from<engine::Component> T>
    static void RecycleAll(T* prefab) {
        RecycleAll(ObjectOf(prefab));
    }
    template <std::derived_from<engine::Component> T>
    static bool IsSpawned(T* obj) {
        return IsSpawned(ObjectOf(obj));
    }
    template <std::derived_from<engine::Component> T>
    static int32_t CountPooled(T* prefab) {
        return CountPooled(ObjectOf(prefab));
    }
    template <std::derived_from<engine::Component> T>
    static int32_t CountSpawned(T* prefab) {
        return CountSpawned(ObjectOf(prefab));
    }
    template <std::derived_from<engine::Component> T>
    static std::vector<T*> GetPooled(T* prefab, std::vector<T*>* list = nullptr, bool appendToList = false) {
        return Components(GetPooled(ObjectOf(prefab)), list, appendToList);
    }
    template <std::derived_from<engine::Component> T>
    static std::vector<T*> GetSpawned(T* prefab, std::vector<T*>* list = nullptr, bool appendToList = false) {
        return Components(GetSpawned(ObjectOf(prefab)), list, appendToList);
    }
    template <std::derived_from<engine::Component> T>
    static void DestroyPooled(T* prefab) {
        DestroyPooled(ObjectOf(prefab));
    }
    template <std::derived_from<engine::Component> T>
    static void DestroyAll(T* prefab) {
        DestroyAll(ObjectOf(prefab));
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct PoolEntry {
        engine::Ref<engine::GameObject> prefab;
        std::deque<engine::Ref<engine::GameObject>> idle;
    };
    struct SpawnedEntry {
        engine::Ref<engine::GameObject> copy;
        int32_t prefabId = 0;
        uint64_t serial = 0;
    };

    static engine::GameObject* ObjectOf(const engine::Component* component) {
        return engine::Object::IsAlive(component) ? component->gameObject() : nullptr;
    }
    template <typename T>
    static std::vector<T*> Components(const std::vector<engine::GameObject*>& objects, std::vector<T*>* list,
                                      bool appendToList) {
        std::vector<T*> local;
        std::vector<T*>& out = list ? *list : local;
        if (!appendToList) out.clear();
        for (auto* object : objects)
            out.push_back(object->GetComponent<T>());
        return out;
    }

    void CreateStartupPoolsOnce();
    engine::GameObject* MakeCopy(engine::GameObject* prefab, engine::Transform* parent, bool active) const;
    void Place(engine::GameObject* copy, engine::GameObject* prefab, engine::Transform* parent,
               const engine::Vector3& position, const engine::Quaternion& rotation) const;
    void RecycleInto(engine::GameObject* obj, int32_t prefabId);
    std::vector<engine::GameObject*> SpawnedOf(const engine::GameObject* prefab) const;

    static inline engine::Ref<QTXPrefabPool> _instance;
    // Scratch list of the bulk recycles, so the handed-out map is not changed while it is walked.
    static inline std::vector<engine::GameObject*> tempList;

    std::unordered_map<int32_t, PoolEntry> _pooledObjects;
    std::unordered_map<int32_t, SpawnedEntry> _spawnedObjects;
    uint64_t _nextSerial = 0;
    bool _startupPoolsCreated = false;
};

}  // namespace QTX
