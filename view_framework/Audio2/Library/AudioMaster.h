#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Routine.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "view_framework/Audio2/Library/AudioLibrary.h"

// The framework has two audio layers that each name their entry point AudioMaster: this library-based one
// and the channel-based one in Keltonar::Vantrel::Audio. A namespace per layer keeps both names as games
// use them, and a scene uses one layer or the other.
namespace Keltonar::Vantrel::Audio2 {

// Plays effects by id from sfxLibrary, reusing idle sources of a clip and pruning the extra ones after the
// clip has played, and one music track at a time from musicLibrary, crossfading from the previous one. The
// "SFX" and "BGM" preferences (1 on, anything else off) are applied as levels of the groups' mixers.
class AudioMaster : public engine::Behaviour {
public:
    static constexpr const char* CHANNEL_BGM = "BGM";
    static constexpr const char* CHANNEL_SFX = "SFX";
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;

    static AudioMaster* Instance() { return _instance.get(); }

    std::shared_ptr<AudioLibrary> sfxLibrary;
    std::shared_ptr<AudioLibrary> musicLibrary;
    // Output of effects whose content names none.
    std::shared_ptr<engine::AudioMixerGroup> defaultChannel;
    // Its mixer exposes "SFX".
    std::shared_ptr<engine::AudioMixerGroup> sfxChannel;
    // Its mixer exposes "BGM".
    std::shared_ptr<engine::AudioMixerGroup> musicChannel;

    // Stores the switch under the key channel (any string) and, for "SFX" or "BGM", applies it.
    void SwitchAudioChannel(const std::string& channel, bool isOn);
    void PlaySFX(const std::string& id, bool isLoop = false);
    void PlaySFXWithSemitone(const std::string& id, float semitoneShift);
    void StopSFX(const std::string& id);
    void PlayBGM(const std::string& id, bool isLoop = true, float crossfadeTime = 1.0f);
    void StopBGM(const std::string& id);
    void StopCurrentBGM();

    static float CalculatePitchInSemitone(float semitoneShift);

    // Effect sources in creation order, and the music source playing or fading in.
    const std::vector<engine::Ref<engine::AudioSource>>& sfxSources() const { return _sfxSources; }
    engine::AudioSource* currentBgmSource() const { return _currentBgmSource.get(); }
    bool HasPendingCleanup(const std::shared_ptr<engine::AudioClip>& clip) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip, float delay, bool isLoop,
                              float volume, std::shared_ptr<engine::AudioMixerGroup> group,
                              std::vector<engine::Ref<engine::AudioSource>>& sources,
                              const std::string& sourceName);
    void DelayedCleanup(const std::shared_ptr<engine::AudioClip>& clip, float delay,
                        std::vector<engine::Ref<engine::AudioSource>>& sources);
    void CleanupExtraSources(const std::shared_ptr<engine::AudioClip>& clip,
                             std::vector<engine::Ref<engine::AudioSource>>& sources);
    void StopCleanup(const std::shared_ptr<engine::AudioClip>& clip);
    void StopSFX(const std::shared_ptr<engine::AudioClip>& clip);
    static void StopSource(engine::AudioSource* source);
    void ClearSources(std::vector<engine::Ref<engine::AudioSource>>& sources);
    void CrossfadeBGM(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to,
                      float duration);
    void ApplySwitch(const std::shared_ptr<engine::AudioMixerGroup>& group, const char* parameter, bool isOn);
    engine::AudioSource* MakeSource(const std::string& name, const std::shared_ptr<engine::AudioClip>& clip);

    static inline engine::Ref<AudioMaster> _instance;

    std::vector<engine::Ref<engine::AudioSource>> _sfxSources;
    engine::Ref<engine::AudioSource> _currentBgmSource;
    // At most one pending cleanup per clip.
    std::map<std::shared_ptr<engine::AudioClip>, engine::Routine> _cleanupRoutines;
};

}  // namespace Keltonar::Vantrel::Audio2
