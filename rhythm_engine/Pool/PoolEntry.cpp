#include "rhythm_engine/Pool/PoolEntry.h"

#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Reflection/CachedCast.h"
#include "rhythm_engine/Pool/IPoolTemplate.h"

namespace Rhythm {

namespace {

template <typename Call>
void ForEachPoolTemplate(engine::GameObject& object, Call call) {
    for (const auto& component : object.components()) {
        if (auto* poolTemplate = engine::CachedCast<IPoolTemplate>(component.get())) call(*poolTemplate);
    }
}

}  // namespace

engine::GameObject* PoolEntry::Create(engine::Transform* poolParent) const {
    engine::GameObject* instance = engine::Instantiate(prefab, poolParent);
    if (!instance) return nullptr;
    instance->transform()->setLocalPosition(engine::Vector3(0));
    instance->transform()->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    return instance;
}

engine::GameObject* PoolEntry::Get(engine::Transform* poolParent, engine::Transform* spawnParent,
                                   const engine::Vector3& localPosition) {
    engine::GameObject* instance = nullptr;
    if (!_pool.empty()) {
        instance = _pool.back().get();
        _pool.pop_back();
    }
    if (!instance) instance = Create(poolParent);
    if (!instance) return nullptr;
    instance->transform()->SetParent(spawnParent, false);
    instance->transform()->setLocalPosition(localPosition);
    instance->transform()->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    ForEachPoolTemplate(*instance, [](IPoolTemplate& poolTemplate) { poolTemplate.OnGet(); });
    return instance;
}

void PoolEntry::Return(engine::GameObject* object, engine::Transform* poolParent) {
    ForEachPoolTemplate(*object, [](IPoolTemplate& poolTemplate) { poolTemplate.OnReturn(); });
    object->transform()->SetParent(poolParent, false);
    object->transform()->setLocalPosition(engine::Vector3(0));
    _pool.emplace_back(object);
}

void PoolEntry::DestroyPool() {
    for (const auto& instance : _pool) {
        if (instance) engine::Object::Destroy(instance.get());
    }
    _pool.clear();
}

engine::Task<void> PoolEntry::PreAllocate(engine::Ref<engine::Transform> poolParent) {
    for (int32_t i = 0; i < prewarmCount; ++i) {
        if (!poolParent) co_return;
        if (engine::GameObject* instance = Create(poolParent.get())) _pool.emplace_back(instance);
        co_await engine::NextFrame();
    }
}

}  // namespace Rhythm
