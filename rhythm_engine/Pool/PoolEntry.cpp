/*
 * Keeps one template's idle instances as a stack, so the one returned last is lent first. Get pops
 * an instance or builds one, places it and tells its pool components; Return tells them first,
 * then parks the object under the pool's parent. The components found for an instance travel with
 * it both ways.
 */
#include "rhythm_engine/Pool/PoolEntry.h"

#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace Rhythm {

engine::GameObject* PoolEntry::Create(engine::Transform* poolParent) const {
    engine::GameObject* instance = engine::Instantiate(prefab, poolParent);
    if (!instance) return nullptr;
    instance->transform()->setLocalPosition(engine::Vector3(0));
    instance->transform()->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    return instance;
}

engine::GameObject* PoolEntry::Get(engine::Transform* poolParent, engine::Transform* spawnParent,
                                   const engine::Vector3& localPosition, PoolTemplates& templates) {
    engine::GameObject* instance = nullptr;
    if (!_pool.empty()) {
        // This reference dies with pop_back, so the object and its templates are taken out before
        // it. An idle object destroyed in the meantime reads as null, and a new instance is built
        // in its place.
        Idle& idle = _pool.back();
        instance = idle.object.get();
        if (instance) templates = std::move(idle.templates);
        _pool.pop_back();
    }
    if (!instance) {
        instance = Create(poolParent);
        templates = PoolTemplates();
    }
    if (!instance) return nullptr;
    instance->transform()->SetParent(spawnParent, false);
    instance->transform()->setLocalPosition(localPosition);
    instance->transform()->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // Runs after parent, position and rotation are set, so OnGet already sees the object in its
    // final place.
    for (IPoolTemplate* poolTemplate : templates.Of(*instance))
        poolTemplate->OnGet();
    return instance;
}

void PoolEntry::Return(engine::GameObject* object, engine::Transform* poolParent, PoolTemplates templates) {
    for (IPoolTemplate* poolTemplate : templates.Of(*object))
        poolTemplate->OnReturn();
    object->transform()->SetParent(poolParent, false);
    object->transform()->setLocalPosition(engine::Vector3(0));
    _pool.push_back({object, std::move(templates)});
}

void PoolEntry::DestroyPool() {
    for (const Idle& idle : _pool) {
        if (idle.object) engine::Object::Destroy(idle.object.get());
    }
    _pool.clear();
}

engine::Task<void> PoolEntry::PreAllocate(engine::Ref<engine::Transform> poolParent) {
    for (int32_t i = 0; i < prewarmCount; ++i) {
        // The parent can be destroyed during the wait between two instances, so it is checked
        // again on each pass.
        if (!poolParent) co_return;
        if (engine::GameObject* instance = Create(poolParent.get())) _pool.push_back({instance, {}});
        co_await engine::NextFrame();
    }
}

}  // namespace Rhythm
