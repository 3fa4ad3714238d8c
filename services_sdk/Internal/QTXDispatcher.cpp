/*
 * Keeps one entry per event name and runs its listeners with type-erased arguments. AddListener
 * creates the entry and fixes its parameter count; Dispatch finds it and runs it inside
 * SafeInvoke. The entry works on copies of its lists, so listeners may add or remove others during
 * a run. A flag in each entry refuses a nested dispatch of the same name, while other names can
 * still be dispatched from a listener.
 */
#include "services_sdk/Internal/QTXDispatcher.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Log/Debug.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {
namespace {

void WarnInvalidName(const std::string& eventName) {
    QTXDebug::LogWarning("Invalid eventName: <" + eventName + "> (should not be null or empty)");
}

}  // namespace

// Each Lambda listener gets its own number, so two made from the same code are unequal and only
// copies match.
int64_t QTXDispatcher::Listener::NextAnonymousId() {
    static std::atomic<int64_t> next{1};
    return next++;
}

void QTXDispatcher::Listener::Invoke(const Arguments& args) const {
    // The bound call indexes the arguments without a bounds check, so the count has to match
    // before it runs.
    if (static_cast<int32_t>(args.size()) != _nParams)
        throw std::invalid_argument(
            fmt::format("The listener takes {} arguments but was given {}", _nParams, args.size()));
    _call(args);
}

void QTXDispatcher::EventEntry::Add(const Listener& listener, bool once) {
    // Removing first keeps a listener in at most one list: adding it again moves it to the end and
    // can switch it between persistent and once-only.
    Remove(listener);
    (once ? _callbackOnce : _callbacks).push_back(listener);
}

void QTXDispatcher::EventEntry::Remove(const Listener& listener) {
    std::erase(_callbacks, listener);
    std::erase(_callbackOnce, listener);
}

bool QTXDispatcher::EventEntry::Dispatch(const std::string& eventName, const Arguments& args) {
    if (_dispatching) {
        QTXDebug::LogWarning("Nested dispatching is not supported, eventName: <" + eventName + ">");
        return false;
    }
    const auto count = static_cast<int32_t>(args.size());
    if (count != _nParams) {
        QTXDebug::LogWarning(
            fmt::format("Dispatch <{}> with incorrect number of params, expecting {}, got {}!", eventName,
                        _nParams, count));
        return false;
    }
    // Changes made by a listener leave this copy alone: one removed during the run is still
    // called, and one added to the persistent list waits for the next dispatch.
    const std::vector<Listener> persistent = _callbacks;
    _dispatching = true;
    // Cleared however the run ends, so the name can be dispatched again at once after a failure.
    struct DispatchingFlag {
        bool& flag;
        ~DispatchingFlag() { flag = false; }
    } dispatching{_dispatching};
    for (const auto& listener : persistent)
        listener.Invoke(args);
    // Copied only after the persistent listeners have run, so a once-only listener that one of
    // them adds is called in this same run.
    const std::vector<Listener> once = _callbackOnce;
    for (const auto& listener : once)
        listener.Invoke(args);
    _callbackOnce.clear();
    return true;
}

void QTXDispatcher::AddListener(const std::string& eventName, const Listener& listener, bool once) {
    if (!listener) {
        engine::Debug::LogWarning("Dispatcher.Add() error: d == null");
        return;
    }
    if (eventName.empty()) {
        WarnInvalidName(eventName);
        return;
    }
    const int32_t count = listener.parameterCount();
    // If the first listener takes two parameters, one taking a single parameter is refused later.
    // The count outlasts RemoveListener, which leaves an empty entry behind; erasing the entry is
    // what frees the name for another count.
    auto& entry = _eventMap[eventName];
    if (!entry) {
        entry = std::make_shared<EventEntry>(count);
    } else if (entry->nParams() != count) {
        QTXDebug::LogWarning(fmt::format("AddListener for eventName <{}> expect {} params but got {}",
                                         eventName, entry->nParams(), count));
        return;
    }
    entry->Add(listener, once);
}

void QTXDispatcher::RemoveListener(const std::string& eventName, const Listener& listener) {
    if (!listener) {
        engine::Debug::LogWarning("Dispatcher.Remove() error: d == null");
        return;
    }
    const auto found = _eventMap.find(eventName);
    if (found != _eventMap.end()) found->second->Remove(listener);
}

void QTXDispatcher::ClearListeners(const std::string& eventName) {
    _eventMap.erase(eventName);
}

void QTXDispatcher::ClearAndReset() {
    _eventMap.clear();
}

std::shared_ptr<const QTXDispatcher::EventEntry> QTXDispatcher::Get(const std::string& eventName) const {
    if (eventName.empty()) return nullptr;
    const auto found = _eventMap.find(eventName);
    return found == _eventMap.end() ? nullptr : found->second;
}

void QTXDispatcher::Dispatch(const std::string& eventName, const Arguments& args) {
    if (eventName.empty()) {
        WarnInvalidName(eventName);
        return;
    }
    const auto found = _eventMap.find(eventName);
    // A name without listeners returns silently, before the argument count is checked.
    if (found == _eventMap.end() || !found->second->hasCallback()) return;
    // Held for the run: a listener may clear the name meanwhile.
    const std::shared_ptr<EventEntry> entry = found->second;
    QTXUtils::SafeInvoke([&] { entry->Dispatch(eventName, args); });
}

}  // namespace QTX
