#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Object.h"

namespace engine {

class GameObject;

// A loaded scene: a named set of root objects, which it owns.
class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    bool isLoaded() const { return !destroyed(); }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
