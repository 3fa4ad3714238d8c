#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Reflection/TypeInfo.h"
#include "view_framework/Extensions/NullReferenceException.h"

namespace Keltonar::Vantrel {

// Scene-object helpers that behave the same in the running application and in an editor.
class EngineExtension {
public:
    // The object's T, added when it has none; null for a missing object.
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (!engine::Object::IsAlive(go)) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    template <typename T>
    static bool HasComponent(const engine::Component* target) {
        return engine::Object::IsAlive(target) && target->GetComponent<T>() != nullptr;
    }
    template <typename T>
    static bool HasComponent(const engine::GameObject* target) {
        return engine::Object::IsAlive(target) && target->GetComponent<T>() != nullptr;
    }
    // Run-time type: a component whose type is type or derives from it through registered bases.
    static bool HasComponent(const engine::Component* target, const engine::TypeInfo& type);
    static bool HasComponent(const engine::GameObject* target, const engine::TypeInfo& type);

    // Names from the root down to t, joined by "/"; "" for a missing transform.
    static std::string GetHierarchyName(const engine::Transform* t);
    static std::string GetHierarchyName(const engine::GameObject* go);

    static void SafeDestroy(engine::GameObject* go);
    // In an editor that is not playing the object goes at once; otherwise at the end of the frame.
    static void SafeDestroyInternal(engine::GameObject* go, bool isPlaying, bool isEditor);

    // A copy of the template object under parent, keeping the template's local placement; null (with a
    // warning) for a missing template.
    static engine::GameObject* SafeClone(const engine::GameObject* prefab, engine::Transform* parent);
    static engine::GameObject* SafeClone(const engine::Prefab& prefab, engine::Transform* parent);
    static engine::GameObject* SafeCloneInternal(const engine::GameObject* prefab, engine::Transform* parent,
                                                 bool isPlaying, bool isEditor);

    // True for a missing or destroyed engine object, an empty handle or pointer, an empty optional; false for
    // a plain value.
    template <typename T>
    static bool IsNullSafe(const T& obj) {
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_base_of_v<engine::Object, Pointee>)
                return !engine::Object::IsAlive(obj);
            else
                return obj == nullptr;
        } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return true;
        } else if constexpr (requires {
                                 obj.get();
                                 static_cast<bool>(obj);
                             }) {
            if constexpr (std::is_base_of_v<engine::Object,
                                            std::remove_cv_t<std::remove_pointer_t<decltype(obj.get())>>>)
                return !engine::Object::IsAlive(obj.get());
            else
                return !obj;
        } else if constexpr (requires { obj.has_value(); }) {
            return !obj.has_value();
        } else {
            return false;
        }
    }

    // An empty path gives root's own T; otherwise FindChildRecursive. Null for a missing root.
    template <typename T>
    static T* FindChild(engine::Transform* root, std::string_view relativePath) {
        if (relativePath.empty()) return engine::Object::IsAlive(root) ? root->GetComponent<T>() : nullptr;
        return FindChildRecursive<T>(root, relativePath);
    }

    // Follows the "/"-separated names from current, trying every child of a matching name in child order
    // (so a dead end backtracks to later siblings of the same name). Throws NullReferenceException for a
    // missing start.
    template <typename T>
    static T* FindChildRecursive(engine::Transform* current, std::string_view path) {
        if (!engine::Object::IsAlive(current)) throw NullReferenceException();
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const bool hasRest = slash != std::string_view::npos;
        const std::string_view rest = hasRest ? path.substr(slash + 1) : std::string_view();
        for (int i = 0; i < current->childCount(); ++i) {
            engine::Transform* child = current->GetChild(i);
            if (child->gameObject()->name() != head) continue;
            T* candidate = hasRest ? FindChildRecursive<T>(child, rest) : child->GetComponent<T>();
            if (candidate) return candidate;
        }
        return nullptr;
    }

    // Marks an object as changed for an editor to save; the application has nothing to save.
    static void MarkAsDirty(const engine::Object* target);
};

}  // namespace Keltonar::Vantrel
