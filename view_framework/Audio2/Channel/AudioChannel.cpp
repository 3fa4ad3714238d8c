/*
 * Keeps a pool of players and hands them out either for a single clip or reserved under a playback
 * id. Init has to come first, because it stores the master and fills the pool; Play and
 * RegisterAudioPlayer refuse to work before it. Volume and mute are pulled rather than pushed: a
 * change here only tells the players to re-apply, and each one then reads the combined value back
 * through VolumeByScale and IsMuteByScale. Reserved players stay in the pool as well, with the id
 * map as a second index.
 */
#include "view_framework/Audio2/Channel/AudioChannel.h"

#include <algorithm>

#include "platform/Audio/AudioSource.h"
#include "platform/Log/Debug.h"
#include "view_framework/Audio2/Channel/AudioMaster.h"

namespace Keltonar::Vantrel::Audio {

AudioChannel::AudioChannel(std::string channelId, std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup,
                           int32_t poolSize)
    : _channelId(std::move(channelId)), _audioMixerGroup(std::move(audioMixerGroup)), _poolSize(poolSize) {}

void AudioChannel::SetVolume(float volume) {
    _volume = volume;
    UpdateVolume();
}

void AudioChannel::SetIsMute(bool isMute) {
    if (_isMute == isMute) return;
    _isMute = isMute;
    UpdateMute();
}

AudioChannel& AudioChannel::SetChannelVolume(float volume) {
    SetVolume(volume);
    return *this;
}

AudioChannel& AudioChannel::SetChannelMute(bool isMute) {
    SetIsMute(isMute);
    return *this;
}

AudioChannel& AudioChannel::SetAudioMixerGroup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup) {
    _audioMixerGroup = std::move(audioMixerGroup);
    for (const auto& player : _audioPlayerPool) {
        // The player's setter throws once it is disposed, so one disposed player would stop the
        // rest from being updated.
        if (!player->isDisposed()) player->SetAudioMixerGroup(_audioMixerGroup);
    }
    return *this;
}

void AudioChannel::Init(AudioMaster* audioMaster) {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const auto& player : _audioPlayerPool)
        player->ClearAudioSource();
    _audioPlayerPool.clear();
    // A pool size of zero or less still yields one player.
    _poolSize = std::max(_poolSize, 1);
    _root =
        engine::GameObject::Create(_channelId + " Audio", audioMaster ? audioMaster->transform() : nullptr);
    // Must be set before the players are made: without a master VolumeByScale returns 1, so new
    // sources would start without the channel's volume.
    _audioMaster = audioMaster;
    for (int32_t i = 0; i < _poolSize; ++i)
        MakePlayer();
}

// Adds one player to the pool, named by its index, so a channel "A" with two players names the
// next object "A_2". The channel must be owned by a shared_ptr; otherwise weak_from_this is empty
// and the player ignores the channel's volume and mute.
std::shared_ptr<AudioPlayer> AudioChannel::MakePlayer() {
    auto* object = engine::GameObject::Create(fmt::format("{}_{}", _channelId, _audioPlayerPool.size()),
                                              _root ? _root->transform() : nullptr);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    auto player = std::make_shared<AudioPlayer>(source, weak_from_this());
    player->SetAudioMixerGroup(_audioMixerGroup);
    player->ApplyVolume();
    player->ApplyMute();
    _audioPlayerPool.push_back(player);
    return player;
}

// The id test keeps a reserved player out of reach even while it is silent. When no player
// qualifies the pool grows by one, so an initialised channel does not run out.
std::shared_ptr<AudioPlayer> AudioChannel::FindFreePlayer() {
    if (!_isInitialized) return nullptr;
    const auto free = std::find_if(_audioPlayerPool.begin(), _audioPlayerPool.end(), [](const auto& player) {
        return !player->isDisposed() && !player->IsPlaying() && player->PlaybackId() == 0;
    });
    return free != _audioPlayerPool.end() ? *free : MakePlayer();
}

void AudioChannel::LogNotInitialized() const {
    engine::Debug::LogErrorFormat("AudioChannel {} is not initialized", _channelId);
}

std::shared_ptr<AudioPlayer> AudioChannel::Play(std::shared_ptr<engine::AudioClip> audioClip) {
    if (!_isInitialized) {
        LogNotInitialized();
        return nullptr;
    }
    auto player = FindFreePlayer();
    // Drops the clip, volume, mute and loop left by the previous use before the new clip is set.
    player->Reset();
    player->SetClip(std::move(audioClip)).Play();
    return player;
}

void AudioChannel::StopAll(StopAllType stopAllType) {
    for (const auto& player : _audioPlayerPool) {
        // Works on the source directly because the player's own Stop throws after disposal; a
        // disposed player has no source and is skipped.
        engine::AudioSource* source = player->AudioSource();
        if (!source) continue;
        source->Stop();
        if (stopAllType == StopAllType::StopAndClearClip) source->setClip(nullptr);
    }
}

std::shared_ptr<AudioPlayer> AudioChannel::RegisterAudioPlayer(int32_t& playbackId) {
    if (!_isInitialized) {
        LogNotInitialized();
        return nullptr;
    }
    auto player = FindFreePlayer();
    player->Reset();
    // Fills playbackId from the source, so it has to run before the id is used as the map key.
    player->Use(playbackId);
    if (!_audioPlayerUsedDict) _audioPlayerUsedDict.emplace();
    _audioPlayerUsedDict->insert_or_assign(playbackId, player);
    return player;
}

void AudioChannel::UnregisterAudioPlayer(int32_t playbackId) {
    if (!_isInitialized) LogNotInitialized();
    if (!_audioPlayerUsedDict) return;
    const auto found = _audioPlayerUsedDict->find(playbackId);
    if (found == _audioPlayerUsedDict->end()) return;
    // Clears the id without stopping the source, so a player that is still sounding is not handed
    // out again until it ends.
    found->second->Unuse();
    _audioPlayerUsedDict->erase(found);
}

std::shared_ptr<AudioPlayer> AudioChannel::GetAudioPlayerById(int32_t playbackId) const {
    if (!_isInitialized || !_audioPlayerUsedDict) return nullptr;
    const auto found = _audioPlayerUsedDict->find(playbackId);
    return found == _audioPlayerUsedDict->end() ? nullptr : found->second;
}

void AudioChannel::ClearUsedAudioPlayer() {
    if (!_audioPlayerUsedDict) return;
    for (const auto& [id, player] : *_audioPlayerUsedDict)
        player->Unuse();
    _audioPlayerUsedDict->clear();
}

// With channel volume 0.5 and master volume 0.8 this gives 0.4, and a player at its own 0.5 ends
// up at 0.2 on its source.
float AudioChannel::VolumeByScale() const {
    return _audioMaster ? _volume * _audioMaster->_masterVolume : 1.0f;
}

bool AudioChannel::IsMuteByScale() const {
    return _isMute || (_audioMaster && _audioMaster->_masterMute);
}

void AudioChannel::UpdateVolume() {
    for (const auto& player : _audioPlayerPool)
        player->ApplyVolume();
}

void AudioChannel::UpdateMute() {
    for (const auto& player : _audioPlayerPool)
        player->ApplyMute();
}

void AudioChannel::Dispose() {
    // Callers may still hold these players; their fluent calls throw from here on.
    for (const auto& player : _audioPlayerPool)
        player->Dispose();
    _audioPlayerPool.clear();
    _audioPlayerUsedDict.reset();
    // Later calls log that the channel is not initialised instead of growing a new pool.
    _isInitialized = false;
}

}  // namespace Keltonar::Vantrel::Audio
