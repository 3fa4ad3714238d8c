/*
 * Forwards each bus call on an event source to the dispatcher that belongs to it. Fetch turns the
 * interface pointer into an engine object and gets or makes its dispatcher, then the call goes on
 * by string name or by type. Both routes end in the same dispatcher, so a listener added by type
 * is also found under that type's short name.
 */
#include "view_framework/EventBus/IEventSourceExtension.h"

#include <memory>

#include "view_framework/EventBus/KEventDispatcher.h"

namespace Keltonar::Vantrel {
namespace {

// Holds the dispatcher for the length of one call, so a listener that destroys the source cannot free it.
std::shared_ptr<KEventDispatcher> Fetch(IEventSource* source) {
    // IEventSource is not an engine::Object, so the cast goes across to the object's other base at
    // run time. It gives null when the source is no engine object, and GetOrCreate then returns
    // null, which each caller tests.
    return KEventDispatcher::GetOrCreate(dynamic_cast<engine::Object*>(source));
}

}  // namespace

void IEventSourceExtension::AddListener(IEventSource* source, const std::string& name,
                                        KEventListener callback) {
    if (auto dispatcher = Fetch(source)) dispatcher->AddEventListener(name, std::move(callback));
}

void IEventSourceExtension::RemoveListener(IEventSource* source, const std::string& name,
                                           const KEventListener& callback) {
    if (auto dispatcher = Fetch(source)) dispatcher->RemoveEventListener(name, callback);
}

void IEventSourceExtension::RemoveListener(IEventSource* source, const std::string& name) {
    if (auto dispatcher = Fetch(source)) dispatcher->RemoveEventListener(name);
}

bool IEventSourceExtension::HasListener(IEventSource* source, const std::string& name) {
    const auto dispatcher = Fetch(source);
    // The pointer is tested first, so a missing source gives false instead of a call through null.
    return dispatcher && dispatcher->HasEventListener(name);
}

void IEventSourceExtension::Dispatch(IEventSource* source, const std::string& name) {
    if (auto dispatcher = Fetch(source)) dispatcher->DispatchEvent(name);
}

void IEventSourceExtension::ClearAllListeners(IEventSource* source) {
    // Empties the dispatcher but leaves it registered, so later calls on the source get the same
    // one.
    if (auto dispatcher = Fetch(source)) dispatcher->RemoveAllListeners();
}

void IEventSourceExtension::AddListener(IEventSource* source, const std::type_info& type,
                                        KEventListener callback) {
    if (auto dispatcher = Fetch(source)) dispatcher->AddListener(type, std::move(callback));
}

void IEventSourceExtension::RemoveListener(IEventSource* source, const std::type_info& type,
                                           const KEventListener& callback) {
    if (auto dispatcher = Fetch(source)) dispatcher->RemoveListener(type, callback);
}

bool IEventSourceExtension::HasListener(IEventSource* source, const std::type_info& type) {
    const auto dispatcher = Fetch(source);
    return dispatcher && dispatcher->HasListener(type);
}

void IEventSourceExtension::DispatchTyped(IEventSource* source, const std::type_info& type,
                                          engine::Payload data) {
    if (auto dispatcher = Fetch(source)) dispatcher->Dispatch(type, std::move(data));
}

void IEventSourceExtension::DispatchPayload(IEventSource* source, const std::string& name,
                                            engine::Payload payload) {
    if (auto dispatcher = Fetch(source)) dispatcher->DispatchEvent(name, std::move(payload));
}

}  // namespace Keltonar::Vantrel
