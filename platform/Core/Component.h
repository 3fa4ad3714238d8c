#pragma once

#include <vector>

#include "platform/Core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Anything attached to a game object. The game object owns its components.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    void GetComponents(std::vector<T*>& results) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    // Called once, when the component is attached and before any lifecycle call.
    void Attach(GameObject* owner);

    GameObject* _gameObject = nullptr;
    bool _destroyRequested = false;
};

}  // namespace engine
