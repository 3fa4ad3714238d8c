#include "platform/Tween/Tweens.h"

#include <vector>

#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<Tween>>& running() {
    static std::vector<std::shared_ptr<Tween>> list;
    return list;
}

// While a step walks the list by position, ended tweens stay in it until the step ends.
bool& stepping() {
    static bool flag = false;
    return flag;
}

void DropEnded() {
    if (stepping()) return;
    std::erase_if(running(), [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
}

}  // namespace

std::shared_ptr<Tween> Tweens::To(float from, float to, float duration, Tween::UpdateFunction onUpdate) {
    auto tween = std::make_shared<Tween>(from, to, duration, std::move(onUpdate));
    running().push_back(tween);
    return tween;
}

int Tweens::Kill(const Object* target, bool complete) {
    int killed = 0;
    const auto snapshot = running();
    for (const auto& tween : snapshot) {
        if (!tween->IsActive() || !tween->IsLinkedTo(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    DropEnded();
    return killed;
}

void Tweens::KillAll() {
    const auto snapshot = running();
    for (const auto& tween : snapshot)
        tween->Kill();
    running().clear();
}

int Tweens::activeCount() {
    int count = 0;
    for (const auto& tween : running())
        count += tween->IsActive() ? 1 : 0;
    return count;
}

void Tweens::Install() {
    PlayerLoop::AppendStep(LoopPhase::PostLateUpdate, StepMarker, [] { Step(); });
}

void Tweens::Step() {
    const float delta = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    stepping() = true;
    // The tweens running when the step starts, walked by position rather than over a copy so that a frame
    // allocates nothing: tweens started by callbacks are appended and first advance in the next frame.
    const std::size_t count = running().size();
    for (std::size_t i = 0; i < count && i < running().size(); ++i) {
        const std::shared_ptr<Tween> tween = running()[i];
        try {
            tween->Advance(delta, unscaled);
        } catch (const std::exception& e) {
            tween->Kill();
            Debug::LogException(e);
        } catch (...) {
            tween->Kill();
            Debug::LogError("[Tweens] unknown exception in a tween callback");
        }
    }
    stepping() = false;
    DropEnded();
}

void Tweens::Reset() {
    running().clear();
}

}  // namespace engine
