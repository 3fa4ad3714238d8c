/*
 * Registers the audio channels and fronts them with static calls that go through the one live
 * instance. Awake claims that instance and then runs Init, which adds music, effects and the extra
 * channels; adding a channel is what builds its pool. Master volume and mute are only stored here,
 * and the channels are told to re-apply them, reading the values back from the master.
 */
#include "view_framework/Audio2/Channel/AudioMaster.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel::Audio {

AudioMaster::AudioMaster()
    : _musicChannel(std::make_shared<AudioChannel>(CHANNEL_MUSIC, nullptr, 2)),
      _sfxChannel(std::make_shared<AudioChannel>(CHANNEL_SFX, nullptr, 5)) {}

void AudioMaster::Awake() {
    if (_instance && _instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    // Has to precede Init, since AddChannel reaches the master through _instance and throws
    // without it.
    _instance = this;
    Init();
}

void AudioMaster::OnDestroy() {
    // A duplicate that destroys itself must not clear the reference to the live master.
    if (_instance.get() == this) _instance.reset();
}

void AudioMaster::Init() {
    if (_isInitialized) return;
    _audioChannelsDict.clear();
    // Set before the first AddChannel, whose guard would otherwise throw.
    _isInitialized = true;
    AddChannel(_musicChannel);
    AddChannel(_sfxChannel);
    for (const auto& channel : _audioChannels)
        AddChannel(channel);
}

void AudioMaster::SetMasterVolume(float volume) {
    // Stored first because each player reads the value back while it re-applies its volume.
    _masterVolume = volume;
    for (const auto& [id, channel] : _audioChannelsDict)
        channel->UpdateVolume();
}

void AudioMaster::SetMasterMute(bool mute) {
    _masterMute = mute;
    for (const auto& [id, channel] : _audioChannelsDict)
        channel->UpdateMute();
}

void AudioMaster::ThrowExceptionIfNotInitialized() {
    if (!_instance || !_instance->_isInitialized) throw std::logic_error("AudioMaster is not initialized");
}

bool AudioMaster::AddChannel(const std::shared_ptr<AudioChannel>& audioChannel) {
    ThrowExceptionIfNotInitialized();
    if (!audioChannel || audioChannel->ChannelId().empty()) {
        engine::Debug::LogError("Audio channel id is empty, skip add channel");
        return false;
    }
    auto& channels = _instance->_audioChannelsDict;
    // The channels sit in a vector to keep the order added, so a duplicate id is found by a linear
    // scan.
    const bool exists = std::any_of(channels.begin(), channels.end(), [&](const auto& entry) {
        return entry.first == audioChannel->ChannelId();
    });
    if (exists) {
        engine::Debug::LogErrorFormat("Audio channel {} already exists", audioChannel->ChannelId());
        return false;
    }
    channels.emplace_back(audioChannel->ChannelId(), audioChannel);
    // Init acts once per channel, so one that is already initialised keeps its present pool and
    // master.
    audioChannel->Init(_instance.get());
    return true;
}

std::shared_ptr<AudioChannel> AudioMaster::GetChannel(const std::string& channelId) {
    ThrowExceptionIfNotInitialized();
    for (const auto& [id, channel] : _instance->_audioChannelsDict) {
        if (id == channelId) return channel;
    }
    engine::Debug::LogErrorFormat("Audio channel {} not found", channelId);
    return nullptr;
}

std::shared_ptr<AudioPlayer> AudioMaster::GetAudioPlayerById(int32_t playbackId) {
    ThrowExceptionIfNotInitialized();
    for (const auto& [id, channel] : _instance->_audioChannelsDict) {
        // Only reserved players are found, as channels index players by id only on registration.
        if (auto player = channel->GetAudioPlayerById(playbackId)) return player;
    }
    return nullptr;
}

void AudioMaster::StopAll(StopAllType stopAllType) {
    ThrowExceptionIfNotInitialized();
    for (const auto& [id, channel] : _instance->_audioChannelsDict)
        channel->StopAll(stopAllType);
}

void AudioMaster::UnregisterPlayer(const AudioPlayer* audioPlayer) {
    if (!audioPlayer) return;
    UnregisterPlayer(audioPlayer->PlaybackId());
}

void AudioMaster::UnregisterPlayer(int32_t playerId) {
    ThrowExceptionIfNotInitialized();
    // The id does not tell its channel, so each one is asked; those that do not hold it ignore the
    // call.
    for (const auto& [id, channel] : _instance->_audioChannelsDict)
        channel->UnregisterAudioPlayer(playerId);
}

bool AudioMaster::MasterMute() {
    ThrowExceptionIfNotInitialized();
    return _instance->_masterMute;
}

void AudioMaster::setMasterMute(bool mute) {
    ThrowExceptionIfNotInitialized();
    _instance->SetMasterMute(mute);
}

float AudioMaster::MasterVolume() {
    ThrowExceptionIfNotInitialized();
    return _instance->_masterVolume;
}

void AudioMaster::setMasterVolume(float volume) {
    ThrowExceptionIfNotInitialized();
    _instance->SetMasterVolume(volume);
}

}  // namespace Keltonar::Vantrel::Audio
