#pragma once

#include <exception>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"

namespace engine {

class PointerEventData;

// Sends a pointer event to the components of an object that implement its handler interface. Only
// behaviours that are active and enabled (other components: on an active object) receive it; a handler
// that throws is logged and the others still run.
class ExecuteEvents {
public:
    template <typename Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Calls every handler on the object; true when there was one.
    template <typename Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
        if (!Object::IsAlive(target)) return false;
        // References, so handlers may destroy components while the event runs.
        std::vector<Ref<Component>> receivers;
        for (Handler* handler : target->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && CanReceive(*component)) receivers.emplace_back(component);
        }
        for (const auto& receiver : receivers) {
            auto* handler = receiver ? dynamic_cast<Handler*>(receiver.get()) : nullptr;
            if (!handler) continue;
            try {
                (handler->*method)(data);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        return !receivers.empty();
    }

    // Sends the event to the first of the object and its parents that handles it; returns that object.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* target, PointerEventData& data, Method<Handler> method) {
        GameObject* handlerObject = GetEventHandler<Handler>(target);
        if (handlerObject) Execute<Handler>(handlerObject, data, method);
        return handlerObject;
    }

    // The first of the object and its parents with a component that would receive the event.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        if (!Object::IsAlive(target)) return nullptr;
        for (Transform* t = target->transform(); t; t = t->parent()) {
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    template <typename Handler>
    static bool CanHandle(const GameObject* target) {
        for (Handler* handler : target->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && CanReceive(*component)) return true;
        }
        return false;
    }

private:
    static bool CanReceive(const Component& component) {
        if (component.destroyed()) return false;
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
            return behaviour->isActiveAndEnabled();
        return component.gameObject()->activeInHierarchy();
    }
};

}  // namespace engine
