#pragma once

#include <functional>
#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"

namespace engine {

// A reference to a template object: the name of a registered builder. Fields that hold a template
// object in the original hold one of these.
struct Prefab {
    std::string name;

    Prefab() = default;
    Prefab(std::string prefabName) : name(std::move(prefabName)) {}  // NOLINT: written as a plain name

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const Prefab& other) const = default;
};

// The registry of template objects: a builder adds the components and children of a fresh root object.
class Prefabs {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Unregister(const std::string& name);
    static void Clear();

    // Builds a copy named "<name>(Clone)" under parent (a root of the active scene when null). The whole
    // tree is built before any of its behaviours wakes. Null, with an error logged, for an unknown name.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // A copy of an object made from a template object is a fresh build of that template.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
};

inline GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return Prefabs::Instantiate(prefab, parent);
}

inline GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Prefabs::Instantiate(prefab, position, rotation, parent);
}

inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr) {
    return Prefabs::Instantiate(original, parent);
}

// Instantiates and returns the component T of the new root (null when it has none).
template <typename T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* object = Prefabs::Instantiate(prefab, parent);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace engine
