#include "platform/Async/TaskScheduler.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

using WaitList = std::vector<std::shared_ptr<detail::WaitNode>>;

struct SchedulerState {
    bool installed = false;
    bool shuttingDown = false;
    // While a tick walks a list by position, nothing else may remove from it.
    bool ticking = false;
    WaitList update;
    WaitList endOfFrame;
    std::atomic<std::thread::id> mainThread{};
};

SchedulerState& state() {
    static SchedulerState instance;
    return instance;
}

WaitList& waits(LoopPhase phase) {
    return phase == LoopPhase::EndOfFrame ? state().endOfFrame : state().update;
}

void Prune(WaitList& list) {
    std::erase_if(list, [](const auto& node) { return node->done(); });
}

}  // namespace

void TaskScheduler::Install() {
    auto& scheduler = state();
    scheduler.mainThread.store(std::this_thread::get_id());
    scheduler.installed = true;
    PlayerLoop::AppendStep(LoopPhase::Update, std::string(kUpdateMarker), [] { Tick(LoopPhase::Update); });
    PlayerLoop::AppendStep(LoopPhase::EndOfFrame, std::string(kEndOfFrameMarker),
                           [] { Tick(LoopPhase::EndOfFrame); });
}

void TaskScheduler::Shutdown() {
    auto& scheduler = state();
    if (!scheduler.installed) return;
    scheduler.shuttingDown = true;
    // Unwinding chains may start new waits; those are refused, but loop until nothing is left anyway.
    while (!scheduler.update.empty() || !scheduler.endOfFrame.empty()) {
        WaitList pending = std::exchange(scheduler.update, {});
        for (auto& node : std::exchange(scheduler.endOfFrame, {}))
            pending.push_back(std::move(node));
        for (const auto& node : pending) {
            if (node->done()) continue;
            node->_canceled = true;
            Resume(*node);
        }
    }
    PlayerLoop::RemoveStep(LoopPhase::Update, kUpdateMarker);
    PlayerLoop::RemoveStep(LoopPhase::EndOfFrame, kEndOfFrameMarker);
    scheduler.installed = false;
    scheduler.shuttingDown = false;
}

bool TaskScheduler::isInstalled() {
    return state().installed;
}

bool TaskScheduler::isMainThread() {
    return state().mainThread.load() == std::this_thread::get_id();
}

int TaskScheduler::pendingWaitCount() {
    const auto& scheduler = state();
    const auto pending = [](const WaitList& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& node) { return !node->done(); });
    };
    return static_cast<int>(pending(scheduler.update) + pending(scheduler.endOfFrame));
}

void TaskScheduler::ResumeCanceled() {
    for (const LoopPhase phase : {LoopPhase::Update, LoopPhase::EndOfFrame}) {
        const WaitList snapshot = waits(phase);
        for (const auto& node : snapshot) {
            if (node->done() || !node->IsCancellationRequested()) continue;
            node->_canceled = true;
            Resume(*node);
        }
        if (!state().ticking) Prune(waits(phase));
    }
}

bool TaskScheduler::Suspend(std::shared_ptr<detail::WaitNode> node, std::coroutine_handle<> handle) {
    auto& scheduler = state();
    if (!scheduler.installed || scheduler.shuttingDown || !isMainThread()) {
        if (!scheduler.installed)
            Debug::LogWarning(
                "[TaskScheduler] A wait started while the scheduler is not installed; it ends as cancelled");
        else if (!isMainThread())
            Debug::LogError("[TaskScheduler] A wait started off the main thread; it ends as cancelled");
        node->_canceled = true;
        return false;
    }
    node->_handle = handle;
    waits(node->phase()).push_back(std::move(node));
    return true;
}

void TaskScheduler::ResumeNow(detail::WaitNode& node) {
    if (!node.done() && node._handle) Resume(node);
}

void TaskScheduler::Tick(LoopPhase phase) {
    auto& scheduler = state();
    // The list object stays put; only its storage may move while resumed code appends to it.
    WaitList& list = waits(phase);
    scheduler.ticking = true;
    // The waits there when the tick starts: resumed code appends new ones, which wait for the next tick.
    // Walked by position rather than over a copy, so that a frame allocates nothing.
    const std::size_t count = list.size();
    // A wait is held by the list until the prune below, so it is only held here across its resumption,
    // which may start others and move the list.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        detail::WaitNode* node = list[i].get();
        if (node->done()) continue;
        bool finished = false;
        if (node->IsCancellationRequested()) {
            node->_canceled = true;
            finished = true;
        } else {
            try {
                finished = node->Poll();
            } catch (...) {
                node->_error = std::current_exception();
                finished = true;
            }
        }
        if (!finished) continue;
        const std::shared_ptr<detail::WaitNode> held = list[i];
        Resume(*held);
    }
    scheduler.ticking = false;
    Prune(list);
}

void TaskScheduler::Resume(detail::WaitNode& node) {
    node._done = true;
    std::exchange(node._handle, {}).resume();
}

}  // namespace engine
