#pragma once

namespace QTX {

// Whether a one-off task has not started, is running or has completed.
class QTXTaskTrackerBase {
public:
    enum class QTXTaskState { None = 0, Running = 1, Completed = 2 };

    virtual ~QTXTaskTrackerBase() = default;

    QTXTaskState state() const { return _state; }
    bool HasStarted() const { return _state != QTXTaskState::None; }
    bool HasCompleted() const { return _state == QTXTaskState::Completed; }

    // Warns and changes nothing when already started.
    void MarkStarted();
    // Back to None from any state; warns when a running task is cut short.
    virtual void Reset();

protected:
    // True when the task may complete now (also from None, with a warning); false, with a warning, when it
    // already has. The state is Completed afterwards either way.
    bool ValidateMarkComplete();

private:
    QTXTaskState _state = QTXTaskState::None;
};

}  // namespace QTX
