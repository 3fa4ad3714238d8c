#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Events/Delegate.h"
#include "services_sdk/Internal/QTXTaskTrackerBase.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

// A task tracker that also holds the callbacks waiting for completion, each at most once. QTXTaskTracker<>
// calls them without an argument; QTXTaskTracker<T> with the task's result. Main thread only.
template <typename T = void>
class QTXTaskTracker : public QTXTaskTrackerBase {
public:
    T Result{};

    // Called at once with the result when the task has completed; else subscribed (replacing an equal one).
    void RegisterOnCompleteCallback(const engine::Delegate<T>& onComplete) {
        if (!onComplete) return;
        if (HasCompleted()) {
            onComplete(Result);
            return;
        }
        std::erase(_callback, onComplete);
        _callback.push_back(onComplete);
    }

    // Stores the result and calls the subscribers once (guarded: a failure is logged and ends the calls).
    void MarkCompleted(T result) {
        if (!ValidateMarkComplete()) return;
        Result = std::move(result);
        const auto subscribers = std::exchange(_callback, {});
        QTXUtils::SafeInvoke(subscribers, Result);
    }

    // Drops the subscribers; the result keeps its value.
    void Reset() override {
        QTXTaskTrackerBase::Reset();
        _callback.clear();
    }

private:
    std::vector<engine::Delegate<T>> _callback;
};

template <>
class QTXTaskTracker<void> : public QTXTaskTrackerBase {
public:
    void RegisterOnCompleteCallback(const engine::Delegate<>& onComplete) {
        if (!onComplete) return;
        if (HasCompleted()) {
            onComplete();
            return;
        }
        std::erase(_callback, onComplete);
        _callback.push_back(onComplete);
    }

    void MarkCompleted() {
        if (!ValidateMarkComplete()) return;
        const auto subscribers = std::exchange(_callback, {});
        QTXUtils::SafeInvoke(subscribers);
    }

    void Reset() override {
        QTXTaskTrackerBase::Reset();
        _callback.clear();
    }

private:
    std::vector<engine::Delegate<>> _callback;
};

}  // namespace QTX
