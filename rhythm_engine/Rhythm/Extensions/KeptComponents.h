#pragma once

#include <algorithm>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/CachedCast.h"

namespace Rhythm {

// An object's components that are (or implement) T, in component order, as GameObject::GetComponents
// gives them. They are found once and looked for again only when the object's components are no longer
// the ones seen, so a pooled object asked at each of its trips casts nothing.
template <typename T>
class KeptComponents {
public:
    const std::vector<T*>& Of(const engine::GameObject& object) {
        const auto& components = object.components();
        // A component added or removed since, or one destroyed (its reference reads empty), is a change.
        const bool unchanged = std::equal(_seen.begin(), _seen.end(), components.begin(), components.end(),
                                          [](const engine::Ref<engine::Component>& seen, const auto& now) {
                                              return seen.get() == now.get();
                                          });
        if (unchanged) return _found;
        _seen.clear();
        _found.clear();
        _seen.reserve(components.size());
        for (const auto& component : components) {
            _seen.emplace_back(component.get());
            if (auto* match = engine::CachedCast<T>(component.get())) _found.push_back(match);
        }
        return _found;
    }

private:
    std::vector<engine::Ref<engine::Component>> _seen;
    std::vector<T*> _found;
};

}  // namespace Rhythm
