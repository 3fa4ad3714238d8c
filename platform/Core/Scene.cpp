/*
 * Lists a scene's roots in a fresh vector, so a caller's loop is unaffected when the scene's own
 * list changes.
 */
#include "platform/Core/Scene.h"

#include "platform/Core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : Object(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

}  // namespace engine
