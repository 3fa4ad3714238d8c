/*
 * Links a set of entries to the pool that serves them and forwards requests to it, passing itself
 * along so that the pool can search its entries.
 */
#include "rhythm_engine/Pool/PoolGroup.h"

namespace Rhythm {

void PoolGroup::Register(ITemplatePool* pool, engine::Transform* spawnParent) {
    _templatePool = pool;
    _spawnParent = spawnParent;
    // Reaches the entries present now; one added later gets its parent at the next Register.
    for (const auto& entry : entries) {
        if (entry) entry->SetParentGroup(this);
    }
}

bool PoolGroup::HasTemplate(const std::string& templateId) const {
    for (const auto& entry : entries) {
        if (entry && entry->id == templateId && entry->prefab) return true;
    }
    return false;
}

engine::GameObject* PoolGroup::Get(const std::string& templateId, const engine::Vector3& localPosition) {
    ITemplatePool* pool = _templatePool.get();
    return pool ? pool->Get(this, templateId, localPosition) : nullptr;
}

void PoolGroup::Return(engine::GameObject* object) {
    if (ITemplatePool* pool = _templatePool.get()) pool->Return(this, object);
}

}  // namespace Rhythm
