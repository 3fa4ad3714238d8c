#include "services_sdk/Utils/QTXPrefabPool.h"

#include <algorithm>

#include "platform/Core/Prefab.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"

namespace QTX {

using engine::GameObject;
using engine::Object;

QTXPrefabPool* QTXPrefabPool::instance() {
    if (_instance) return _instance.get();
    if (auto* found = engine::FindObjectOfType<QTXPrefabPool>(true)) {
        _instance = found;
        return found;
    }
    GameObject* object = GameObject::Create("ObjectPool");
    // Its Awake records it.
    return object->AddComponent<QTXPrefabPool>();
}

void QTXPrefabPool::Awake() {
    if (_instance && _instance.get() != this) {
        Destroy(this);
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPoolsOnce();
}

void QTXPrefabPool::Start() {
    if (_instance.get() == this && startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPoolsOnce();
}

void QTXPrefabPool::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void QTXPrefabPool::CreateStartupPools() {
    instance()->CreateStartupPoolsOnce();
}

void QTXPrefabPool::CreateStartupPoolsOnce() {
    if (_startupPoolsCreated) return;
    _startupPoolsCreated = true;
    for (const auto& pool : startupPools)
        CreatePool(pool.prefab.get(), pool.size);
}

GameObject* QTXPrefabPool::MakeCopy(GameObject* prefab, engine::Transform* parent, bool active) const {
    // Inside one batch so a copy made inactive does not wake before it is deactivated.
    const engine::CreationBatch batch;
    GameObject* copy = engine::Instantiate(prefab, parent);
    if (copy) copy->SetActive(active);
    return copy;
}

void QTXPrefabPool::CreatePool(GameObject* prefab, int32_t initialPoolSize) {
    if (!Object::IsAlive(prefab)) return;
    QTXPrefabPool* pool = instance();
    const auto [entry, created] = pool->_pooledObjects.try_emplace(prefab->GetInstanceID());
    if (!created) {
        if (entry->second.prefab) return;
        // The id of a destroyed template cannot come back, but an entry must never outlive its template.
        entry->second = PoolEntry{};
    }
    entry->second.prefab = prefab;
    for (int32_t i = 0; i < initialPoolSize; ++i) {
        GameObject* copy = pool->MakeCopy(prefab, pool->transform(), false);
        if (!copy) return;
        copy->transform()->setPosition(prefab->transform()->position());
        copy->transform()->setRotation(prefab->transform()->rotation());
        copy->transform()->setLocalScale(prefab->transform()->localScale());
        entry->second.idle.emplace_back(copy);
    }
}

void QTXPrefabPool::Place(GameObject* copy, GameObject* prefab, engine::Transform* parent,
                          const engine::Vector3& position, const engine::Quaternion& rotation) const {
    engine::Transform* transform = copy->transform();
    transform->SetParent(parent, false);
    transform->setLocalScale(prefab->transform()->localScale());
    transform->setLocalPosition(position);
    transform->setLocalRotation(rotation);
}

GameObject* QTXPrefabPool::Spawn(GameObject* prefab, engine::Transform* parent,
                                 const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!Object::IsAlive(prefab)) return nullptr;
    QTXPrefabPool* pool = instance();
    const auto found = pool->_pooledObjects.find(prefab->GetInstanceID());
    if (found == pool->_pooledObjects.end()) {
        GameObject* copy = pool->MakeCopy(prefab, parent, prefab->activeSelf());
        if (copy) pool->Place(copy, prefab, parent, position, rotation);
        return copy;
    }
    auto& idle = found->second.idle;
    GameObject* copy = nullptr;
    while (!idle.empty() && !copy) {
        copy = idle.front().get();
        idle.pop_front();
    }
    if (copy) {
        pool->Place(copy, prefab, parent, position, rotation);
        copy->SetActive(true);
    } else {
        copy = pool->MakeCopy(prefab, parent, prefab->activeSelf());
        if (!copy) return nullptr;
        pool->Place(copy, prefab, parent, position, rotation);
    }
    pool->_spawnedObjects[copy->GetInstanceID()] =
        SpawnedEntry{copy, prefab->GetInstanceID(), pool->_nextSerial++};
    return copy;
}

void QTXPrefabPool::RecycleInto(GameObject* obj, int32_t prefabId) {
    const auto found = _pooledObjects.find(prefabId);
    _spawnedObjects.erase(obj->GetInstanceID());
    // A copy whose template has no pool (or lost it) has nowhere to go.
    if (found == _pooledObjects.end() || !found->second.prefab) {
        Destroy(obj);
        return;
    }
    found->second.idle.emplace_back(obj);
    obj->transform()->SetParent(transform(), true);
    obj->SetActive(false);
}

void QTXPrefabPool::Recycle(GameObject* obj) {
    if (!Object::IsAlive(obj)) return;
    QTXPrefabPool* pool = instance();
    const auto found = pool->_spawnedObjects.find(obj->GetInstanceID());
    if (found == pool->_spawnedObjects.end()) {
        Destroy(obj);
        return;
    }
    pool->RecycleInto(obj, found->second.prefabId);
}

void QTXPrefabPool::Recycle(GameObject* obj, GameObject* prefab) {
    if (!Object::IsAlive(obj) || !Object::IsAlive(prefab)) return;
    instance()->RecycleInto(obj, prefab->GetInstanceID());
}

std::vector<GameObject*> QTXPrefabPool::SpawnedOf(const GameObject* prefab) const {
    std::vector<const SpawnedEntry*> entries;
    for (const auto& [id, entry] : _spawnedObjects) {
        if (entry.copy && (!prefab || entry.prefabId == prefab->GetInstanceID())) entries.push_back(&entry);
    }
    // Handed-out order, so bulk recycles return copies in the order they left.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    std::vector<GameObject*> copies;
    copies.reserve(entries.size());
    for (const auto* entry : entries)
        copies.push_back(entry->copy.get());
    return copies;
}

void QTXPrefabPool::RecycleAll(GameObject* prefab) {
    if (!Object::IsAlive(prefab)) return;
    QTXPrefabPool* pool = instance();
    tempList = pool->SpawnedOf(prefab);
    for (GameObject* copy : tempList)
        pool->RecycleInto(copy, prefab->GetInstanceID());
    tempList.clear();
}

void QTXPrefabPool::RecycleAll() {
    QTXPrefabPool* pool = instance();
    tempList = pool->SpawnedOf(nullptr);
    for (GameObject* copy : tempList)
        Recycle(copy);
    tempList.clear();
}

bool QTXPrefabPool::IsSpawned(GameObject* obj) {
    if (!Object::IsAlive(obj)) return false;
    const auto& spawned = instance()->_spawnedObjects;
    const auto found = spawned.find(obj->GetInstanceID());
    return found != spawned.end() && found->second.copy;
}

int32_t QTXPrefabPool::CountPooled(GameObject* prefab) {
    return static_cast<int32_t>(GetPooled(prefab).size());
}

int32_t QTXPrefabPool::CountSpawned(GameObject* prefab) {
    if (!Object::IsAlive(prefab)) return 0;
    return static_cast<int32_t>(instance()->SpawnedOf(prefab).size());
}

int32_t QTXPrefabPool::CountAllPooled() {
    int32_t count = 0;
    for (const auto& [id, entry] : instance()->_pooledObjects) {
        count += static_cast<int32_t>(std::count_if(
            entry.idle.begin(), entry.idle.end(), [](const auto& copy) { return static_cast<bool>(copy); }));
    }
    return count;
}

std::vector<GameObject*> QTXPrefabPool::GetPooled(GameObject* prefab, std::vector<GameObject*>* list,
                                                  bool appendToList) {
    std::vector<GameObject*> local;
    std::vector<GameObject*>& out = list ? *list : local;
    if (!appendToList) out.clear();
    if (!Object::IsAlive(prefab)) return out;
    const auto& pools = instance()->_pooledObjects;
    const auto found = pools.find(prefab->GetInstanceID());
    if (found == pools.end()) return out;
    for (const auto& copy : found->second.idle) {
        if (copy) out.push_back(copy.get());
    }
    return out;
}

std::vector<GameObject*> QTXPrefabPool::GetSpawned(GameObject* prefab, std::vector<GameObject*>* list,
                                                   bool appendToList) {
    std::vector<GameObject*> local;
    std::vector<GameObject*>& out = list ? *list : local;
    if (!appendToList) out.clear();
    if (!Object::IsAlive(prefab)) return out;
    for (GameObject* copy : instance()->SpawnedOf(prefab))
        out.push_back(copy);
    return out;
}

void QTXPrefabPool::DestroyPooled(GameObject* prefab) {
    if (!Object::IsAlive(prefab)) return;
    auto& pools = instance()->_pooledObjects;
    const auto found = pools.find(prefab->GetInstanceID());
    if (found == pools.end()) return;
    for (const auto& copy : found->second.idle) {
        if (copy) Destroy(copy.get());
    }
    found->second.idle.clear();
}

void QTXPrefabPool::DestroyAll(GameObject* prefab) {
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

}  // namespace QTX
