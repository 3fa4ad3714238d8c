/*
 * The contract between pool groups and the pool that serves them. A group is registered with a
 * spawn parent, after which objects are requested by template id and handed back through a group.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "platform/Math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rhythm {

// Declared rather than included, because PoolGroup.h itself includes this header.
class PoolGroup;

class ITemplatePool {
public:
    virtual ~ITemplatePool() = default;

    virtual bool IsReady() const = 0;
    virtual void RegisterGroup(const std::shared_ptr<PoolGroup>& group, engine::Transform* spawnParent) = 0;
    virtual void SetSpawnParent(const std::string& groupId, engine::Transform* spawnParent) = 0;
    virtual engine::GameObject* Get(PoolGroup* group, const std::string& templateId,
                                    const engine::Vector3& localPosition) = 0;
    virtual void Return(PoolGroup* group, engine::GameObject* object) = 0;
    // The warm-up, spread over frames.
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace Rhythm
