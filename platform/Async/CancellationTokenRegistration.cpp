/*
 * Owns one registration by id and removes it on destruction; moving passes that duty on and leaves
 * the source with id 0.
 */
#include "platform/Async/CancellationTokenRegistration.h"

#include <utility>

namespace engine {

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state,
                                                             uint64_t id)
    : _state(std::move(state)), _id(id) {}

CancellationTokenRegistration::~CancellationTokenRegistration() {
    Unregister();
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far must go first, or it would stay registered with no owner.
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

bool CancellationTokenRegistration::Unregister() {
    // Emptied before use, so a second call returns false.
    const uint64_t id = std::exchange(_id, 0);
    auto state = std::exchange(_state, {}).lock();
    if (id == 0 || !state) return false;
    state->Unregister(id);
    // True means the state still existed, not that the callback was still waiting; it may have
    // run.
    return true;
}

}  // namespace engine
