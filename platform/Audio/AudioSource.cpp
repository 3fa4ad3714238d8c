/*
 * Keeps a playhead for each source's clip and one for each of its one-shots, moves them once per
 * frame, and mixes the sound around them into float buffers. The constructor and destructor
 * maintain a shared list of live sources, which the per-frame step and the static mixing calls
 * walk. Mixing ahead (MixAll) and looking back (MixRecentAll, GetOutputData) read the playheads
 * without moving them. Both add to what the buffer already holds, so it must start zeroed.
 */
#include "platform/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/Audio/AudioListener.h"
#include "platform/Audio/AudioOutput.h"
#include "platform/Audio/AudioSettings.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

// Every source alive, in creation order.
std::vector<AudioSource*>& sources() {
    // Built on first use, so a source made during static initialisation finds it ready. The
    // pointers do not own; a source takes itself out in its destructor.
    static std::vector<AudioSource*> list;
    return list;
}

void InstallStep() {
    // Render mixes forward from the current playheads, so it must run before AdvanceAll. In the
    // other order a clip started at 0 would lose its opening: with 960 sample frames per step, the
    // first sound heard would be frame 960.
    PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, AudioSource::StepMarker, [] {
        AudioOutput::Render(Time::unscaledDeltaTime());
        AudioSource::AdvanceAll(Time::unscaledDeltaTime());
    });
}

// Runs during static initialisation and hands the runtime a pair of functions: one adds the step,
// the other removes it by its marker.
const bool kInstalled = [] {
    Runtime::AddSystem(InstallStep,
                       [] { PlayerLoop::RemoveStep(LoopPhase::EarlyUpdate, AudioSource::StepMarker); });
    return true;
}();

}  // namespace

AudioSource::AudioSource() {
    (void)kInstalled;
    sources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(sources(), this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already in use leaves playback running. For another one the playhead is
    // reset, since a position counted in the old clip's frames could lie past the new one's end.
    if (clip == _clip) return;
    StopClip();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarningFormat("[AudioSource] Cannot play the disabled audio source on \"{}\"",
                                gameObject() ? gameObject()->name() : name());
        return;
    }
    if (!_clip) return;
    // A paused source has _playing set but isPlaying() false, so it goes on from its position;
    // only a running one restarts.
    if (isPlaying()) _position = 0;
    _playing = true;
    _paused = false;
    // Ends a wait left by an earlier PlayDelayed, so a plain Play moves at the next step.
    // PlayDelayed sets its own wait after this call.
    _delay = 0;
}

void AudioSource::PlayDelayed(float delay) {
    Play();
    if (isPlaying()) _delay = std::max(0.0, static_cast<double>(delay));
}

void AudioSource::Pause() {
    // Without a started clip this does nothing, so one-shots sounding alone play on; with one, the
    // flag holds the one-shots too.
    if (_playing) _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::Stop() {
    StopClip();
    _oneShots.clear();
}

void AudioSource::StopClip() {
    _playing = false;
    // Clearing the pause also lets one-shots held by it sound again.
    _paused = false;
    _position = 0;
    _delay = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarningFormat("[AudioSource] Cannot play a one-shot on the disabled audio source on \"{}\"",
                                gameObject() ? gameObject()->name() : name());
        return;
    }
    // The null check above lets the mixing and advancing code use shot.clip unchecked. The shared
    // pointer keeps the clip alive until the shot is removed.
    _oneShots.push_back({std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f), 0});
    ++_oneShotCount;
}

float AudioSource::time() const {
    if (!_clip) return 0;
    return static_cast<float>(static_cast<double>(timeSamples()) / _clip->frequency());
}

void AudioSource::setTime(float seconds) {
    if (!_clip) return;
    // NaN would pass the clamp and leave the playhead unreadable.
    if (std::isnan(seconds)) seconds = 0;
    // The exact position is kept, not the rounded one: 0.5 s at 48000 stores 24000, while
    // timeSamples() then reports 23 whole buffers, 23552.
    _position = std::clamp(static_cast<double>(seconds) * _clip->frequency(), 0.0,
                           static_cast<double>(_clip->samples()));
}

int32_t AudioSource::timeSamples() const {
    const auto buffers = static_cast<int64_t>(std::floor(_position / BufferSamples));
    return static_cast<int32_t>(buffers * BufferSamples);
}

