#include "platform/Effects/ClipPlayer.h"

#include <algorithm>
#include <utility>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

// Enough for the clips a model blends between in turn.
constexpr std::size_t kKeptDropped = 4;

// Every clip player alive, in creation order. While a step walks the list, a player that goes leaves
// its slot empty instead of moving the others, so the walk needs no copy of the list.
struct PlayerList {
    std::vector<ClipPlayer*> players;
    int walks = 0;
    bool hasGaps = false;
};

PlayerList& players() {
    static PlayerList list;
    return list;
}

// Marks a walk of the list for its lifetime; the last to end closes the gaps.
class PlayerWalk {
public:
    explicit PlayerWalk(PlayerList& list) : _list(list) { ++_list.walks; }
    ~PlayerWalk() {
        if (--_list.walks > 0 || !_list.hasGaps) return;
        std::erase(_list.players, nullptr);
        _list.hasGaps = false;
    }
    PlayerWalk(const PlayerWalk&) = delete;
    PlayerWalk& operator=(const PlayerWalk&) = delete;

private:
    PlayerList& _list;
};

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
    players().players.push_back(this);
}

ClipPlayer::~ClipPlayer() {
    PlayerList& list = players();
    if (list.walks == 0) {
        std::erase(list.players, this);
        return;
    }
    std::replace(list.players.begin(), list.players.end(), this, static_cast<ClipPlayer*>(nullptr));
    list.hasGaps = true;
}

std::shared_ptr<ClipPlaybackState> ClipPlayer::Play(const AnimationClip& clip, float fadeDuration) {
    std::shared_ptr<ClipPlaybackState> state = GetState(clip.name);
    if (!state) {
        state = NewState(clip);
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

std::shared_ptr<ClipPlaybackState> ClipPlayer::NewState(const AnimationClip& clip) {
    while (!_dropped.empty()) {
        std::shared_ptr<ClipPlaybackState> state = std::move(_dropped.back());
        _dropped.pop_back();
        if (state.use_count() != 1) continue;
        state->Restart(clip);
        return state;
    }
    return MakePooled<ClipPlaybackState>(clip);
}

std::shared_ptr<ClipPlaybackState> ClipPlayer::GetState(std::string_view clipName) const {
    const auto it = std::find_if(_states.begin(), _states.end(),
                                 [&](const auto& state) { return state->clip().name == clipName; });
    return it == _states.end() ? nullptr : *it;
}

void ClipPlayer::Stop() {
    _states.clear();
    _dropped.clear();
    _current.reset();
}

void ClipPlayer::AdvanceAll(float deltaTime) {
    // A handler may create or destroy players: those made meanwhile wait for the next step, those gone
    // are passed over.
    PlayerList& list = players();
    const std::size_t count = list.players.size();
    const PlayerWalk walk(list);
    for (std::size_t at = 0; at < count; ++at) {
        ClipPlayer* player = list.players[at];
        if (player && player->isActiveAndEnabled()) player->Advance(deltaTime);
    }
}

void ClipPlayer::Advance(float deltaTime) {
    _raised.clear();
    bool anyFaded = false;
    for (const auto& state : _states) {
        const bool current = state == _current;
        state->Advance(deltaTime, current ? &_raised : nullptr);
        anyFaded = anyFaded || (!current && state->Weight() <= 0);
    }
    if (anyFaded) DropFaded();
    for (const AnimationEvent& event : _raised)
        OnAnimationEvent.Invoke(event);
}

void ClipPlayer::DropFaded() {
    const auto faded = [&](const auto& state) { return state != _current && state->Weight() <= 0; };
    // A dropped state is kept for reuse only while nobody else holds it: one handed out stays as its holder
    // last saw it.
    for (const auto& state : _states) {
        if (faded(state) && state.use_count() == 1 && _dropped.size() < kKeptDropped)
            _dropped.push_back(state);
    }
    std::erase_if(_states, faded);
}

}  // namespace engine
