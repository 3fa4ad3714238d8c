#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Effects/AnimationClip.h"
#include "platform/Effects/ClipPlaybackState.h"
#include "platform/Events/Event.h"
#include "platform/Memory/PoolAllocator.h"

namespace engine {

// A model's clip player that blends: playing a clip fades it in over the given time while every other clip
// fades out, and returns the clip's playback state for the caller to place and pace. Kept as state, never
// drawn. States advance in one engine step in the EarlyUpdate phase by the frame's scaled delta time; a
// state that has faded out is dropped.
class ClipPlayer : public Behaviour {
public:
    static constexpr const char* StepMarker = "engine.ClipPlayerUpdate";

    // On the small-object pool: dancers are made with each match and play their first clips during it.
    using StateList =
        std::vector<std::shared_ptr<ClipPlaybackState>, PoolAllocator<std::shared_ptr<ClipPlaybackState>>>;

    ClipPlayer();
    ~ClipPlayer() override;

    // Plays the clip, fading it in over fadeDuration seconds (0 or less: at once); a clip of that name that
    // is still held goes on from its state, so a restart keeps its weight and blends.
    std::shared_ptr<ClipPlaybackState> Play(const AnimationClip& clip, float fadeDuration);
    // The clip played last, or none.
    const std::shared_ptr<ClipPlaybackState>& CurrentState() const { return _current; }
    // The held state of that clip, or none.
    std::shared_ptr<ClipPlaybackState> GetState(std::string_view clipName) const;
    // Every held state, the fading-out ones too, in the order they were first played.
    const StateList& states() const { return _states; }
    void Stop();

    // Raised for the current clip's events as its time passes them going forward.
    Event<const AnimationEvent&> OnAnimationEvent;

    static void AdvanceAll(float deltaTime);

private:
    void Advance(float deltaTime);
    // Drops the states other than the current one that have faded out.
    void DropFaded();
    // A state for a clip played anew: a dropped one nobody else holds, restarted, else a new one.
    std::shared_ptr<ClipPlaybackState> NewState(const AnimationClip& clip);

    StateList _states;
    // Dropped states kept for reuse, so that clips played in turn allocate nothing once each has played.
    StateList _dropped;
    // The current clip's events of the frame, kept so that frames allocate nothing for them.
    std::vector<AnimationEvent, PoolAllocator<AnimationEvent>> _raised;
    std::shared_ptr<ClipPlaybackState> _current;
};

}  // namespace engine
