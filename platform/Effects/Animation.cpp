/*
 * Keeps time for named clips and records what was asked of it. Each instance adds itself to a
 * shared list, which one EarlyUpdate step walks to move the playing clips of active, enabled
 * animations. The Play calls and OnEnable go through PlayClip, which ends every other clip, so at
 * most one plays at a time. Time set by hand is stored unchecked, and Advance ends or wraps it
 * later.
 */
#include "platform/Effects/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

// Every animation alive, in creation order.
std::vector<Animation*>& animations() {
    static std::vector<Animation*> list;
    return list;
}

// The initialiser runs for its side effect, registering one pair of callbacks that add and remove
// the step however many animations exist.
const bool kInstalled = [] {
    Runtime::AddSystem(
        [] {
            PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, Animation::StepMarker,
                                   [] { Animation::AdvanceAll(Time::deltaTime()); });
        },
        [] { PlayerLoop::RemoveStep(LoopPhase::EarlyUpdate, Animation::StepMarker); });
    return true;
}();

// Gives clip() something to return by reference when there are no clips.
const std::string kNoClip;

}  // namespace

Animation::Animation() {
    (void)kInstalled;
    animations().push_back(this);
}

Animation::~Animation() {
    std::erase(animations(), this);
}

void Animation::AddClip(const AnimationClip& clip) {
    ClipState state{clip};
    state.clip.length = std::max(clip.length, 0.0f);
    // Replacing assigns the whole state, so time and speed return to 0 and 1, while the slot keeps
    // its place and the first clip stays the fallback default.
    if (ClipState* existing = Find(clip.name)) {
        *existing = std::move(state);
        return;
    }
    _clips.push_back(std::move(state));
}

void Animation::AddClip(std::string name, float length, bool loop) {
    AddClip(AnimationClip{std::move(name), length, loop});
}

// The pointer leads into _clips, so adding another clip may invalidate it.
const AnimationClip* Animation::GetClip(std::string_view name) const {
    const ClipState* state = Find(name);
    return state ? &state->clip : nullptr;
}

const std::string& Animation::clip() const {
    if (!_defaultClip.empty()) return _defaultClip;
    return _clips.empty() ? kNoClip : _clips.front().clip.name;
}

void Animation::LogCall(std::string_view call, std::string_view clip) {
    std::string& entry = _calls.Append();
    entry.assign(call);
    entry += '(';
    entry += clip;
    entry += ')';
}

bool Animation::Play() {
    _calls.Add("Play()");
    return !clip().empty() && PlayClip(clip());
}

bool Animation::Play(std::string_view name) {
    LogCall("Play", name);
    return PlayClip(name);
}

void Animation::Stop() {
    _calls.Add("Stop()");
    for (auto& state : _clips)
        state.End();
}

void Animation::Stop(std::string_view name) {
    LogCall("Stop", name);
    if (ClipState* state = Find(name)) state->End();
}

void Animation::Rewind() {
    _calls.Add("Rewind()");
    for (auto& state : _clips)
        state.time = 0;
}

void Animation::Rewind(std::string_view name) {
    LogCall("Rewind", name);
    if (ClipState* state = Find(name)) state->time = 0;
}

bool Animation::isPlaying() const {
    return std::any_of(_clips.begin(), _clips.end(), [](const ClipState& state) { return state.playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const ClipState* state = Find(name);
    return state && state->playing;
}

float Animation::GetTime(std::string_view name) const {
    const ClipState* state = Find(name);
    return state ? state->time : 0.0f;
}

bool Animation::SetTime(std::string_view name, float time) {
    ClipState* state = Find(name);
    if (!state) return false;
    state->time = time;
    return true;
}

float Animation::GetSpeed(std::string_view name) const {
    const ClipState* state = Find(name);
    return state ? state->speed : 0.0f;
}

bool Animation::SetSpeed(std::string_view name, float speed) {
    ClipState* state = Find(name);
    if (!state) return false;
    state->speed = speed;
    return true;
}

void Animation::Sample() {
    _calls.Add("Sample()");
    // Each sample replaces the last one, so sampling with nothing playing leaves the list empty.
    _sampled.clear();
    for (const auto& state : _clips) {
        if (state.playing) _sampled.push_back({state.clip.name, state.time});
    }
}

void Animation::AdvanceAll(float deltaTime) {
    for (Animation* animation : animations()) {
        if (animation->isActiveAndEnabled()) animation->Advance(deltaTime);
    }
}

void Animation::OnEnable() {
    // Goes straight to PlayClip, so automatic play leaves no entry in calls().
    if (_playAutomatically && !clip().empty()) PlayClip(clip());
}

Animation::ClipState* Animation::Find(std::string_view name) {
    // Casting const away is sound because this overload runs on a non-const object.
    return const_cast<ClipState*>(std::as_const(*this).Find(name));
}

const Animation::ClipState* Animation::Find(std::string_view name) const {
    const auto it =
        std::find_if(_clips.begin(), _clips.end(), [&](const ClipState& s) { return s.clip.name == name; });
    return it == _clips.end() ? nullptr : &*it;
}

bool Animation::PlayClip(std::string_view name) {
    ClipState* target = Find(name);
    // Checked before anything is stopped, so an unknown name leaves the current clip running.
    if (!target) {
        Debug::LogWarningFormat("[Animation] The clip \"{}\" could not be played: {} has no such clip", name,
                                gameObject() ? gameObject()->name() : this->name());
        return false;
    }
    for (auto& state : _clips) {
        // The target is skipped because End() would rewind it, and it must go on from its present
        // time.
        if (&state == target) continue;
        state.End();
    }
    target->playing = true;
    return true;
}

void Animation::Advance(float deltaTime) {
    for (auto& state : _clips) {
        // Speed 0 also skips the end check, so a time set at or beyond the length is held and the
        // clip keeps playing.
        if (!state.playing || state.speed == 0) continue;
        state.time += deltaTime * state.speed;
        const float length = state.clip.length;
        if (state.time >= 0 && state.time < length) continue;
        // A clip of length 0 cannot wrap, so it ends on its first advance even when it loops.
        if (state.clip.loop && length > 0) {
            state.time = std::fmod(state.time, length);
            // fmod keeps the sign of the time, so running backwards needs a shift: with length 2,
            // a time of -0.5 becomes 1.5, while 2.5 has already become 0.5.
            if (state.time < 0) state.time += length;
        } else {
            state.End();
        }
    }
}

}  // namespace engine
