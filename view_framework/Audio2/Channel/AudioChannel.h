#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "view_framework/Audio2/Channel/AudioPlayer.h"
#include "view_framework/Audio2/Channel/StopAllType.h"

namespace Keltonar::Vantrel::Audio {

class AudioMaster;

// A named group of players routed to one mixer group, with a volume and mute of its own. Its pool is made
// when the master adds it and grows whenever every player is busy; players leave it only on Dispose.
class AudioChannel : public std::enable_shared_from_this<AudioChannel> {
public:
    AudioChannel(std::string channelId, std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup,
                 int32_t poolSize);

    const std::string& ChannelId() const { return _channelId; }
    const std::vector<std::shared_ptr<AudioPlayer>>& AudioPlayers() const { return _audioPlayerPool; }
    int32_t poolSize() const { return _poolSize; }
    bool isInitialized() const { return _isInitialized; }

    float Volume() const { return _volume; }
    // Always re-applies to every player.
    void SetVolume(float volume);
    bool IsMute() const { return _isMute; }
    // Acts only on a change.
    void SetIsMute(bool isMute);
    const std::shared_ptr<engine::AudioMixerGroup>& AudioMixerGroup() const { return _audioMixerGroup; }

    AudioChannel& SetChannelVolume(float volume);
    AudioChannel& SetChannelMute(bool isMute);
    AudioChannel& SetAudioMixerGroup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup);

    // Makes the pool under a root object below the master's; later calls do nothing.
    void Init(AudioMaster* audioMaster);
    // Plays the clip once on a free player, which stays free; null (logged) before Init.
    std::shared_ptr<AudioPlayer> Play(std::shared_ptr<engine::AudioClip> audioClip);
    void StopAll(StopAllType stopAllType);
    // Reserves a free player under a new id until UnregisterAudioPlayer; null (logged, no id) before Init.
    std::shared_ptr<AudioPlayer> RegisterAudioPlayer(int32_t& playbackId);
    void UnregisterAudioPlayer(int32_t playbackId);
    std::shared_ptr<AudioPlayer> GetAudioPlayerById(int32_t playbackId) const;
    void ClearUsedAudioPlayer();

    // Channel × master volume (1 before a master), channel or master mute.
    float VolumeByScale() const;
    bool IsMuteByScale() const;
    void UpdateVolume();
    void UpdateMute();

    void Dispose();

private:
    void LogNotInitialized() const;
    std::shared_ptr<AudioPlayer> MakePlayer();
    std::shared_ptr<AudioPlayer> FindFreePlayer();

    std::string _channelId;
    float _volume = 1;
    bool _isMute = false;
    std::shared_ptr<engine::AudioMixerGroup> _audioMixerGroup;
    int32_t _poolSize;
    std::vector<std::shared_ptr<AudioPlayer>> _audioPlayerPool;
    bool _isInitialized = false;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<AudioMaster> _audioMaster;
    // Made on the first reservation.
    std::optional<std::map<int32_t, std::shared_ptr<AudioPlayer>>> _audioPlayerUsedDict;
};

}  // namespace Keltonar::Vantrel::Audio
