/*
 * Sends a named event to one of two destinations. Both public entry points meet in Dispatch, which
 * checks the name, then uses the global bus when eventSource yields no object and that object's
 * own dispatcher otherwise.
 */
#include "view_framework/UI/Binding/KEventBindingBase.h"

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Format.h"
#include "view_framework/EventBus/KEventBus.h"

namespace Keltonar::Vantrel {

void KEventBindingBase::Awake() {
    if (eventName.empty()) engine::Debug::LogWarning("Event name is empty for " + gameObject()->name());
}

// Checked again on every dispatch, since Awake only warns and the public name may change later.
bool KEventBindingBase::CanDispatch() const {
    if (!eventName.empty()) return true;
    engine::Debug::LogWarning("Cannot dispatch event with empty name from " + gameObject()->name());
    return false;
}

void KEventBindingBase::DispatchEvent() {
    Dispatch(engine::Payload(), false);
}

void KEventBindingBase::Dispatch(engine::Payload payload, bool withValue) {
    if (!CanDispatch()) return;
    engine::Object* source = eventSource.get();
    if (!source) {
        // The payload is formatted before it is moved into the dispatch; afterwards its content
        // could no longer be relied on.
        if (debug)
            engine::Debug::Log(withValue ? engine::Format::String("EventBus.Dispatch({0}, {1})", eventName,
                                                                  payload.ToString())
                                         : "EventBus.Dispatch(" + eventName + ")");
        KEventBus::DispatchEvent(eventName, std::move(payload));
        return;
    }
    // For a source named Shop, event Open and value 3, the line reads <Shop>.Dispatch(Open, 3).
    if (debug)
        engine::Debug::Log(withValue ? engine::Format::String("<{0}>.Dispatch({1}, {2})", source->name(),
                                                              eventName, payload.ToString())
                                     : "<" + source->name() + ">.Dispatch(" + eventName + ")");
    // When no dispatcher comes back, the event is dropped silently.
    if (auto dispatcher = KEventBus::GetLegacy(source, true))
        dispatcher->DispatchEvent(eventName, std::move(payload));
}

}  // namespace Keltonar::Vantrel
