#pragma once

#include <concepts>

#include "services_sdk/Utils/QTXPrefabPool.h"

namespace QTX {

// Shorthands on components for the template-object pool.
class ObjectPoolExtensions {
public:
    template <std::derived_from<engine::Component> T>
    static T* Spawn(T* prefab) {
        return QTXPrefabPool::Spawn(prefab);
    }
    template <std::derived_from<engine::Component> T>
    static void Recycle(T* obj) {
        QTXPrefabPool::Recycle(obj);
    }
};

}  // namespace QTX