void AudioSource::setTimeSamples(int32_t samples) {
    if (!_clip) return;
    _position = std::clamp(samples, 0, _clip->samples());
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::effectiveVolume() const {
    if (_mute) return 0.0f;
    const float volume = _volume * AudioListener::volume();
    return _output ? volume * _output->attenuation() : volume;
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Rewinds as well as silencing, so a source enabled again with _playOnAwake set starts from 0.
    Stop();
}

void AudioSource::AdvanceAll(float unscaledDeltaTime) {
    if (AudioListener::pause()) return;
    // Nothing called in this loop may create or destroy a source, as that would change the list
    // being walked. A source marked destroyed stays listed until its destructor runs, hence the
    // check.
    for (AudioSource* source : sources()) {
        if (source->isSounding() && !source->destroyed()) source->Advance(unscaledDeltaTime);
    }
}

void AudioSource::MixAll(std::span<float> out, int32_t channels, int32_t frequency) {
    // Both numbers are divisors further on: channels splits out into frames, frequency gives the
    // step through a clip.
    if (channels <= 0 || frequency <= 0 || AudioListener::pause()) return;
    for (const AudioSource* source : sources()) {
        if (source->isSounding() && !source->destroyed()) source->MixInto(out, channels, frequency);
    }
}

void AudioSource::MixInto(std::span<float> out, int32_t channels, int32_t frequency) const {
    const float gain = effectiveVolume();
    if (gain <= 0.0f) return;
    if (isPlaying() && _clip) MixClip(out, channels, frequency, *_clip, _position, _delay, _loop, gain);
    if (_paused) return;
    for (const OneShot& shot : _oneShots)
        MixClip(out, channels, frequency, *shot.clip, shot.position, 0, false, gain * shot.volumeScale);
}

// Adds one clip frame to one output frame: a mono output takes the average, a wider one maps channel by
// channel, repeating the clip's last channel.
void AudioSource::AddFrame(float* target, int32_t channels, std::span<const float> frame, float gain) {
    const auto clipChannels = static_cast<int32_t>(frame.size());
    if (channels == 1) {
        float sum = 0;
        for (const float sample : frame)
            sum += sample;
        // Averaging keeps the level within the clip's range: stereo samples 0.6 and 0.2 add 0.4 ×
        // gain, not 0.8 × gain.
        target[0] += gain * sum / static_cast<float>(clipChannels);
        return;
    }
    // A mono clip feeds both sides of a stereo output; a six-channel clip gives its first two
    // channels and drops the rest.
    for (int32_t channel = 0; channel < channels; ++channel)
        target[channel] += gain * frame[static_cast<size_t>(std::min(channel, clipChannels - 1))];
}

void AudioSource::MixRecentAll(std::span<float> out, int32_t channels, int32_t frequency) {
    if (channels <= 0 || frequency <= 0 || AudioListener::pause()) return;
    for (const AudioSource* source : sources()) {
        if (source->isSounding() && !source->destroyed()) source->MixRecentInto(out, channels, frequency);
    }
}

void AudioSource::MixRecentInto(std::span<float> out, int32_t channels, int32_t frequency) const {
    const float gain = effectiveVolume();
    if (gain <= 0.0f) return;
    if (isPlaying() && _clip && _delay <= 0)
        MixClipBefore(out, channels, frequency, *_clip, _position, _loop, gain);
    for (const OneShot& shot : _oneShots)
        MixClipBefore(out, channels, frequency, *shot.clip, shot.position, false, gain * shot.volumeScale);
}

void AudioSource::MixClipBefore(std::span<float> out, int32_t channels, int32_t frequency,
                                const AudioClip& clip, double position, bool loop, float gain) const {
    const double step = static_cast<double>(_pitch) * clip.frequency() / frequency;
    if (!std::isfinite(step) || step <= 0) return;
    const double frames = static_cast<double>(out.size() / static_cast<size_t>(channels));
    // Walks back from the playhead by what the span covers. At position 100 with 400 frames and a
    // step of 1, start is -300: a looping clip wraps that to its tail, any other waits out 300
    // output frames as a delay and starts at 0.
    double start = position - frames * step;
    double delay = 0;
    // Before the clip's start there was nothing to hear: those frames stay silent.
    if (start < 0 && !loop) {
        delay = -start / step / frequency;
        start = 0;
    }
    // At the clip's own rate and within it, one block read replaces a read per frame.
    const auto first = static_cast<int32_t>(start);
    const auto count = static_cast<size_t>(frames);
    // The block read needs one clip frame per output frame, no leading silence and no wrap;
    // MixClip handles the rest. Here start is negative only for a looping clip.
    if (step != 1.0 || delay > 0 || start < 0 || first + static_cast<double>(count) > clip.samples()) {
        MixClip(out, channels, frequency, clip, start, delay, loop, gain);
        return;
    }
    const auto clipChannels = static_cast<size_t>(clip.channels());
    _block.resize(count * clipChannels);
    clip.GetData(_block, first);
    const std::span<const float> block(_block);
    for (size_t i = 0; i < count; ++i)
        AddFrame(out.data() + i * static_cast<size_t>(channels), channels,
                 block.subspan(i * clipChannels, clipChannels), gain);
}

void AudioSource::GetOutputData(std::span<float> samples, int32_t channel) const {
    constexpr int32_t channels = 2;
    // The mix adds, so the buffer is zeroed first, and a silent or paused source returns those
    // zeros. It is stereo whatever the device's channel count.
    _recent.assign(samples.size() * channels, 0.0f);
    if (isSounding() && !AudioListener::pause())
        MixRecentInto(_recent, channels, AudioSettings::outputSampleRate());
    const size_t picked = static_cast<size_t>(std::clamp(channel, 0, channels - 1));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = _recent[i * channels + picked];
}

void AudioSource::GetSpectrumData(std::span<float> spectrum, int32_t channel, FFTWindow window) const {
    if (!AudioSpectrum::IsValidSize(spectrum.size())) {
        Debug::LogError(
            fmt::format("GetSpectrumData: {} bins is not a power of two from 64 to 8192", spectrum.size()));
        return;
    }
    // N bins need 2N samples: 64 bins take 128. That also meets the size check in Compute, so its
    // result is not looked at. _signal must be a buffer of its own, because GetOutputData works in
    // _recent and _block while filling it.
    _signal.resize(2 * spectrum.size());
    GetOutputData(_signal, channel);
    _spectrum.Compute(_signal, spectrum, window);
}

void AudioSource::MixClip(std::span<float> out, int32_t channels, int32_t frequency, const AudioClip& clip,
                          double position, double delay, bool loop, float gain) const {
    const double length = clip.samples();
    const int32_t clipChannels = clip.channels();
    if (length <= 0 || clipChannels <= 0 || gain <= 0.0f) return;
    const size_t frames = out.size() / static_cast<size_t>(channels);
    // Clip frames passed per output frame: a 44100 Hz clip at pitch 1 into a 48000 Hz output gives
    // 0.91875. The position is cut to a whole frame below, so some frames repeat; nothing is
    // interpolated.
    const double step = static_cast<double>(_pitch) * clip.frequency() / frequency;
    if (!std::isfinite(step)) return;
    // Compared as a double first: a huge delay does not fit a frame index.
    const double delayFrames = std::ceil(delay * frequency);
    // Written as a negation so that NaN is refused too. A 0.01 s wait at 48000 is 480 frames: a
    // span of 800 gets sound from index 480, one of 400 gets none.
    if (!(delayFrames < static_cast<double>(frames))) return;
    std::vector<float> frame(static_cast<size_t>(clipChannels));
    for (size_t i = static_cast<size_t>(delayFrames); i < frames; ++i) {
        // position is this call's own copy, so wrapping it leaves the playhead alone. In a looping
        // clip of 1000 frames 1030 becomes 30 and -30 becomes 970; the second step is needed
        // because fmod keeps the sign.
        if (position < 0 || position >= length) {
            if (!loop) return;
            position = std::fmod(position, length);
            if (position < 0) position += length;
        }
        clip.GetData(frame, static_cast<int32_t>(position));
        AddFrame(out.data() + i * static_cast<size_t>(channels), channels, frame, gain);
        position += step;
    }
}

void AudioSource::Advance(float unscaledDeltaTime) {
    if (!_paused) AdvanceOneShots(unscaledDeltaTime);
    if (isPlaying()) AdvanceClip(unscaledDeltaTime);
}

void AudioSource::AdvanceOneShots(float unscaledDeltaTime) {
    for (OneShot& shot : _oneShots)
        shot.position += static_cast<double>(unscaledDeltaTime) * _pitch * shot.clip->frequency();
    // A pitch that is not a finite number leaves no place to play from.
    std::erase_if(_oneShots, [](const OneShot& shot) {
        // The negated test also removes a NaN position, since a comparison with NaN is false. A
        // negative pitch takes a new shot below 0 on its first move and so ends it.
        return !(shot.position >= 0 && shot.position < static_cast<double>(shot.clip->samples()));
    });
}

void AudioSource::AdvanceClip(float unscaledDeltaTime) {
    if (!_clip) return;
    double elapsed = unscaledDeltaTime;
    if (_delay > 0) {
        // Splits the frame in which the wait ends: with 0.005 s left and a 0.02 s frame, the
        // playhead moves for the other 0.015 s, 720 sample frames at 48000 and pitch 1.
        const double waited = std::min(_delay, elapsed);
        _delay -= waited;
        elapsed -= waited;
        if (elapsed <= 0) return;
    }
    const double length = _clip->samples();
    _position += elapsed * _pitch * _clip->frequency();
    if (_position >= 0 && _position < length) return;
    // An infinite or NaN pitch leaves no place to wrap to.
    if (!_loop || length <= 0 || !std::isfinite(_position)) {
        Stop();
        return;
    }
    // Wraps as MixClip does, so the next mix carries on across the loop point.
    _position = std::fmod(_position, length);
    if (_position < 0) _position += length;
}

}  // namespace engine
