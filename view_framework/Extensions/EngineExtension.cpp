/*
 * Implements component checks by run-time type, hierarchy paths, and destroying and cloning of
 * scene objects. Each helper that takes a raw object pointer and uses it tests it with IsAlive
 * first, so a missing or destroyed object gives false, an empty string, null or no action. The
 * public destroy and clone calls hand over to an Internal variant that takes the application state
 * as arguments.
 */
#include "view_framework/Extensions/EngineExtension.h"

#include "platform/App/Application.h"
#include "platform/Core/World.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/TypeRegistry.h"

namespace Keltonar::Vantrel {

bool EngineExtension::HasComponent(const engine::Component* target, const engine::TypeInfo& type) {
    return engine::Object::IsAlive(target) && HasComponent(target->gameObject(), type);
}

bool EngineExtension::HasComponent(const engine::GameObject* target, const engine::TypeInfo& type) {
    if (!engine::Object::IsAlive(target)) return false;
    for (const auto& component : target->components()) {
        const engine::Component& held = *component;
        // typeid on a reference yields the component's dynamic type, so a derived component also
        // matches a request for its base.
        if (engine::TypeRegistry::TypeOf(typeid(held)).IsAssignableTo(type)) return true;
    }
    return false;
}

std::string EngineExtension::GetHierarchyName(const engine::Transform* t) {
    if (!engine::Object::IsAlive(t)) return {};
    const engine::Transform* parent = t->parent();
    const std::string& name = t->gameObject()->name();
    if (!parent) return name;
    // Recursion climbs to the root and appends names on the way back: C under B under A gives
    // "A/B/C".
    return GetHierarchyName(parent) + "/" + name;
}

std::string EngineExtension::GetHierarchyName(const engine::GameObject* go) {
    return engine::Object::IsAlive(go) ? GetHierarchyName(go->transform()) : std::string();
}

void EngineExtension::SafeDestroy(engine::GameObject* go) {
    if (!engine::Object::IsAlive(go)) return;
    SafeDestroyInternal(go, engine::Application::isPlaying(), engine::Application::isEditor());
}

void EngineExtension::SafeDestroyInternal(engine::GameObject* go, bool isPlaying, bool isEditor) {
    // Checked again because this overload is public and can be called without going through
    // SafeDestroy.
    if (!engine::Object::IsAlive(go)) return;
    // Only isEditor true with isPlaying false falls through to DestroyNow, after which go must not
    // be used.
    if (!isEditor || isPlaying) {
        engine::Object::Destroy(go);
        return;
    }
    engine::World::Instance().DestroyNow(go);
}

engine::GameObject* EngineExtension::SafeClone(const engine::GameObject* prefab, engine::Transform* parent) {
    // The two flags are ignored by SafeCloneInternal, so their values here have no effect.
    return SafeCloneInternal(prefab, parent, false, false);
}

engine::GameObject* EngineExtension::SafeClone(const engine::Prefab& prefab, engine::Transform* parent) {
    if (!prefab) {
        engine::Debug::LogWarning("SafeClone called with a null prefab.");
        return nullptr;
    }
    return engine::Prefabs::Instantiate(prefab, parent);
}

engine::GameObject* EngineExtension::SafeCloneInternal(const engine::GameObject* prefab,
                                                       engine::Transform* parent, bool /*isPlaying*/,
                                                       bool /*isEditor*/) {
    if (!engine::Object::IsAlive(prefab)) {
        engine::Debug::LogWarning("SafeClone called with a null prefab.");
        return nullptr;
    }
    // A fresh build of the template under the parent keeps the template's local placement.
    return engine::Prefabs::Instantiate(prefab, parent);
}

void EngineExtension::MarkAsDirty(const engine::Object* /*target*/) {}

}  // namespace Keltonar::Vantrel
