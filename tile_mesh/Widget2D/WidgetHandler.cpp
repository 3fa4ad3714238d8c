/*
 * Maps component types to size getters and setters in one process-wide registry and routes layout
 * size reads and writes through it. A lookup by component first makes sure the defaults are
 * registered, then tries the exact type, the set of known misses and finally the registered types
 * in order, caching a hit under the component's own type. Each registration drops what earlier
 * lookups had derived, so the caches never outlive the list they came from. The list overloads go
 * component by component, and the overload with a pivot handles box colliders itself.
 */
#include "tile_mesh/Widget2D/WidgetHandler.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/UI/RectTransform.h"
#include "tile_mesh/Widget2D/ScalerExtension.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace TileMesh {
namespace {

struct Registered {
    std::type_index type;
    bool (*matches)(const engine::Component&);
    std::shared_ptr<WidgetHandler> handler;
};

struct Registry {
    // In registration order, for the derived-type search.
    std::vector<Registered> registered;
    // Holds the registered types and also the derived types resolved by earlier lookups. Register
    // tells the two apart by searching the registered list.
    std::unordered_map<std::type_index, std::shared_ptr<WidgetHandler>> handlers;
    std::unordered_set<std::type_index> unsupported;
    bool defaultsDone = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Registration works on TheRegistry and not on Handlers, so adding the defaults cannot call back
// into this function. Other types registered before the first lookup come ahead of these four in
// the derived-type search.
void RegisterDefaults() {
    Registry& registry = TheRegistry();
    if (registry.defaultsDone) return;
    registry.defaultsDone = true;
    WidgetHandler::RegisterHandler<Widget2D>([](Widget2D& w) { return w.size(); },
                                             [](Widget2D& w, engine::Vector2 size) { w.setSize(size); });
    WidgetHandler::RegisterHandler<engine::RectTransform>(
        [](engine::RectTransform& r) { return r.sizeDelta(); },
        [](engine::RectTransform& r, engine::Vector2 size) { ScalerExtension::SetSize(&r, size); });
    WidgetHandler::RegisterHandler<engine::SpriteRenderer>(
        [](engine::SpriteRenderer& r) { return r.size(); },
        [](engine::SpriteRenderer& r, engine::Vector2 size) { ScalerExtension::SetSize(&r, size, true); });
    WidgetHandler::RegisterHandler<engine::BoxCollider>(
        [](engine::BoxCollider& c) {
            // The collider stores an unscaled size, so the local scale is multiplied in: size 2
            // with scale 3 reads as 6. The scale of parents is left out.
            const engine::Vector3 scale = c.transform()->localScale();
            return engine::Vector2(c.size.x * scale.x, c.size.y * scale.y);
        },
        // Pivot (0, 0) leaves the centre where it is.
        [](engine::BoxCollider& c, engine::Vector2 size) {
            ScalerExtension::SetSize(&c, size, {0, 0});
        });
}

Registry& Handlers() {
    RegisterDefaults();
    return TheRegistry();
}

}  // namespace

void WidgetHandler::Register(const std::type_info& type, Matcher matches,
                             std::shared_ptr<WidgetHandler> handler) {
    Registry& registry = TheRegistry();
    // Types resolved by derivation may resolve differently now.
    for (auto it = registry.handlers.begin(); it != registry.handlers.end();) {
        const bool isRegistered = std::any_of(registry.registered.begin(), registry.registered.end(),
                                              [&](const Registered& r) { return r.type == it->first; });
        // erase hands back the next valid iterator, so the loop can go on after a removal.
        it = isRegistered ? std::next(it) : registry.handlers.erase(it);
    }
    registry.unsupported.clear();
    // Copied, because the same pointer is moved into the list further down.
    registry.handlers[type] = handler;
    const auto existing = std::find_if(registry.registered.begin(), registry.registered.end(),
                                       [&](const Registered& r) { return r.type == std::type_index(type); });
    if (existing != registry.registered.end()) {
        // Replacing in place keeps the type's position, and so which handler wins for a component
        // that matches several entries.
        existing->handler = std::move(handler);
        return;
    }
    registry.registered.push_back({type, matches, std::move(handler)});
}

// The pointer is borrowed from the registry. Registering the type again can destroy the handler,
// so callers should not hold on to it.
const WidgetHandler* WidgetHandler::GetHandler(const std::type_info& type) {
    const Registry& registry = Handlers();
    const auto found = registry.handlers.find(type);
    return found == registry.handlers.end() ? nullptr : found->second.get();
}

const WidgetHandler* WidgetHandler::GetHandler(const engine::Component& component) {
    Registry& registry = Handlers();
    const std::type_index type(typeid(component));
    if (const auto found = registry.handlers.find(type); found != registry.handlers.end())
        return found->second.get();
    if (registry.unsupported.count(type)) return nullptr;
    for (const Registered& entry : registry.registered) {
        if (!entry.matches(component)) continue;
        // From now on this type is found directly, also by the overload that has no component to
        // test.
        registry.handlers[type] = entry.handler;
        return entry.handler.get();
    }
    return nullptr;
}

bool WidgetHandler::IsSupported(const std::type_info& type) {
    return GetHandler(type) != nullptr;
}

bool WidgetHandler::IsSupported(const engine::Component* component) {
    if (!component) return false;
    if (GetHandler(*component)) return true;
    // Remembers the miss so that later lookups skip the scan until the next registration.
    // GetHandler reads this set but does not add to it.
    Handlers().unsupported.insert(typeid(*component));
    return false;
}

engine::Vector2 WidgetHandler::GetComponentSize(engine::Component* component) {
    if (!engine::Object::IsAlive(component)) return {0, 0};
    const WidgetHandler* handler = GetHandler(*component);
    return handler ? handler->GetSize(*component) : engine::Vector2(0, 0);
}

void WidgetHandler::SetComponentSize(engine::Component* component, engine::Vector2 size) {
    if (!engine::Object::IsAlive(component)) return;
    if (const WidgetHandler* handler = GetHandler(*component)) handler->SetSize(*component, size);
}

void WidgetHandler::SetComponentSize(engine::Component* component, engine::Vector2 size, bool useZ,
                                     engine::Vector2 pivot) {
    if (!engine::Object::IsAlive(component)) return;
    // Handlers take neither pivot nor useZ, so colliders are sized here directly. A replaced
    // BoxCollider handler therefore has no effect on this overload.
    if (auto* collider = dynamic_cast<engine::BoxCollider*>(component)) {
        ScalerExtension::SetSize(collider, size, useZ, pivot);
        return;
    }
    SetComponentSize(component, size);
}

void WidgetHandler::SetSize(const std::vector<engine::Ref<engine::Component>>& components,
                            engine::Vector2 size) {
    for (const auto& component : components)
        SetComponentSize(component.get(), size);
}

void WidgetHandler::SetSize(const std::vector<engine::Ref<engine::Component>>& components,
                            const Size2D& size) {
    for (const auto& component : components)
        SetComponentSize(component.get(), size.size(), size.useZ, size.pivot);
}

}  // namespace TileMesh
