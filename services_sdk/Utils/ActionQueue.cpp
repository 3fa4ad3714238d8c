#include "services_sdk/Utils/ActionQueue.h"

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

ActionQueue::ActionQueue(std::function<void()> onCompleteCallback)
    : onComplete(std::move(onCompleteCallback)), _self(std::make_shared<ActionQueue*>(this)) {}

ActionQueue::~ActionQueue() = default;

bool ActionQueue::RefuseWhileProcessing() const {
    if (!isProcessing) return false;
    QTXDebug::LogWarning("queue is processing!");
    return true;
}

void ActionQueue::Append(Action action) {
    if (action) queue.push(std::move(action));
}

void ActionQueue::StartQueue() {
    ProcessQueue();
}

void ActionQueue::ProcessQueue() {
    if (isProcessing) return;
    while (!queue.empty()) {
        Action action = std::move(queue.front());
        queue.pop();
        if (!action) continue;
        isProcessing = true;
        // One-shot: a second call of the same done callback does not start a further action.
        auto used = std::make_shared<bool>(false);
        action([self = std::weak_ptr<ActionQueue*>(_self), used] {
            const auto queue = self.lock();
            if (!queue || *used) return;
            *used = true;
            (*queue)->ActionCompleted();
        });
        return;
    }
    if (onComplete) onComplete();
}

void ActionQueue::ActionCompleted() {
    isProcessing = false;
    ProcessQueue();
}

}  // namespace QTX
