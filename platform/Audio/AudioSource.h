#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioSpectrum.h"
#include "platform/Core/Behaviour.h"

namespace engine {

// Plays one clip on a headless playhead that runs as a device's would, so game code can follow the audio
// clock. Nothing is heard unless AudioOutput has a device, which then plays what the playheads pass over.
//
// Every playing source advances in one engine step of the frame's EarlyUpdate phase, by the
// frame's unscaled delta time × pitch, so every source has moved before any behaviour's Update reads it. A
// source started during a frame first moves in the next one. The position is reported in whole device
// buffers (BufferSamples), so readers see it jump in coarse steps, as from real hardware. At the clip's end
// a looping source wraps around; any other stops (not playing, time 0).
//
// Volume, mute, the output group and the listener's volume set what the sound output mixes
// (effectiveVolume); they do not change the playhead. While the listener is paused no playhead moves. A
// delayed play counts as playing while it waits; its playhead starts moving once the delay (unscaled seconds,
// not scaled by pitch) has run out.
//
// One-shots play over the clip, each on a playhead of its own that moves like the clip's (pitch, pause),
// and mix with it and with each other; they leave clip(), time() and isPlaying() alone.
class AudioSource : public Behaviour {
public:
    // One clip played once over the source.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        // Sample frames played so far.
        double position = 0;
    };

    static constexpr const char* StepMarker = "engine.AudioUpdate";
    static constexpr int32_t BufferSamples = 1024;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A different clip stops playback and puts the playhead at 0.
    void setClip(std::shared_ptr<AudioClip> clip);

    // From the current position when stopped or paused; from the start when already playing. Without a clip
    // it does nothing; while disabled it logs a warning and does nothing.
    void Play();
    // As Play, starting after delay seconds of unscaled time (0 or less: at once).
    void PlayDelayed(float delay);
    void Pause();
    // Resumes a paused source; nothing otherwise.
    void UnPause();
    // Stops and rewinds to 0; the one-shots end too.
    void Stop();
    // Plays clip once, at volume × volumeScale (clamped to 0..1), over whatever already plays. A null clip
    // does nothing; while disabled it logs a warning and does nothing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The one-shots still sounding, oldest first.
    const std::vector<OneShot>& oneShots() const { return _oneShots; }
    // Every one-shot started on this source, sounding or ended.
    int32_t oneShotCount() const { return _oneShotCount; }
    // Playing and not paused.
    bool isPlaying() const { return _playing && !_paused; }

    // Position in seconds, in whole buffers. Setting it clamps to [0, clip length].
    float time() const;
    void setTime(float seconds);
    // Position in sample frames, in whole buffers. Setting it clamps to [0, clip samples].
    int32_t timeSamples() const;
    void setTimeSamples(int32_t samples);

    float pitch() const { return _pitch; }
    void setPitch(float pitch) { _pitch = pitch; }
    // 0..1.
    float volume() const { return _volume; }
    void setVolume(float volume);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void setMute(bool mute) { _mute = mute; }
    // Plays when enabled (on creation, and each time it is enabled again).
    bool playOnAwake() const { return _playOnAwake; }
    // Where the source's sound goes; none plays at full level.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _output; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }
    // The gain the output applies: 0 when muted, else volume × the listener's volume × the output group's
    // attenuation.
    float effectiveVolume() const;
    void setPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Moves the playhead of every playing source by one frame; the engine step calls it.
    static void AdvanceAll(float unscaledDeltaTime);
    // Adds the next out.size() / channels sample frames of every playing source, at frequency and with its
    // effective volume, into interleaved out; the playheads do not move.
    static void MixAll(std::span<float> out, int32_t channels, int32_t frequency);
    // Adds the last out.size() / channels sample frames every sounding source played, as MixAll does for
    // the next ones; what lies before a clip's start is silence.
    static void MixRecentAll(std::span<float> out, int32_t channels, int32_t frequency);

    // The last samples.size() frames this source played, at the output rate and with its effective volume,
    // as one channel of the stereo output (0 left, 1 right; others are clamped).
    void GetOutputData(std::span<float> samples, int32_t channel) const;
    // The spectrum of what this source just played (AudioSpectrum); a size the engine does not take logs an
    // error and leaves spectrum as it is.
    void GetSpectrumData(std::span<float> spectrum, int32_t channel, FFTWindow window) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float unscaledDeltaTime);
    void AdvanceClip(float unscaledDeltaTime);
    void AdvanceOneShots(float unscaledDeltaTime);
    void MixInto(std::span<float> out, int32_t channels, int32_t frequency) const;
    void MixClip(std::span<float> out, int32_t channels, int32_t frequency, const AudioClip& clip,
                 double position, double delay, bool loop, float gain) const;
    static void AddFrame(float* target, int32_t channels, std::span<const float> frame, float gain);
    void MixRecentInto(std::span<float> out, int32_t channels, int32_t frequency) const;
    // MixClip over the frames that end at position.
    void MixClipBefore(std::span<float> out, int32_t channels, int32_t frequency, const AudioClip& clip,
                       double position, bool loop, float gain) const;
    // Stops the clip and rewinds it, leaving the one-shots sounding.
    void StopClip();
    bool isSounding() const { return isPlaying() || (!_oneShots.empty() && !_paused); }

    std::shared_ptr<AudioClip> _clip;
    // Exact playhead in sample frames; readers see it rounded down to a buffer.
    double _position = 0;
    bool _playing = false;
    bool _paused = false;
    float _pitch = 1;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    // Unscaled seconds left before a delayed play starts moving.
    double _delay = 0;
    std::shared_ptr<AudioMixerGroup> _output;
    std::vector<OneShot> _oneShots;
    int32_t _oneShotCount = 0;
    // Kept between calls so a visualiser's steady sampling allocates nothing.
    mutable AudioSpectrum _spectrum;
    mutable std::vector<float> _recent;
    mutable std::vector<float> _signal;
    mutable std::vector<float> _block;
};

}  // namespace engine
