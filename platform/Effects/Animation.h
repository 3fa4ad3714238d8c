#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Effects/AnimationClip.h"
#include "platform/Util/RecentLog.h"

namespace engine {

// A player of named clips that only keeps time: which clip plays and how far it is. Playing a clip stops
// the others; a clip ends by itself after its length unless it loops, and ends rewound.
//
// Playing clips advance in one engine step in the frame's EarlyUpdate phase (before any behaviour's Update),
// by the frame's scaled delta time times the clip's speed; a clip at speed 0 stays where its time is set,
// which is how a caller drives a clip by hand. Sample() takes the pose at the clips' current times: here the
// time of each playing clip, kept in sampled(). Every play, stop, rewind and sample is also kept, in order,
// in calls(), e.g. "Play()", "Play(pop)", "Stop()", "Rewind()", "Sample()", so tests can see what game code
// asked for.
class Animation : public Behaviour {
public:
    static constexpr const char* StepMarker = "engine.AnimationUpdate";

    Animation();
    ~Animation() override;

    // Adds a clip, or replaces the one of that name (stopping it). A negative length counts as 0.
    void AddClip(const AnimationClip& clip);
    void AddClip(std::string name, float length, bool loop = false);
    int32_t GetClipCount() const { return static_cast<int32_t>(_clips.size()); }
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    // The clip of that name, or none.
    const AnimationClip* GetClip(std::string_view name) const;

    // The default clip: the one set here, or else the first one added.
    const std::string& clip() const;
    void setClip(std::string name) { _defaultClip = std::move(name); }
    // Plays the default clip when enabled.
    bool playAutomatically() const { return _playAutomatically; }
    void setPlayAutomatically(bool play) { _playAutomatically = play; }

    // Plays the default clip; false when there is none.
    bool Play();
    // Stops the other clips and plays this one on from where it is (a clip already playing goes on); false,
    // with a logged warning, for a clip it does not have.
    bool Play(std::string_view name);
    // Stops every clip and rewinds them.
    void Stop();
    void Stop(std::string_view name);
    // Puts every clip back to its start without stopping it.
    void Rewind();
    void Rewind(std::string_view name);

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Seconds into the clip; 0 for a clip it does not have.
    float GetTime(std::string_view name) const;
    // Moves the clip to that time (kept as given; the next advance ends or wraps it); false for a clip it
    // does not have.
    bool SetTime(std::string_view name, float time);
    // How fast the clip's time runs against the frame's (1 by default, 0 holds it, negative runs it back);
    // 0 for a clip it does not have.
    float GetSpeed(std::string_view name) const;
    bool SetSpeed(std::string_view name, float speed);

    struct SampledClip {
        std::string name;
        float time = 0;
        bool operator==(const SampledClip&) const = default;
    };
    // Takes the pose of every playing clip at its current time.
    void Sample();
    // What the last Sample() took, in clip order; empty before any.
    const std::vector<SampledClip>& sampled() const { return _sampled; }

    // The last kCallCapacity calls: an animation lives as long as its object, so its log must not grow with
    // it.
    static constexpr std::size_t kCallCapacity = 64;
    std::vector<std::string> calls() const { return _calls.held(); }
    void ClearCalls() { _calls.Clear(); }

    // Advances every playing clip of every animation by one frame; the engine step calls it.
    static void AdvanceAll(float deltaTime);

protected:
    void OnEnable() override;

private:
    struct ClipState {
        AnimationClip clip;
        float time = 0;
        float speed = 1;
        bool playing = false;

        // Stopped clips rest rewound.
        void End() {
            playing = false;
            time = 0;
        }
    };

    ClipState* Find(std::string_view name);
    const ClipState* Find(std::string_view name) const;
    bool PlayClip(std::string_view name);
    // Logs "call(clip)" into the slot it takes, reusing the slot's buffer.
    void LogCall(std::string_view call, std::string_view clip);
    void Advance(float deltaTime);

    std::vector<ClipState> _clips;
    std::string _defaultClip;
    bool _playAutomatically = true;
    RecentLog<std::string, kCallCapacity> _calls;
    std::vector<SampledClip> _sampled;
};

}  // namespace engine
