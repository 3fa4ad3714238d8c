#pragma once

#include <functional>
#include <memory>
#include <queue>

namespace QTX {

// Runs actions one after another: each gets a done callback, and the next starts inside that call.
// On-complete runs each time the queue is found empty.
class ActionQueue {
public:
    using Done = std::function<void()>;
    using Action = std::function<void(Done done)>;

    bool isProcessing = false;
    std::function<void()> onComplete;
    std::queue<Action> queue;

    explicit ActionQueue(std::function<void()> onCompleteCallback);
    ~ActionQueue();
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Refused with an SDK warning while processing; missing actions are skipped.
    template <typename... Actions>
    void EnqueueAction(Actions&&... actions) {
        if (RefuseWhileProcessing()) return;
        (Append(Action(std::forward<Actions>(actions))), ...);
    }
    void StartQueue();
    void ProcessQueue();
    void ActionCompleted();

private:
    bool RefuseWhileProcessing() const;
    void Append(Action action);

    // Done callbacks hold it weakly: one that arrives after the queue is gone does nothing.
    std::shared_ptr<ActionQueue*> _self;
};

}  // namespace QTX
