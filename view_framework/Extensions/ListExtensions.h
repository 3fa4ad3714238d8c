#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Util/Random.h"
#include "view_framework/Extensions/ArgumentNullException.h"
#include "view_framework/Extensions/EngineExtension.h"
#include "view_framework/Extensions/MissingComponentException.h"
#include "view_framework/Extensions/NullReferenceException.h"

namespace Keltonar::Vantrel {

// Brings lists of items, or of components on template copies, to a wanted count, and picks from lists.
class ListExtensions {
public:
    template <typename T>
    using RefreshAction = std::function<void(int32_t, T&)>;

    // Shrinks from the end (destroyFunc on each removed item first) or grows with createFunc, then refreshes
    // every item in order. A negative count leaves the list untouched. Growing without createFunc throws
    // ArgumentNullException("createFunc") before anything changes.
    template <typename T>
    static std::vector<T>& Resize(std::vector<T>& list, int32_t desiredCount,
                                  const std::function<T()>& createFunc,
                                  const std::function<void(T&)>& destroyFunc = {},
                                  const RefreshAction<T>& refreshAction = {}) {
        if (desiredCount < 0) return list;
        const auto wanted = static_cast<std::size_t>(desiredCount);
        if (list.size() < wanted && !createFunc) throw ArgumentNullException("createFunc");
        while (list.size() > wanted) {
            if (destroyFunc) destroyFunc(list.back());
            list.pop_back();
        }
        while (list.size() < wanted)
            list.push_back(createFunc());
        if (refreshAction) {
            for (std::size_t i = 0; i < list.size(); ++i)
                refreshAction(static_cast<int32_t>(i), list[i]);
        }
        return list;
    }

    // The same for the T components of template copies placed under container. Untouched for a missing
    // container or template or a negative count; throws MissingComponentException when the template has
    // no T.
    template <typename T>
    static std::vector<T*>& Resize(std::vector<T*>& children, engine::Transform* container,
                                   const engine::GameObject* prefab, int32_t desiredCount,
                                   const RefreshAction<T*>& refreshAction = {}) {
        if (!engine::Object::IsAlive(container) || EngineExtension::IsNullSafe(prefab) || desiredCount < 0)
            return children;
        RequireComponent<T>(prefab);
        const std::function<T*()> create = [&]() -> T* {
            engine::GameObject* copy = EngineExtension::SafeClone(prefab, container);
            return copy ? copy->GetComponent<T>() : nullptr;
        };
        const std::function<void(T*&)> destroy = [](T*& component) {
            if (engine::Object::IsAlive(component)) EngineExtension::SafeDestroy(component->gameObject());
        };
        return Resize<T*>(children, desiredCount, create, destroy, refreshAction);
    }

    // Brings the container's own children to desiredCount: the last ones are destroyed (at the end of the
    // frame in a running application) or template copies are added; refreshAction then visits positions 0
    // to desiredCount - 1 with each child's T.
    template <typename T>
    static void ResizeChildren(engine::Transform* container, const engine::GameObject* prefab,
                               int32_t desiredCount,
                               const std::function<void(int32_t, T*)>& refreshAction = {}) {
        if (!engine::Object::IsAlive(container) || EngineExtension::IsNullSafe(prefab) || desiredCount < 0)
            return;
        RequireComponent<T>(prefab);
        const int32_t count = container->childCount();
        if (desiredCount < count) {
            for (int32_t i = count - 1; i >= desiredCount; --i)
                EngineExtension::SafeDestroy(container->GetChild(i)->gameObject());
        } else {
            for (int32_t i = count; i < desiredCount; ++i)
                EngineExtension::SafeClone(prefab, container);
        }
        if (!refreshAction) return;
        for (int32_t i = 0; i < desiredCount && i < container->childCount(); ++i)
            refreshAction(i, container->GetChild(i)->GetComponent<T>());
    }

    // One element drawn uniformly from the shared random generator; a single element is returned without
    // drawing; the default value for an empty list.
    template <typename T>
    static T PickRandom(const std::vector<T>& items) {
        if (items.empty()) return T{};
        if (items.size() == 1) return items.front();
        return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(items.size())))];
    }

    // The first object whose name contains id (ordinal, case-sensitive); null when none does. A missing
    // object among those examined throws NullReferenceException.
    template <typename T>
    static T* FirstObjectNameContains(const std::vector<T*>& items, std::string_view id) {
        for (T* item : items) {
            if (!engine::Object::IsAlive(item)) throw NullReferenceException();
            if (item->name().find(id) != std::string::npos) return item;
        }
        return nullptr;
    }

private:
    template <typename T>
    static void RequireComponent(const engine::GameObject* prefab) {
        if (!EngineExtension::IsNullSafe(prefab->GetComponent<T>())) return;
        throw MissingComponentException("Prefab <" + prefab->name() +
                                        "> does not contains any component of Type <" +
                                        engine::TypeOf<T>().fullName() + ">");
    }
};

}  // namespace Keltonar::Vantrel
