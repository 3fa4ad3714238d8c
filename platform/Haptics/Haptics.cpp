/*
 * Keeps haptic pulses in one process-wide ring buffer instead of driving a device. Play writes at
 * the next slot and advances it, overwriting the oldest pulse once the ring is full, and the
 * readers work back from that slot using the running total. Nothing here locks.
 */
#include "platform/Haptics/Haptics.h"

#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

struct HapticLog {
    std::array<HapticPulse, Haptics::kCapacity> ring{};
    // The slot the next pulse goes to.
    std::size_t next = 0;
    // Keeps growing after the ring is full, so below kCapacity it also tells how many slots hold
    // real pulses.
    int64_t total = 0;
    bool enabled = true;
};

HapticLog& log() {
    static HapticLog state;
    return state;
}

void Reset() {
    log() = HapticLog{};
}

// Runs during static initialization; the log is a function-local static, so it is constructed on
// first use whatever the order.
const bool kInstalled = [] {
    Runtime::AddSystem(Reset, Reset);
    return true;
}();

}  // namespace

const char* HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
    }
    return "Unknown";
}

bool Haptics::enabled() {
    return log().enabled;
}

void Haptics::setEnabled(bool enabled) {
    log().enabled = enabled;
}

void Haptics::Play(HapticType type) {
    HapticLog& state = log();
    if (!state.enabled) return;
    state.ring[state.next] = {type, Time::frameCount()};
    state.next = (state.next + 1) % kCapacity;
    ++state.total;
}

std::vector<HapticPulse> Haptics::Pulses() {
    const HapticLog& state = log();
    const std::size_t kept =
        state.total < static_cast<int64_t>(kCapacity) ? static_cast<std::size_t>(state.total) : kCapacity;
    std::vector<HapticPulse> pulses;
    pulses.reserve(kept);
    // After 3 pulses the oldest is in slot 0; after 300, next is 44 and slot 44 holds the oldest.
    const std::size_t first = (state.next + kCapacity - kept) % kCapacity;
    for (std::size_t i = 0; i < kept; ++i)
        pulses.push_back(state.ring[(first + i) % kCapacity]);
    return pulses;
}

bool Haptics::TryGetLast(HapticPulse& pulse) {
    const HapticLog& state = log();
    if (state.total == 0) return false;
    // The latest pulse sits just before next; when next is 0 that is the ring's last slot.
    pulse = state.ring[(state.next + kCapacity - 1) % kCapacity];
    return true;
}

int64_t Haptics::totalCount() {
    return log().total;
}

void Haptics::Clear() {
    // Reset would turn haptics back on, so the player's setting is carried across.
    const bool enabled = log().enabled;
    Reset();
    log().enabled = enabled;
}

}  // namespace engine
