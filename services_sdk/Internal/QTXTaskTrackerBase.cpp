/*
 * Moves a one-off task through None, Running and Completed, and answers an unexpected step with a
 * logged warning instead of an error.
 */
#include "services_sdk/Internal/QTXTaskTrackerBase.h"

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

void QTXTaskTrackerBase::MarkStarted() {
    if (HasStarted()) {
        QTXDebug::LogWarning("[QTXTaskTracker] Task already started");
        return;
    }
    _state = QTXTaskState::Running;
}

void QTXTaskTrackerBase::Reset() {
    if (_state == QTXTaskState::Running)
        QTXDebug::LogWarning("[QTXTaskTracker] Task stop abruptly because of Reset()");
    _state = QTXTaskState::None;
}

bool QTXTaskTrackerBase::ValidateMarkComplete() {
    if (_state == QTXTaskState::Completed) {
        QTXDebug::LogWarning("[QTXTaskTracker] Task already completed");
        return false;
    }
    // Completing without a start is accepted, so subscribers are still called; only a second
    // completion is refused, which keeps them from being called twice.
    if (_state == QTXTaskState::None)
        QTXDebug::LogWarning("[QTXTaskTracker] Task not yet started or been reset?");
    _state = QTXTaskState::Completed;
    return true;
}

}  // namespace QTX
