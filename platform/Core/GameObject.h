#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Core/BehaviourCalls.h"
#include "platform/Core/Component.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/CachedCast.h"

namespace engine {

class Behaviour;
class Scene;
class Transform;

// A node of a scene: a name, an active flag, a transform, components and child objects, all of which it owns.
class GameObject final : public Object {
public:
    // Creates an object under parent, or as a root of the active scene when parent is null.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with that name; a name with '/' is a path from a root object.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        static_assert(!std::is_same_v<T, Transform>, "every game object has exactly one transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), BehaviourCalls::Of<T>());
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = CachedCast<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (auto* match = CachedCast<T>(component.get())) result.push_back(match);
        }
        return result;
    }

    // The same into results (emptied first), so that a caller that asks every frame can keep its list.
    template <typename T>
    void GetComponents(std::vector<T*>& results) const {
        results.clear();
        for (const auto& component : _components) {
            if (auto* match = CachedCast<T>(component.get())) results.push_back(match);
        }
    }

    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Self first, then children depth-first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* current = this; current; current = current->_parent) {
            if (!includeInactive && !current->activeInHierarchy()) continue;
            if (auto* found = current->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // The template object this one was made from, if any (see Instantiate).
    const std::string& prefabName() const { return _prefabName; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class World;
    friend class Prefabs;

    explicit GameObject(std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* match : GetComponents<T>())
            result.push_back(match);
        for (const auto& child : _children)
            child->CollectInChildren<T>(result, includeInactive);
    }

    // The calls are those of the component's type, for a behaviour.
    void AttachComponent(std::unique_ptr<Component> component, BehaviourCalls calls);
    void SetSceneRecursive(Scene* scene);
    GameObject* FindActiveInSubtree(std::string_view name);

    std::string _prefabName;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    // The behaviours among the components, in the order added: switching the object on or off notifies
    // them without a cast per component.
    std::vector<Behaviour*> _behaviours;
    std::vector<std::unique_ptr<GameObject>> _children;
};

// Component lookups that go through the component's game object.
template <typename T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
void Component::GetComponents(std::vector<T*>& results) const {
    if (_gameObject)
        _gameObject->GetComponents<T>(results);
    else
        results.clear();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
