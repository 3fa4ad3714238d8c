#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "rhythm_engine/Pool/ITemplatePool.h"
#include "rhythm_engine/Pool/PoolEntry.h"
#include "rhythm_engine/Rhythm/Extensions/InterfaceRef.h"

namespace Rhythm {

// A set of pool entries, registered with one pool and handing out instances under one spawn parent.
class PoolGroup {
public:
    PoolGroup() = default;
    explicit PoolGroup(std::string id) : id(std::move(id)) {}
    PoolGroup(const PoolGroup&) = delete;
    PoolGroup& operator=(const PoolGroup&) = delete;

    std::string id;
    std::vector<std::shared_ptr<PoolEntry>> entries;

    engine::Transform* SpawnParent() const { return _spawnParent.get(); }
    ITemplatePool* templatePool() const { return _templatePool.get(); }

    void Register(ITemplatePool* pool, engine::Transform* spawnParent);
    // An entry of this id has a template to build instances from.
    bool HasTemplate(const std::string& templateId) const;
    // nullptr while the group is not registered.
    engine::GameObject* Get(const std::string& templateId, const engine::Vector3& localPosition);
    // The instance's first component that is (or implements) T.
    template <typename T>
    T* Get(const std::string& templateId, const engine::Vector3& localPosition) {
        engine::GameObject* object = Get(templateId, localPosition);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void Return(engine::GameObject* object);

private:
    InterfaceRef<ITemplatePool> _templatePool;
    engine::Ref<engine::Transform> _spawnParent;
};

}  // namespace Rhythm
