/*
 * Serves registered groups from their entries and keeps a record of each lent instance by its
 * instance id. Get finds the entry and stores the record; Return looks it up to learn which entry
 * the object belongs to. After DestroyPool both do nothing.
 */
#include "rhythm_engine/Pool/TemplatePool.h"

#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"

namespace Rhythm {

void TemplatePool::RegisterGroup(const std::shared_ptr<PoolGroup>& group, engine::Transform* spawnParent) {
    if (!group) return;
    // A group with an id already in use replaces the earlier one in the map.
    _groups.insert_or_assign(group->id, group);
    group->Register(this, spawnParent);
}

void TemplatePool::SetSpawnParent(const std::string& groupId, engine::Transform* spawnParent) {
    const auto found = _groups.find(groupId);
    // Registering again with the same pool just swaps the spawn parent; instances already lent
    // stay where they are.
    if (found != _groups.end()) found->second->Register(this, spawnParent);
}

engine::GameObject* TemplatePool::Get(PoolGroup* group, const std::string& templateId,
                                      const engine::Vector3& localPosition) {
    if (_isDestroyed || !group || templateId.empty()) return nullptr;
    for (const auto& entry : group->entries) {
        if (!entry || entry->id != templateId) continue;
        PoolTemplates templates;
        engine::GameObject* instance =
            entry->Get(transform(), group->SpawnParent(), localPosition, templates);
        // The record shares ownership of the entry, so the entry outlives its removal from the
        // group while an instance is out.
        if (instance)
            _instanceTypeMap.insert_or_assign(instance->GetInstanceID(), Lent{entry, std::move(templates)});
        return instance;
    }
    return nullptr;
}

void TemplatePool::Return(PoolGroup* group, engine::GameObject* object) {
    if (!group || _isDestroyed || !object) return;
    const auto found = _instanceTypeMap.find(object->GetInstanceID());
    if (found == _instanceTypeMap.end()) return;
    // The record is moved out and erased before the entry runs the OnReturn callbacks, so a
    // callback that returns the same object again finds nothing and can't push it twice.
    Lent lent = std::move(found->second);
    _instanceTypeMap.erase(found);
    lent.entry->Return(object, transform(), std::move(lent.templates));
}

engine::Task<void> TemplatePool::Initialize() {
    if (_isReady) co_return;
    _isReady = false;
    // The warm-up is suspended between frames and this component may be destroyed meanwhile, so
    // self is tested after each wait before any member is touched.
    const engine::Ref<TemplatePool> self(this);
    const engine::Ref<engine::Transform> poolParent(transform());
    // Copied: a group registered while the warm-up runs waits for the next one.
    std::vector<std::shared_ptr<PoolEntry>> entries;
    for (const auto& [id, group] : _groups) {
        for (const auto& entry : group->entries) {
            if (entry && entry->prefab) entries.push_back(entry);
        }
    }
    for (const auto& entry : entries) {
        co_await entry->PreAllocate(poolParent);
        if (!self || _isDestroyed) co_return;
    }
    _isReady = true;
}

void TemplatePool::DestroyPool() {
    // Set first, as a suspended warm-up checks it after each entry and then ends without reporting
    // ready.
    _isDestroyed = true;
    for (const auto& [id, group] : _groups) {
        for (const auto& entry : group->entries) {
            if (entry) entry->DestroyPool();
        }
    }
    _groups.clear();
}

}  // namespace Rhythm
