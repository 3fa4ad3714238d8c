/*
 * Keeps named builders and makes objects by running them on a fresh root. The pose and copy
 * overloads both end in the plain one, which looks up the name, creates the root and runs the
 * builder within a creation batch. Failures are logged and give null.
 */
#include "platform/Core/Prefab.h"

#include <unordered_map>

#include "platform/Core/World.h"
#include "platform/Log/Debug.h"

namespace engine {
namespace {

// Created on first use, so registering from another static initializer works whatever the
// initialization order.
std::unordered_map<std::string, Prefabs::Builder>& registry() {
    static std::unordered_map<std::string, Prefabs::Builder> builders;
    return builders;
}

}  // namespace

bool Prefab::IsValid() const {
    return !name.empty() && Prefabs::Has(name);
}

void Prefabs::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    registry()[name] = std::move(builder);
}

bool Prefabs::Has(const std::string& name) {
    return registry().contains(name);
}

void Prefabs::Unregister(const std::string& name) {
    registry().erase(name);
}

void Prefabs::Clear() {
    registry().clear();
}

GameObject* Prefabs::Instantiate(const Prefab& prefab, Transform* parent) {
    const auto found = registry().find(prefab.name);
    if (found == registry().end()) {
        Debug::LogError("[Prefabs] No template object named '" + prefab.name + "'");
        return nullptr;
    }
    // A copy: the builder may register or unregister templates while it runs.
    const Builder builder = found->second;
    GameObject* root = nullptr;
    {
        CreationBatch batch;
        root = GameObject::Create(prefab.name + "(Clone)", parent);
        root->_prefabName = prefab.name;
        try {
            builder(*root);
        } catch (const std::exception& e) {
            Debug::LogError("[Prefabs] Building '" + prefab.name + "' failed: " + e.what());
            // The half-built tree is removed while the batch is still open.
            World::Instance().DestroyNow(root);
            return nullptr;
        }
    }
    // Behaviours may wake as the batch closes and destroy their own root, hence the check after
    // it.
    return Object::IsAlive(root) ? root : nullptr;
}

GameObject* Prefabs::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    GameObject* root = nullptr;
    {
        // Placed before anything wakes, so Awake sees the final pose.
        CreationBatch batch;
        // The inner call's batch ends before the pose is set, so this outer one has to stay open
        // around both.
        root = Instantiate(prefab, parent);
        if (!root) return nullptr;
        root->transform()->setPosition(position);
        root->transform()->setRotation(rotation);
    }
    return Object::IsAlive(root) ? root : nullptr;
}

GameObject* Prefabs::Instantiate(const GameObject* original, Transform* parent) {
    if (!Object::IsAlive(original)) {
        Debug::LogError("[Prefabs] Cannot instantiate a missing object");
        return nullptr;
    }
    if (original->prefabName().empty()) {
        Debug::LogError("[Prefabs] '" + original->name() +
                        "' was not made from a template object and cannot be copied");
        return nullptr;
    }
    // Only the template's name carries over; changes made to the original since it was built do
    // not.
    return Instantiate(Prefab(original->prefabName()), parent);
}

}  // namespace engine
