#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Reflection/InvalidCastException.h"
#include "tile_mesh/Widget2D/Size2D.h"

namespace TileMesh {

// Reads and writes the layout size of one kind of component. The registry maps component types to their
// handlers; a component of a type derived from a registered one takes the first such handler in
// registration order. Widgets, UI rectangles, sprite renderers and box colliders are registered on first use.
// Main thread only.
class WidgetHandler {
public:
    using Getter = std::function<engine::Vector2(engine::Component&)>;
    using Setter = std::function<void(engine::Component&, engine::Vector2)>;

    WidgetHandler(Getter getter, Setter setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}

    engine::Vector2 GetSize(engine::Component& component) const { return _getter(component); }
    void SetSize(engine::Component& component, engine::Vector2 size) const { _setter(component, size); }

    // Registers or replaces the handler of T. The wrappers throw engine::InvalidCastException for a
    // component that is not a T.
    template <typename T>
    static void RegisterHandler(std::function<engine::Vector2(T&)> getter,
                                std::function<void(T&, engine::Vector2)> setter) {
        auto cast = [](engine::Component& component) -> T& {
            auto* typed = dynamic_cast<T*>(&component);
            if (!typed)
                throw engine::InvalidCastException::Between(engine::TypeNameOf(typeid(component)),
                                                            engine::TypeName<T>());
            return *typed;
        };
        auto handler = std::make_shared<WidgetHandler>(
            [getter = std::move(getter), cast](engine::Component& c) { return getter(cast(c)); },
            [setter = std::move(setter), cast](engine::Component& c, engine::Vector2 size) {
                setter(cast(c), size);
            });
        Register(
            typeid(T), [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            std::move(handler));
    }

    // By type alone only a registered type, or one already resolved through a component, is known.
    static const WidgetHandler* GetHandler(const std::type_info& type);
    // Also resolves derived types, and caches the answer under the component's type.
    static const WidgetHandler* GetHandler(const engine::Component& component);
    static bool IsSupported(const std::type_info& type);
    static bool IsSupported(const engine::Component* component);

    // (0, 0) without a component or a handler.
    static engine::Vector2 GetComponentSize(engine::Component* component);
    static void SetComponentSize(engine::Component* component, engine::Vector2 size);
    // Box colliders are sized about the pivot, on the z axis with useZ; others through their handler.
    static void SetComponentSize(engine::Component* component, engine::Vector2 size, bool useZ,
                                 engine::Vector2 pivot);
    static void SetSize(const std::vector<engine::Ref<engine::Component>>& components, engine::Vector2 size);
    static void SetSize(const std::vector<engine::Ref<engine::Component>>& components, const Size2D& size);

private:
    using Matcher = bool (*)(const engine::Component&);

    static void Register(const std::type_info& type, Matcher matches, std::shared_ptr<WidgetHandler> handler);

    Getter _getter;
    Setter _setter;
};

}  // namespace TileMesh
