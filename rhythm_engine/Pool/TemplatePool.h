#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Memory/PoolAllocator.h"
#include "rhythm_engine/Pool/ITemplatePool.h"
#include "rhythm_engine/Pool/PoolGroup.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {

// Groups of template objects with a stack of idle instances per template. Idle instances wait under this
// component's transform; handed-out ones are lent until returned.
class TemplatePool : public RhythmBehaviour, public ITemplatePool {
public:
    TemplatePool() = default;
    explicit TemplatePool(std::shared_ptr<RhythmContext> context) : RhythmBehaviour(std::move(context)) {}

    bool IsReady() const override { return _isReady; }
    void RegisterGroup(const std::shared_ptr<PoolGroup>& group, engine::Transform* spawnParent) override;
    void SetSpawnParent(const std::string& groupId, engine::Transform* spawnParent) override;
    engine::GameObject* Get(PoolGroup* group, const std::string& templateId,
                            const engine::Vector3& localPosition) override;
    // Ignores objects this pool did not hand out, and second returns.
    void Return(PoolGroup* group, engine::GameObject* object) override;
    engine::Task<void> Initialize() override;
    // Destroys every idle instance and ends the pool's service; lent instances are left alone.
    void DestroyPool();

    int32_t lentCount() const { return static_cast<int32_t>(_instanceTypeMap.size()); }

private:
    bool _isDestroyed = false;
    bool _isReady = false;
    // Ordered by id, so that the warm-up runs in a fixed order.
    std::map<std::string, std::shared_ptr<PoolGroup>> _groups;
    struct Lent {
        std::shared_ptr<PoolEntry> entry;
        PoolTemplates templates;
    };
    // Lent instances by id; the nodes come from the small-object pool, as instances come and go every frame.
    std::unordered_map<int32_t, Lent, std::hash<int32_t>, std::equal_to<>,
                       engine::PoolAllocator<std::pair<const int32_t, Lent>>>
        _instanceTypeMap;
};

}  // namespace Rhythm
