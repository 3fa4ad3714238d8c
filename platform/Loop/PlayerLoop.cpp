#include "platform/Loop/PlayerLoop.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"

namespace engine {
namespace {

struct LoopStep {
    std::string marker;
    PlayerLoop::StepFunction run;
};

constexpr std::size_t kPhaseCount = static_cast<std::size_t>(LoopPhase::EndOfFrame) + 1;

using StepList = std::vector<LoopStep>;

struct LoopState {
    // Each list is shared with the phase run under way and copied only when it changes during that run,
    // so a frame allocates nothing.
    std::array<std::shared_ptr<StepList>, kPhaseCount> phases;
    std::unique_ptr<Clock> clock = std::make_unique<FixedClock>();
    bool stepping = false;
};

LoopState& state() {
    static LoopState instance;
    return instance;
}

std::shared_ptr<StepList>& list(LoopPhase phase) {
    return state().phases[static_cast<std::size_t>(phase)];
}

const StepList& steps(LoopPhase phase) {
    static const StepList none;
    const auto& phaseSteps = list(phase);
    return phaseSteps ? *phaseSteps : none;
}

StepList& MutableSteps(LoopPhase phase) {
    auto& phaseSteps = list(phase);
    if (!phaseSteps)
        phaseSteps = std::make_shared<StepList>();
    else if (phaseSteps.use_count() > 1)
        phaseSteps = std::make_shared<StepList>(*phaseSteps);
    return *phaseSteps;
}

const char* PhaseName(LoopPhase phase) {
    switch (phase) {
        case LoopPhase::EarlyUpdate:
            return "EarlyUpdate";
        case LoopPhase::Update:
            return "Update";
        case LoopPhase::PreLateUpdate:
            return "PreLateUpdate";
        case LoopPhase::PostLateUpdate:
            return "PostLateUpdate";
        case LoopPhase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

// The type of the exception being handled, readable; called from a catch block.
std::string CurrentExceptionType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "an unknown type";
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : type->name();
}

void RunPhase(LoopPhase phase) {
    // A snapshot, so steps may add or remove steps while the phase runs: added ones wait for the next
    // frame, removed ones are skipped.
    const std::shared_ptr<const StepList> snapshot = list(phase);
    if (!snapshot) return;
    for (const auto& step : *snapshot) {
        if (list(phase) != snapshot && !PlayerLoop::HasStep(phase, step.marker)) continue;
        // Whatever a step throws stops only that step.
        try {
            step.run();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogErrorFormat("[PlayerLoop] {} step '{}' threw {}, which is not a std::exception",
                                  PhaseName(phase), step.marker, CurrentExceptionType());
        }
    }
}

// Marks the loop as stepping for its lifetime, so a throw out of a frame leaves the loop usable.
class SteppingScope {
public:
    explicit SteppingScope(bool& stepping) : _stepping(stepping) { _stepping = true; }
    ~SteppingScope() { _stepping = false; }
    SteppingScope(const SteppingScope&) = delete;
    SteppingScope& operator=(const SteppingScope&) = delete;

private:
    bool& _stepping;
};

}  // namespace

void PlayerLoop::Step() {
    auto& loop = state();
    if (loop.stepping) {
        Debug::LogError("[PlayerLoop] Step called while a frame is being stepped");
        return;
    }
    // A clock that throws fails the frame before it starts; the exception goes to the caller.
    const SteppingScope scope(loop.stepping);
    const double delta = loop.clock->NextFrame();
    Time::BeginFrame(delta, loop.clock->realtime());
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase)
        RunPhase(static_cast<LoopPhase>(phase));
}

void PlayerLoop::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

void PlayerLoop::SetClock(std::unique_ptr<Clock> clock) {
    state().clock = clock ? std::move(clock) : std::make_unique<FixedClock>();
}

Clock& PlayerLoop::clock() {
    return *state().clock;
}

bool PlayerLoop::AppendStep(LoopPhase phase, std::string marker, StepFunction step) {
    if (!step || HasStep(phase, marker)) return false;
    MutableSteps(phase).push_back({std::move(marker), std::move(step)});
    return true;
}

bool PlayerLoop::RemoveStep(LoopPhase phase, std::string_view marker) {
    if (!HasStep(phase, marker)) return false;
    std::erase_if(MutableSteps(phase), [&](const LoopStep& step) { return step.marker == marker; });
    return true;
}

bool PlayerLoop::HasStep(LoopPhase phase, std::string_view marker) {
    const auto& list = steps(phase);
    return std::any_of(list.begin(), list.end(), [&](const LoopStep& step) { return step.marker == marker; });
}

std::vector<std::string> PlayerLoop::StepMarkers(LoopPhase phase) {
    std::vector<std::string> markers;
    for (const auto& step : steps(phase))
        markers.push_back(step.marker);
    return markers;
}

bool PlayerLoop::isStepping() {
    return state().stepping;
}

void PlayerLoop::Reset() {
    auto& loop = state();
    for (auto& phase : loop.phases)
        phase.reset();
    loop.clock = std::make_unique<FixedClock>();
    loop.stepping = false;
    Time::Reset();
}

}  // namespace engine
