/*
 * Wraps one engine source and mixes the player's own volume and mute with those of its channel
 * before writing them to the source. Setters store the own value and then call ApplyVolume or
 * ApplyMute, which the channel also calls when its side changes. Fades change the own volume frame
 * by frame, so channel and master changes still take effect during a fade. The source can vanish
 * before the player does, and calls then skip it.
 */
#include "view_framework/Audio2/Channel/AudioPlayer.h"

#include <algorithm>

#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "view_framework/Audio2/Channel/AudioChannel.h"
#include "view_framework/Audio2/Channel/ObjectDisposedException.h"

namespace Keltonar::Vantrel::Audio {

AudioPlayer::AudioPlayer(engine::AudioSource* audioSource, std::weak_ptr<AudioChannel> audioChannel)
    : _audioSource(audioSource), _audioChannel(std::move(audioChannel)) {}

void AudioPlayer::ThrowIfDisposed() const {
    if (_isDisposed) throw ObjectDisposedException("AudioPlayer");
}

// Does not throw after disposal, unlike the fluent calls; a missing source counts as not playing.
bool AudioPlayer::IsPlaying() const {
    return _audioSource && _audioSource->isPlaying();
}

bool AudioPlayer::IsLoop() const {
    return _audioSource && _audioSource->loop();
}

void AudioPlayer::ApplyVolume() {
    if (!_audioSource) return;
    // The link is weak, so a player can outlive its channel; its own volume then applies unscaled.
    const auto channel = _audioChannel.lock();
    _audioSource->setVolume(_volume * (channel ? channel->VolumeByScale() : 1.0f));
}

void AudioPlayer::ApplyMute() {
    if (!_audioSource) return;
    const auto channel = _audioChannel.lock();
    // Any one of player, channel or master being muted silences the source, and unmuting one does
    // not lift the others.
    _audioSource->setMute(_isMute || (channel && channel->IsMuteByScale()));
}

AudioPlayer& AudioPlayer::SetClip(std::shared_ptr<engine::AudioClip> audioClip) {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->setClip(std::move(audioClip));
    return *this;
}

AudioPlayer& AudioPlayer::SetMute(bool isMute) {
    ThrowIfDisposed();
    _isMute = isMute;
    ApplyMute();
    return *this;
}

AudioPlayer& AudioPlayer::SetVolume(float volume) {
    ThrowIfDisposed();
    _volume = volume;
    ApplyVolume();
    return *this;
}

AudioPlayer& AudioPlayer::SetLoop(bool isLoop) {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->setLoop(isLoop);
    return *this;
}

AudioPlayer& AudioPlayer::SetAudioMixerGroup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup) {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->setOutputAudioMixerGroup(std::move(audioMixerGroup));
    return *this;
}

AudioPlayer& AudioPlayer::Play() {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->Play();
    return *this;
}

AudioPlayer& AudioPlayer::Stop() {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->Stop();
    return *this;
}

AudioPlayer& AudioPlayer::Pause() {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->Pause();
    return *this;
}

AudioPlayer& AudioPlayer::Resume() {
    // Play makes the disposal check.
    return Play();
}

AudioPlayer& AudioPlayer::SeekTo(float time) {
    ThrowIfDisposed();
    if (_audioSource) _audioSource->setTime(time);
    return *this;
}

float AudioPlayer::GetTime() const {
    ThrowIfDisposed();
    return _audioSource ? _audioSource->time() : 0.0f;
}

AudioPlayer& AudioPlayer::FadeVolume(float volume, float duration) {
    ThrowIfDisposed();
    FadeVolumeAsync(volume, duration).Forget();
    return *this;
}

engine::Task<void> AudioPlayer::FadeVolumeAsync(float volume, float duration) {
    ThrowIfDisposed();
    // Ends the older fade first, so two fades do not write the volume in turn.
    if (_ctsVolumeSync) _ctsVolumeSync->Cancel();
    _ctsVolumeSync = std::make_shared<engine::CancellationTokenSource>();
    // Passing a shared pointer to itself keeps the player alive until the fade ends; the player
    // must be owned by a shared_ptr for this.
    return RunFade(shared_from_this(), volume, duration, _ctsVolumeSync->token());
}

engine::Task<void> AudioPlayer::RunFade(std::shared_ptr<AudioPlayer> self, float volume, float duration,
                                        engine::CancellationToken token) {
    // The start is the volume reached so far, so a fade that replaces another continues without a
    // jump.
    const float start = self->_volume;
    float elapsed = 0;
    try {
        // A duration of zero or less skips the loop, which also avoids dividing by zero, and the
        // target is set at once.
        while (elapsed < duration && !token.IsCancellationRequested()) {
            self->ThrowIfDisposed();
            elapsed += engine::Time::deltaTime();
            // From 1 to 0 over 2 seconds, 0.5 seconds in gives 1 + (0 - 1) * 0.25 = 0.75. The
            // clamp stops a long last frame from overshooting the target.
            self->_volume = start + (volume - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
            self->ApplyVolume();
            co_await engine::NextFrame(token);
        }
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Cancellation can also end the loop without an exception; writing the target then would
    // override the newer fade.
    if (token.IsCancellationRequested()) co_return;
    // The player may have been disposed during the last wait.
    self->ThrowIfDisposed();
    self->_volume = volume;
    self->ApplyVolume();
}

void AudioPlayer::Use(int32_t& playbackId) {
    // Without a source the id is 0, the same value that marks a free player.
    _playbackId = _audioSource ? _audioSource->GetInstanceID() : 0;
    playbackId = _playbackId;
}

void AudioPlayer::Unuse() {
    // Logged before the id is cleared, so the message shows the id being released.
    engine::Debug::LogFormat("Unuse: {}", _playbackId);
    _playbackId = 0;
}

void AudioPlayer::Reset() {
    _playbackId = 0;
    if (_audioSource) _audioSource->setClip(nullptr);
    _volume = 1;
    ApplyVolume();
    _isMute = false;
    ApplyMute();
    if (_audioSource) _audioSource->setLoop(false);
}

void AudioPlayer::ClearAudioSource() {
    if (!_audioSource) return;
    _audioSource->setClip(nullptr);
    _audioSource->Stop();
    engine::Object::Destroy(_audioSource->gameObject());
    // With the reference dropped, later calls skip the source and IsPlaying reports false.
    _audioSource.reset();
}

void AudioPlayer::Dispose() {
    if (_isDisposed) return;
    ClearAudioSource();
    _isDisposed = true;
}

}  // namespace Keltonar::Vantrel::Audio
