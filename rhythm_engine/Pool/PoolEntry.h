#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "rhythm_engine/Pool/IPoolTemplate.h"
#include "rhythm_engine/Rhythm/Extensions/KeptComponents.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rhythm {

class PoolGroup;

// A pooled object's components that hear its trips out of and back into the pool.
using PoolTemplates = KeptComponents<IPoolTemplate>;

// One template and its stack of idle instances.
class PoolEntry {
public:
    PoolEntry() = default;
    PoolEntry(std::string id, engine::Prefab prefab, int32_t prewarmCount = 0)
        : id(std::move(id)), prefab(std::move(prefab)), prewarmCount(prewarmCount) {}

    std::string id;
    // The template; an entry without one is skipped by the warm-up.
    engine::Prefab prefab;
    int32_t prewarmCount = 0;

    PoolGroup* parentGroup() const { return _parentGroup; }
    void SetParentGroup(PoolGroup* group) { _parentGroup = group; }
    int32_t idleCount() const { return static_cast<int32_t>(_pool.size()); }

    // The most recently returned idle instance, or a new one when none is left alive. The instance's pool
    // components go to `templates` for as long as it is lent, and come back with it.
    engine::GameObject* Get(engine::Transform* poolParent, engine::Transform* spawnParent,
                            const engine::Vector3& localPosition, PoolTemplates& templates);
    void Return(engine::GameObject* object, engine::Transform* poolParent, PoolTemplates templates);
    void DestroyPool();
    // Creates prewarmCount idle instances, one per frame.
    engine::Task<void> PreAllocate(engine::Ref<engine::Transform> poolParent);

private:
    engine::GameObject* Create(engine::Transform* poolParent) const;

    struct Idle {
        engine::Ref<engine::GameObject> object;
        PoolTemplates templates;
    };

    std::vector<Idle> _pool;
    PoolGroup* _parentGroup = nullptr;
};

}  // namespace Rhythm
