/*
 * Counts work under way so that a host can wait for zero, and uses a separate mutex to keep
 * deliveries out of running frames. Each held token stands for one count, and releasing the last
 * wakes WaitIdle.
 */
#include "platform/Async/BackgroundWork.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace engine {

namespace {

struct WorkState {
    std::mutex mutex;
    std::condition_variable idle;
    std::size_t underWay = 0;
    std::atomic<bool> framesHeld{false};
    // Taken by the frame and by each delivery while frames are held.
    std::recursive_mutex frame;
};

// Never destroyed: a detached worker may release its token while the process runs its exit handlers.
WorkState& state() {
    static WorkState& work = *new WorkState;
    return work;
}

}  // namespace

BackgroundWork::Token& BackgroundWork::Token::operator=(Token&& other) noexcept {
    if (this == &other) return *this;
    // Without this, the count of the piece held so far would never be given back.
    Release();
    _held = other._held;
    other._held = false;
    return *this;
}

void BackgroundWork::Token::Release() {
    if (!_held) return;
    // Cleared first, so the destructor after an early Release does not count down twice.
    _held = false;
    auto& work = state();
    std::lock_guard lock(work.mutex);
    if (--work.underWay == 0) work.idle.notify_all();
}

BackgroundWork::Token BackgroundWork::Begin() {
    auto& work = state();
    std::lock_guard lock(work.mutex);
    ++work.underWay;
    return Token(true);
}

std::size_t BackgroundWork::underWay() {
    auto& work = state();
    std::lock_guard lock(work.mutex);
    return work.underWay;
}

bool BackgroundWork::WaitIdle(std::chrono::milliseconds timeout) {
    auto& work = state();
    std::unique_lock lock(work.mutex);
    // The condition is tested before waiting, so an idle process returns true even with a zero
    // timeout.
    return work.idle.wait_for(lock, timeout, [&work] { return work.underWay == 0; });
}

// The flag is read once and kept, so a HoldFrames call in between cannot unbalance lock and
// unlock.
BackgroundWork::FrameHold::FrameHold() : _held(state().framesHeld) {
    if (_held) state().frame.lock();
}

BackgroundWork::FrameHold::~FrameHold() {
    if (_held) state().frame.unlock();
}

void BackgroundWork::HoldFrames(bool held) {
    state().framesHeld = held;
}

}  // namespace engine
