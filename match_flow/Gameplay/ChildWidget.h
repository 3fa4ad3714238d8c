#pragma once

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace MatchFlow {

// A new child object of parent holding one component, for widgets a scene did not provide.
template <typename T>
T* AddChildWidget(engine::Transform* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent);
    return object->AddComponent<T>();
}

}  // namespace MatchFlow
