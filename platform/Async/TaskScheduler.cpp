#include "platform/Async/TaskScheduler.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"

namespace engine {
namespace {

using detail::WaitNode;
using Kind = detail::WaitSchedule::Kind;
using WaitList = std::vector<std::shared_ptr<WaitNode>>;

constexpr uint64_t kNoWait = std::numeric_limits<uint64_t>::max();
// Clock readings are sums of frame times, exact for steps of a frame clock, but a queue key (start plus
// seconds) may round: waits this close to due are tested exactly and queued again when not.
constexpr double kKeySlack = 1e-9;

// A queued wait: the frame or clock reading it is due at, then its place in the start order.
struct DueEntry {
    double at;
    uint64_t sequence;
    bool operator>(const DueEntry& other) const {
        return at != other.at ? at > other.at : sequence > other.sequence;
    }
};
using DueQueue = std::priority_queue<DueEntry, std::vector<DueEntry>, std::greater<>>;
using SequenceQueue = std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<>>;

struct SchedulerState {
    bool installed = false;
    bool shuttingDown = false;
    // While a tick walks its lists by position, nothing else may remove from them.
    bool ticking = false;
    uint64_t nextSequence = 1;
    // Waits tested every tick of their phase, in start order.
    WaitList update;
    WaitList endOfFrame;
    // Frame and clock waits in start order, found by sequence; ended ones go once they are half the list.
    WaitList scheduled;
    std::size_t scheduledDone = 0;
    DueQueue frames;
    DueQueue gameTime;
    DueQueue unscaledTime;
    // The Update tick's clocks, and the frame whose tick advanced them last.
    double gameClock = 0;
    double unscaledClock = 0;
    int advancedFrame = -1;
    // Clock waits started before their frame's Update tick: it reads where they count from.
    std::vector<uint64_t> fresh;
    // Scheduled waits whose token was cancelled, told from whichever thread cancelled it.
    std::mutex canceledMutex;
    std::vector<uint64_t> canceledInbox;
    std::atomic<bool> hasCanceled{false};
    // Per tick, kept for their storage: the due waits in start order, the cancelled ones still ahead of
    // the tick, those it has passed or that started after it began (for the next tick), and scratch.
    WaitList due;
    SequenceQueue canceledAhead;
    std::vector<uint64_t> canceledLater;
    std::vector<uint64_t> taken;
    std::vector<DueEntry> notYetDue;
    std::atomic<std::thread::id> mainThread{};
};

SchedulerState& state() {
    static SchedulerState instance;
    return instance;
}

WaitList& polled(LoopPhase phase) {
    return phase == LoopPhase::EndOfFrame ? state().endOfFrame : state().update;
}

bool IsScheduled(const WaitNode& node) {
    return node.phase() == LoopPhase::Update && node.schedule().kind != Kind::EveryTick;
}

double& ClockOf(Kind kind) {
    return kind == Kind::GameTime ? state().gameClock : state().unscaledClock;
}

// A scheduled wait by its sequence; null once it has been pruned.
const std::shared_ptr<WaitNode>* FindScheduled(uint64_t sequence) {
    const WaitList& list = state().scheduled;
    const auto found =
        std::lower_bound(list.begin(), list.end(), sequence,
                         [](const auto& node, uint64_t value) { return node->sequence() < value; });
    return found != list.end() && (*found)->sequence() == sequence ? &*found : nullptr;
}

void Prune(WaitList& list) {
    std::erase_if(list, [](const auto& node) { return node->done(); });
}

// Ended scheduled waits are dropped once they are half the list, so a tick's prune is seldom a full pass.
void PruneScheduled() {
    auto& scheduler = state();
    if (scheduler.scheduledDone * 2 <= scheduler.scheduled.size()) return;
    Prune(scheduler.scheduled);
    scheduler.scheduledDone = 0;
}

// The pending waits of two lists that are each in start order, merged in start order.
WaitList PendingInStartOrder(const WaitList& first, const WaitList& second) {
    WaitList merged;
    auto a = first.begin(), b = second.begin();
    while (a != first.end() || b != second.end()) {
        const bool takeFirst = b == second.end() || (a != first.end() && (*a)->sequence() < (*b)->sequence());
        const auto& node = takeFirst ? *a++ : *b++;
        if (!node->done()) merged.push_back(node);
    }
    return merged;
}

void NoteCanceled(uint64_t sequence) {
    auto& scheduler = state();
    const std::lock_guard lock(scheduler.canceledMutex);
    scheduler.canceledInbox.push_back(sequence);
    scheduler.hasCanceled.store(true, std::memory_order_release);
}

// Cancellations told since the last call: those the tick can still reach in start order, the rest later.
void TakeCanceled(uint64_t reached, uint64_t boundary) {
    auto& scheduler = state();
    if (!scheduler.hasCanceled.load(std::memory_order_acquire)) return;
    {
        const std::lock_guard lock(scheduler.canceledMutex);
        std::swap(scheduler.taken, scheduler.canceledInbox);
        scheduler.hasCanceled.store(false, std::memory_order_relaxed);
    }
    for (const uint64_t sequence : scheduler.taken) {
        if (sequence > reached && sequence < boundary)
            scheduler.canceledAhead.push(sequence);
        else
            scheduler.canceledLater.push_back(sequence);
    }
    scheduler.taken.clear();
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
    while (!scheduler.update.empty() || !scheduler.scheduled.empty() || !scheduler.endOfFrame.empty()) {
        WaitList pending =
            PendingInStartOrder(std::exchange(scheduler.update, {}), std::exchange(scheduler.scheduled, {}));
        for (auto& node : std::exchange(scheduler.endOfFrame, {}))
            pending.push_back(std::move(node));
        for (const auto& node : pending) {
            if (node->done()) continue;
            node->_canceled = true;
            Resume(*node);
        }
    }
    scheduler.scheduledDone = 0;
    scheduler.gameClock = scheduler.unscaledClock = 0;
    scheduler.advancedFrame = -1;
    scheduler.frames = {};
    scheduler.gameTime = {};
    scheduler.unscaledTime = {};
    scheduler.fresh.clear();
    scheduler.canceledAhead = {};
    scheduler.canceledLater.clear();
    {
        const std::lock_guard lock(scheduler.canceledMutex);
        scheduler.canceledInbox.clear();
        scheduler.hasCanceled.store(false);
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
    return static_cast<int>(pending(scheduler.update) + pending(scheduler.scheduled) +
                            pending(scheduler.endOfFrame));
}

void TaskScheduler::ResumeCanceled() {
    auto& scheduler = state();
    for (const LoopPhase phase : {LoopPhase::Update, LoopPhase::EndOfFrame}) {
        static const WaitList none;
        const WaitList snapshot =
            PendingInStartOrder(polled(phase), phase == LoopPhase::Update ? scheduler.scheduled : none);
        for (const auto& node : snapshot) {
            if (node->done() || !node->IsCancellationRequested()) continue;
            node->_canceled = true;
            Resume(*node);
        }
        if (scheduler.ticking) continue;
        Prune(polled(phase));
        if (phase == LoopPhase::Update) PruneScheduled();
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
    node->_sequence = scheduler.nextSequence++;
    node->_startFrame = Time::frameCount();
    if (!IsScheduled(*node)) {
        polled(node->phase()).push_back(std::move(node));
        return true;
    }
    WaitNode& wait = *node;
    scheduler.scheduled.push_back(std::move(node));
    Watch(wait);
    if (wait.schedule().kind == Kind::Frame)
        scheduler.frames.push({static_cast<double>(wait.schedule().frame), wait._sequence});
    else if (scheduler.advancedFrame == wait._startFrame)
        Schedule(wait, ClockOf(wait.schedule().kind));
    else
        scheduler.fresh.push_back(wait._sequence);
    return true;
}

void TaskScheduler::ResumeNow(detail::WaitNode& node) {
    if (!node.done() && node._handle) Resume(node);
}

void TaskScheduler::Watch(detail::WaitNode& node) {
    const uint64_t sequence = node._sequence;
    const auto note = [sequence] { NoteCanceled(sequence); };
    if (node._token.CanBeCanceled()) node._watches[0] = node._token.Register(note);
    if (node._ambient.CanBeCanceled() && !(node._ambient == node._token))
        node._watches[1] = node._ambient.Register(note);
}

void TaskScheduler::Schedule(detail::WaitNode& node, double startClock) {
    node._startClock = startClock;
    auto& queue = node.schedule().kind == Kind::GameTime ? state().gameTime : state().unscaledTime;
    queue.push({startClock + node.schedule().seconds - detail::WaitSchedule::kSlack, node._sequence});
}

void TaskScheduler::AdvanceClocks() {
    auto& scheduler = state();
    const int frame = Time::frameCount();
    // A delay counts the ticks of the frames after the one it started in.
    const auto start = [&](bool startedBefore) {
        for (const uint64_t sequence : scheduler.fresh) {
            const auto* node = FindScheduled(sequence);
            if (!node || (*node)->done() || ((*node)->_startFrame < frame) != startedBefore) continue;
            Schedule(**node, ClockOf((*node)->schedule().kind));
        }
    };
    const bool anyFresh = !scheduler.fresh.empty();
    if (anyFresh) start(true);
    scheduler.gameClock += Time::deltaTime();
    scheduler.unscaledClock += Time::unscaledDeltaTime();
    scheduler.advancedFrame = frame;
    if (!anyFresh) return;
    start(false);
    scheduler.fresh.clear();
}

void TaskScheduler::CollectDue() {
    auto& scheduler = state();
    scheduler.due.clear();
    const auto take = [&](DueQueue& queue, double now, Kind kind) {
        const double until = now + (kind == Kind::Frame ? 0 : kKeySlack);
        if (queue.empty() || queue.top().at > until) return;
        scheduler.notYetDue.clear();
        while (!queue.empty() && queue.top().at <= until) {
            const DueEntry entry = queue.top();
            queue.pop();
            const auto* node = FindScheduled(entry.sequence);
            if (!node || (*node)->done()) continue;
            const bool due =
                kind == Kind::Frame ||
                now - (*node)->_startClock >= (*node)->schedule().seconds - detail::WaitSchedule::kSlack;
            if (due)
                scheduler.due.push_back(*node);
            else
                scheduler.notYetDue.push_back(entry);
        }
        for (const DueEntry& entry : scheduler.notYetDue)
            queue.push(entry);
    };
    take(scheduler.frames, static_cast<double>(Time::frameCount()), Kind::Frame);
    take(scheduler.gameTime, scheduler.gameClock, Kind::GameTime);
    take(scheduler.unscaledTime, scheduler.unscaledClock, Kind::UnscaledTime);
    if (scheduler.due.size() > 1)
        std::sort(scheduler.due.begin(), scheduler.due.end(),
                  [](const auto& a, const auto& b) { return a->_sequence < b->_sequence; });
}

void TaskScheduler::Tick(LoopPhase phase) {
    auto& scheduler = state();
    const bool update = phase == LoopPhase::Update;
    // The waits there when the tick starts: resumed code may start new ones, which wait for the next tick.
    const uint64_t boundary = scheduler.nextSequence;
    if (update) {
        AdvanceClocks();
        CollectDue();
        for (const uint64_t sequence : scheduler.canceledLater)
            scheduler.canceledAhead.push(sequence);
        scheduler.canceledLater.clear();
    }
    // The list object stays put; only its storage may move while resumed code appends to it.
    WaitList& list = polled(phase);
    const std::size_t count = list.size();
    scheduler.ticking = true;
    std::size_t nextPolled = 0, nextDue = 0;
    uint64_t reached = 0;
    // Polled, due and cancelled waits merged in start order, as if every wait were looked at in turn.
    for (;;) {
        if (update) TakeCanceled(reached, boundary);
        const uint64_t polledAt =
            nextPolled < count && nextPolled < list.size() ? list[nextPolled]->_sequence : kNoWait;
        const uint64_t dueAt = nextDue < scheduler.due.size() ? scheduler.due[nextDue]->_sequence : kNoWait;
        const uint64_t canceledAt = scheduler.canceledAhead.empty() ? kNoWait : scheduler.canceledAhead.top();
        reached = std::min({polledAt, dueAt, canceledAt});
        if (reached == kNoWait) break;
        enum class From { Polled, Due, Canceled } from;
        std::size_t index = 0;
        if (reached == polledAt) {
            from = From::Polled;
            index = nextPolled++;
        } else if (reached == dueAt) {
            from = From::Due;
            index = nextDue++;
        } else {
            from = From::Canceled;
            scheduler.canceledAhead.pop();
        }
        const auto slot = [&]() -> const std::shared_ptr<WaitNode>* {
            if (from == From::Polled) return &list[index];
            return from == From::Due ? &scheduler.due[index] : FindScheduled(reached);
        };
        const std::shared_ptr<WaitNode>* found = slot();
        if (!found || (*found)->done()) continue;
        WaitNode* node = found->get();
        bool finished = false;
        if (node->IsCancellationRequested()) {
            node->_canceled = true;
            finished = true;
        } else if (from == From::Polled) {
            try {
                finished = node->Poll();
            } catch (...) {
                node->_error = std::current_exception();
                finished = true;
            }
        } else {
            // Due, unless it was only told of a cancellation.
            finished = from == From::Due;
        }
        if (!finished) continue;
        // Held across its resumption, which may start other waits and move the lists (Poll may have too).
        const std::shared_ptr<WaitNode> held = *slot();
        Resume(*held);
    }
    scheduler.ticking = false;
    Prune(list);
    if (!update) return;
    scheduler.due.clear();
    PruneScheduled();
}

void TaskScheduler::Resume(detail::WaitNode& node) {
    node._done = true;
    if (IsScheduled(node)) ++state().scheduledDone;
    // An ended wait lets go of its tokens at once, as if it had left the scheduler's lists.
    node._watches = {};
    node._token = {};
    node._ambient = {};
    const std::coroutine_handle<> handle = std::exchange(node._handle, {});
    if (node._canceled && node._ending) {
        std::exchange(node._ending, nullptr)->EndCanceled().resume();
        return;
    }
    handle.resume();
}

}  // namespace engine
