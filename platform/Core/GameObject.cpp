/*
 * Builds the tree of game objects and tells World when part of it changes state. A new object goes
 * straight into the owning list of its parent or scene, so the raw pointers handed out do not own
 * anything. Components are attached first and registered with World afterwards, if they are
 * behaviours. Searches and SetActive rely on the effective state, which combines an object's own
 * flag with those of its ancestors.
 */
#include "platform/Core/GameObject.h"

#include <algorithm>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Scene.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    transform->Attach(this);
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition, the transform last.
    _children.clear();
    // These raw pointers refer into _components, so they go before what they point to.
    _behaviours.clear();
    while (!_components.empty())
        _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // A destroyed parent counts as none: the object becomes a scene root instead.
    if (parent && !parent->destroyed()) {
        GameObject* parentObject = parent->gameObject();
        raw->_parent = parentObject;
        raw->_scene = parentObject->_scene;
        parentObject->_children.push_back(std::move(object));
    } else {
        Scene* scene = SceneManager::SceneForNewObjects();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    for (Scene* scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root->activeInHierarchy()) continue;
            if (slash == std::string_view::npos) {
                if (GameObject* found = root->FindActiveInSubtree(nameOrPath)) return found;
                continue;
            }
            // For "Level/Door/Handle" the root must be called "Level", and "Door/Handle" is looked
            // up from its transform. An inactive match does not end the search, since a later root
            // may have the same name.
            if (root->name() != nameOrPath.substr(0, slash)) continue;
            Transform* found = root->transform()->Find(nameOrPath.substr(slash + 1));
            if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindActiveInSubtree(std::string_view name) {
    if (!_activeSelf) return nullptr;
    if (this->name() == name) return this;
    for (auto& child : _children) {
        if (GameObject* found = child->FindActiveInSubtree(name)) return found;
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* current = this; current; current = current->_parent) {
        if (!current->_activeSelf) return false;
    }
    return !destroyed();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || destroyed()) return;
    // The flag can change without any effect: under an inactive parent both values are false, and
    // World is not told.
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) World::Instance().OnActiveInHierarchyChanged(this, nowActive);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, BehaviourCalls calls) {
    Component* raw = component.get();
    // Attaching comes first, so the owner and name are set by the time World learns of the
    // behaviour.
    raw->Attach(this);
    _components.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (!behaviour) return;
    _behaviours.push_back(behaviour);
    World::Instance().RegisterBehaviour(behaviour, calls);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

}  // namespace engine
