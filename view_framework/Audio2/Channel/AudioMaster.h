#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "view_framework/Audio2/Channel/AudioChannel.h"
#include "view_framework/Audio2/Channel/AudioPlayer.h"
#include "view_framework/Audio2/Channel/StopAllType.h"

// The framework has two audio layers that each name their entry point AudioMaster: this channel-based one
// and the library-based one in Keltonar::Vantrel::Audio2. A namespace per layer keeps both names as games
// use them, and a scene uses one layer or the other.
namespace Keltonar::Vantrel::Audio {

// Owns the named channels (music, effects and any added in the scene) and the master volume and mute that
// every channel's players fold in. One live instance; a second removes its own scene object.
class AudioMaster : public engine::Behaviour {
public:
    static constexpr const char* CHANNEL_MUSIC = "MUSIC_CHANNEL";
    static constexpr const char* CHANNEL_SFX = "SFX_CHANNEL";

    static AudioMaster* Instance() { return _instance.get(); }

    AudioMaster();

    // Every added channel, in the order added.
    const std::vector<std::pair<std::string, std::shared_ptr<AudioChannel>>>& AudioChannelsDict() const {
        return _audioChannelsDict;
    }
    // Channels added on Init after music and effects, in this order; set before the component wakes.
    std::vector<std::shared_ptr<AudioChannel>>& audioChannels() { return _audioChannels; }
    const std::shared_ptr<AudioChannel>& musicChannel() const { return _musicChannel; }
    const std::shared_ptr<AudioChannel>& sfxChannel() const { return _sfxChannel; }
    bool isInitialized() const { return _isInitialized; }

    void Init();
    void SetMasterVolume(float volume);
    void SetMasterMute(bool mute);

    // The static operations below throw std::logic_error "AudioMaster is not initialized" without a live,
    // initialised master.
    static bool AddChannel(const std::shared_ptr<AudioChannel>& audioChannel);
    static std::shared_ptr<AudioChannel> GetChannel(const std::string& channelId);
    static std::shared_ptr<AudioPlayer> GetAudioPlayerById(int32_t playbackId);
    static void StopAll(StopAllType stopAllType);
    // Nothing for a null player.
    static void UnregisterPlayer(const AudioPlayer* audioPlayer);
    static void UnregisterPlayer(int32_t playerId);
    static bool MasterMute();
    static void setMasterMute(bool mute);
    static float MasterVolume();
    static void setMasterVolume(float volume);
    static void ThrowExceptionIfNotInitialized();

protected:
    // The creation step.
    void Awake() override;
    void OnDestroy() override;

private:
    friend class AudioChannel;

    static inline engine::Ref<AudioMaster> _instance;

    bool _isInitialized = false;
    float _masterVolume = 1;
    bool _masterMute = false;
    std::shared_ptr<AudioChannel> _musicChannel;
    std::shared_ptr<AudioChannel> _sfxChannel;
    std::vector<std::shared_ptr<AudioChannel>> _audioChannels;
    std::vector<std::pair<std::string, std::shared_ptr<AudioChannel>>> _audioChannelsDict;
};

}  // namespace Keltonar::Vantrel::Audio
