#include "platform/Effects/ClipPlayer.h"

#include <algorithm>
#include <utility>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

// Every clip player alive, in creation order.
std::vector<ClipPlayer*>& players() {
    static std::vector<ClipPlayer*> list;
    return list;
}

const bool kInstalled = [] {
    Runtime::AddSystem(
        [] {
            PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, ClipPlayer::StepMarker,
                                   [] { ClipPlayer::AdvanceAll(Time::deltaTime()); });
        },
        [] { PlayerLoop::RemoveStep(LoopPhase::EarlyUpdate, ClipPlayer::StepMarker); });
    return true;
}();

}  // namespace

ClipPlayer::ClipPlayer() {
    (void)kInstalled;
    players().push_back(this);
}

ClipPlayer::~ClipPlayer() {
    std::erase(players(), this);
}

std::shared_ptr<ClipPlaybackState> ClipPlayer::Play(const AnimationClip& clip, float fadeDuration) {
    std::shared_ptr<ClipPlaybackState> state = GetState(clip.name);
    if (!state) {
        state = std::make_shared<ClipPlaybackState>(clip);
        _states.push_back(state);
    }
    // The first clip has nothing to blend from.
    const float fade = _current ? fadeDuration : 0;
    for (const auto& other : _states) {
        other->StartFade(other == state ? 1.0f : 0.0f, fade);
    }
    _current = state;
    return state;
}

std::shared_ptr<ClipPlaybackState> ClipPlayer::GetState(std::string_view clipName) const {
    const auto it = std::find_if(_states.begin(), _states.end(),
                                 [&](const auto& state) { return state->clip().name == clipName; });
    return it == _states.end() ? nullptr : *it;
}

void ClipPlayer::Stop() {
    _states.clear();
    _current.reset();
}

void ClipPlayer::AdvanceAll(float deltaTime) {
    // A handler may create or destroy players; walk a copy.
    const std::vector<ClipPlayer*> current = players();
    for (ClipPlayer* player : current) {
        if (std::find(players().begin(), players().end(), player) == players().end()) continue;
        if (player->isActiveAndEnabled()) player->Advance(deltaTime);
    }
}

void ClipPlayer::Advance(float deltaTime) {
    std::vector<AnimationEvent> raised;
    for (const auto& state : _states) {
        std::vector<AnimationEvent> passed = state->Advance(deltaTime);
        if (state == _current) raised = std::move(passed);
    }
    std::erase_if(_states, [&](const auto& state) { return state != _current && state->Weight() <= 0; });
    for (const AnimationEvent& event : raised)
        OnAnimationEvent.Invoke(event);
}

}  // namespace engine
