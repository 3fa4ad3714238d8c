#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"

namespace Rhythm {

struct SceneObjectExtensions {
    // The first behaviour of the object that implements T; nullptr for none.
    template <typename T>
    static T* GetComponentWithInterface(const engine::GameObject* object) {
        if (!object) return nullptr;
        for (const auto& component : object->components()) {
            if (!dynamic_cast<engine::Behaviour*>(component.get())) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
};

}  // namespace Rhythm
