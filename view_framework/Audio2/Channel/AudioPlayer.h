#pragma once

#include <cstdint>
#include <memory>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Ref.h"

namespace Keltonar::Vantrel::Audio {

class AudioChannel;

// One engine source of a channel, free (playback id 0) or reserved under an id. Its own volume and mute are
// combined with its channel's and the master's before they reach the source. Every fluent operation throws
// ObjectDisposedException once the player is disposed.
class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
public:
    AudioPlayer(engine::AudioSource* audioSource, std::weak_ptr<AudioChannel> audioChannel);

    bool IsPlaying() const;
    bool IsLoop() const;
    int32_t PlaybackId() const { return _playbackId; }
    engine::AudioSource* AudioSource() const { return _audioSource.get(); }
    bool isDisposed() const { return _isDisposed; }

    AudioPlayer& SetClip(std::shared_ptr<engine::AudioClip> audioClip);
    AudioPlayer& SetMute(bool isMute);
    AudioPlayer& SetVolume(float volume);
    AudioPlayer& SetLoop(bool isLoop);
    AudioPlayer& SetAudioMixerGroup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup);
    AudioPlayer& Play();
    AudioPlayer& Stop();
    AudioPlayer& Pause();
    // Plays on; a paused source continues where it was.
    AudioPlayer& Resume();
    AudioPlayer& SeekTo(float time);
    float GetTime() const;
    // Starts FadeVolumeAsync without waiting for it.
    AudioPlayer& FadeVolume(float volume, float duration);
    // Moves the own volume to volume over duration seconds of game time, one step per frame from this call
    // on; a newer fade on the player takes over from the volume reached and this one ends untouched.
    engine::Task<void> FadeVolumeAsync(float volume, float duration);

    // Reserves the player under its source's instance id.
    void Use(int32_t& playbackId);
    void Unuse();
    // Back to a free player without a clip, at own volume 1, unmuted, not looping.
    void Reset();
    // Removes the clip, stops and destroys the source's scene object.
    void ClearAudioSource();
    void Dispose();

    // Re-apply the effective volume and mute to the source.
    void ApplyVolume();
    void ApplyMute();

private:
    void ThrowIfDisposed() const;
    static engine::Task<void> RunFade(std::shared_ptr<AudioPlayer> self, float volume, float duration,
                                      engine::CancellationToken token);

    engine::Ref<engine::AudioSource> _audioSource;
    float _volume = 1;
    bool _isMute = false;
    bool _isDisposed = false;
    int32_t _playbackId = 0;
    std::weak_ptr<AudioChannel> _audioChannel;
    std::shared_ptr<engine::CancellationTokenSource> _ctsVolumeSync;
};

}  // namespace Keltonar::Vantrel::Audio
