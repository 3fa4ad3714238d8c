/*
 * Ties a component to its game object and lends it that object's name when it has none.
 */
#include "platform/Core/Component.h"

#include "platform/Core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

void Component::Attach(GameObject* owner) {
    _gameObject = owner;
    if (name().empty()) setName(owner->name());
}

}  // namespace engine
