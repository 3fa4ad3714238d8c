/*
 * Sends string-keyed calls to one process-wide dispatcher, and looks up the dispatchers of single
 * sources.
 */
#include "view_framework/EventBus/KEventBus.h"

namespace Keltonar::Vantrel {

// Made through make_shared, so that weak_from_this works in DispatchEvent. It has no source, so
// its listeners get an empty sender.
KEventDispatcher& KEventBus::global() {
    static const std::shared_ptr<KEventDispatcher> instance = std::make_shared<KEventDispatcher>();
    return *instance;
}

void KEventBus::AddListener(const std::string& name, KEventListener handler) {
    global().AddEventListener(name, std::move(handler));
}

void KEventBus::RemoveListener(const std::string& name, const KEventListener& handler) {
    global().RemoveEventListener(name, handler);
}

void KEventBus::RemoveListener(const std::string& name) {
    global().RemoveEventListener(name);
}

bool KEventBus::HasListener(const std::string& name) {
    return global().HasEventListener(name);
}

void KEventBus::Dispatch(const std::string& name) {
    global().DispatchEvent(name);
}

bool KEventBus::DispatchEvent(const std::string& name, engine::Payload payload) {
    global().DispatchEvent(name, std::move(payload));
    return true;
}

void KEventBus::ClearAllListeners() {
    global().RemoveAllListeners();
}

// Without autoNew, a source that has no dispatcher yet gives null, and the map of sources stays
// unchanged.
std::shared_ptr<KEventDispatcher> KEventBus::Find(engine::Object* source, bool autoNew) {
    return autoNew ? KEventDispatcher::GetOrCreate(source) : KEventDispatcher::Get(source);
}

}  // namespace Keltonar::Vantrel
