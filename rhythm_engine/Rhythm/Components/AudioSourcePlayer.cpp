/*
 * Keeps a song clock made of two parts, the position last read from the source and the time added
 * since. UpdateTime advances it while playing, and Play, Pause and Seek set both parts anew from
 * the source. In fake mode realSource yields null, so the same null checks that cover a missing
 * source keep the audio untouched.
 */
#include "rhythm_engine/Rhythm/Components/AudioSourcePlayer.h"

#include <cmath>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Rhythm {

bool AudioSourcePlayer::fakeMode() const {
    return context() && context()->fakeMode;
}

engine::AudioSource* AudioSourcePlayer::realSource() const {
    return fakeMode() ? nullptr : source.get();
}

float AudioSourcePlayer::SourcePosition() const {
    const engine::AudioSource* real = realSource();
    return real && real->clip() ? real->time() : 0.0f;
}

void AudioSourcePlayer::Init() {
    if (RhythmContext* rhythm = context()) rhythm->audioPlayer = this;
}

void AudioSourcePlayer::Prepare() {
    if (engine::AudioSource* real = realSource()) {
        real->setPlayOnAwake(false);
        real->setLoop(false);
    }
    _isPlaying = false;
    sourceTime = 0;
    simulateTime = 0;
    _audioSpeed = 1;
}

// The flag is set before the source check, because without a real source it is what isPlaying
// reports. Fake mode keeps its current time and resumes from there.
void AudioSourcePlayer::Play() {
    _isPlaying = true;
    engine::AudioSource* real = realSource();
    if (!real) return;
    sourceTime = SourcePosition();
    simulateTime = 0;
    real->Play();
}

void AudioSourcePlayer::Pause() {
    _isPlaying = false;
    engine::AudioSource* real = realSource();
    if (!real) return;
    real->Pause();
    sourceTime = SourcePosition();
    simulateTime = 0;
}

bool AudioSourcePlayer::isPlaying() const {
    const engine::AudioSource* real = realSource();
    return real ? real->isPlaying() : _isPlaying;
}

void AudioSourcePlayer::Seek(float time) {
    if (fakeMode()) {
        sourceTime = time;
        simulateTime = 0;
        return;
    }
    engine::AudioSource* real = realSource();
    if (!real || !real->clip()) return;
    const float length = real->clip()->length();
    // A clip that reports no length skips the range check, as there is no end to compare with.
    if (length > 0 && (time < 0 || time > length)) return;
    real->setTime(time);
    sourceTime = real->time();
    // Holds the gap between the requested time and the one the source settled on. Seeking to 10.0
    // with the source at 9.99 leaves 0.01 here, so audioTime still gives 10.0.
    simulateTime = time - sourceTime;
}

void AudioSourcePlayer::UpdateTime(float dt) {
    if (!isPlaying()) return;
    if (fakeMode()) {
        sourceTime += dt;
        simulateTime = 0;
        return;
    }
    const engine::AudioSource* real = realSource();
    if (!real || !real->clip()) return;
    const float position = real->time();
    // The source still reports the position read last, so frame time fills the gap. With
    // sourceTime 2.0 and two frames of 0.016, audioTime reaches 2.032; once the source reports
    // 2.03, that value takes over and the extrapolation restarts at zero, so the clock can step
    // back slightly.
    if (std::abs(sourceTime - position) < TIME_SYNC_THRESHOLD) {
        simulateTime += dt;
        return;
    }
    sourceTime = position;
    simulateTime = 0;
}

float AudioSourcePlayer::audioDuration() const {
    const engine::AudioSource* real = realSource();
    return real && real->clip() ? real->clip()->length() : 0.0f;
}

float AudioSourcePlayer::audioSpeed() const {
    const engine::AudioSource* real = realSource();
    return real ? real->pitch() : _audioSpeed;
}

// The speed is remembered even with a real source, so fake mode or a missing source can still
// report it.
void AudioSourcePlayer::setAudioSpeed(float speed) {
    _audioSpeed = speed;
    if (engine::AudioSource* real = realSource()) real->setPitch(speed);
}

}  // namespace Rhythm
