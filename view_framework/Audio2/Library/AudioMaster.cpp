/*
 * Plays library sounds by id: effects on a reusable set of sources, music on one current source
 * that crossfades into the next. Play reuses an idle source with the same clip or makes a new one,
 * then schedules a cleanup that trims the extra sources of that clip. At most one cleanup per clip
 * is tracked, and each new one-shot play restarts it. The on/off switches are kept in the
 * preferences, applied to the mixer in Start and changed through SwitchAudioChannel.
 */
#include "view_framework/Audio2/Library/AudioMaster.h"

#include <algorithm>
#include <cmath>

#include "platform/Async/Waits.h"
#include "platform/Audio/AudioMixer.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/Storage/Prefs.h"

namespace Keltonar::Vantrel::Audio2 {

using engine::AudioClip;
using engine::AudioMixerGroup;
using engine::AudioSource;
using engine::Ref;

void AudioMaster::Awake() {
    if (_instance && _instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    _instance = this;
    // Begins with no effect sources, destroying any already in the list.
    ClearSources(_sfxSources);
}

void AudioMaster::Start() {
    // A second master removing itself leaves the levels to the live one.
    if (_instance.get() != this) return;
    // With nothing saved yet the default of 1 leaves the channel on.
    ApplySwitch(sfxChannel, CHANNEL_SFX, engine::Prefs::GetInt(CHANNEL_SFX, 1) == 1);
    ApplySwitch(musicChannel, CHANNEL_BGM, engine::Prefs::GetInt(CHANNEL_BGM, 1) == 1);
}

void AudioMaster::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

// The same string serves as preference key and mixer parameter, so the mixer must expose a
// parameter of exactly that name.
void AudioMaster::ApplySwitch(const std::shared_ptr<AudioMixerGroup>& group, const char* parameter,
                              bool isOn) {
    if (!group || !group->audioMixer()) {
        engine::Debug::LogErrorFormat("[AudioMaster] No mixer group set for \"{}\"", parameter);
        return;
    }
    group->audioMixer()->SetFloat(parameter, isOn ? kOnDb : kOffDb);
}

void AudioMaster::SwitchAudioChannel(const std::string& channel, bool isOn) {
    // Saved for whatever name is passed, while only the two known channels act on it.
    engine::Prefs::SetInt(channel, isOn ? 1 : 0);
    if (channel == CHANNEL_SFX) {
        ApplySwitch(sfxChannel, CHANNEL_SFX, isOn);
        // Switching off destroys the sources as well as lowering the level, so switching on again
        // does not bring back sounds that were playing.
        if (!isOn) ClearSources(_sfxSources);
    } else if (channel == CHANNEL_BGM) {
        ApplySwitch(musicChannel, CHANNEL_BGM, isOn);
        if (!isOn) StopCurrentBGM();
    }
}

void AudioMaster::PlaySFX(const std::string& id, bool isLoop) {
    const auto content = sfxLibrary ? sfxLibrary->GetContent(id) : nullptr;
    if (!content || !content->clip) return;
    Play(content->clip, 0, isLoop, content->volume, content->output, _sfxSources, "SFX_AudioSource");
}

void AudioMaster::PlaySFXWithSemitone(const std::string& id, float semitoneShift) {
    const auto content = sfxLibrary ? sfxLibrary->GetContent(id) : nullptr;
    if (!content || !content->clip) return;
    AudioSource* source =
        Play(content->clip, 0, false, content->volume, content->output, _sfxSources, "SFX_AudioSource");
    // Has to follow Play, which sets the pitch back to 1.
    source->setPitch(CalculatePitchInSemitone(semitoneShift));
}

// Twelve semitones double the pitch: 12 gives 2, -12 gives 0.5 and 0 leaves it at 1.
float AudioMaster::CalculatePitchInSemitone(float semitoneShift) {
    return std::pow(2.0f, semitoneShift / 12.0f);
}

AudioSource* AudioMaster::MakeSource(const std::string& name, const std::shared_ptr<AudioClip>& clip) {
    auto* source = engine::GameObject::Create(name, transform())->AddComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip(clip);
    return source;
}

AudioSource* AudioMaster::Play(const std::shared_ptr<AudioClip>& clip, float delay, bool isLoop, float volume,
                               std::shared_ptr<AudioMixerGroup> group, std::vector<Ref<AudioSource>>& sources,
                               const std::string& sourceName) {
    if (!group) group = defaultChannel;
    // Destroyed sources are dropped first, because the search below dereferences each entry.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source; });
    const auto idle = std::find_if(sources.begin(), sources.end(), [&](const Ref<AudioSource>& source) {
        // Matching on the clip means a source is reused only for the sound it was made for;
        // overlapping plays of one clip each get their own.
        return source->clip() == clip && !source->isPlaying();
    });
    AudioSource* source = idle != sources.end() ? idle->get() : nullptr;
    if (!source) {
        source = MakeSource(sourceName + "_" + clip->name(), clip);
        sources.emplace_back(source);
    }
    source->setLoop(isLoop);
    source->setVolume(volume);
    source->setOutputAudioMixerGroup(std::move(group));
    // A reused source may carry the shift of an earlier semitone play.
    source->setPitch(1.0f);
    source->PlayDelayed(delay);
    // A looping sound has no end to wait for, so it schedules no cleanup.
    if (isLoop) return source;
    // Restarts the wait: a 2-second clip played at 0 and again at 1.5 seconds is cleaned up at
    // 3.5, not at 2.
    StopCleanup(clip);
    DelayedCleanup(clip, clip->length() + delay, sources);
    return source;
}

void AudioMaster::StopCleanup(const std::shared_ptr<AudioClip>& clip) {
    const auto pending = _cleanupRoutines.find(clip);
    if (pending == _cleanupRoutines.end()) return;
    pending->second.Stop();
    _cleanupRoutines.erase(pending);
}

// The routine holds the source list by reference, so the list must outlive the wait; callers here
// pass the member _sfxSources.
void AudioMaster::DelayedCleanup(const std::shared_ptr<AudioClip>& clip, float delay,
                                 std::vector<Ref<AudioSource>>& sources) {
    engine::Routine routine = StartCoroutine([this, clip, delay, &sources]() -> engine::Task<void> {
        co_await engine::Delay(delay);
        CleanupExtraSources(clip, sources);
        _cleanupRoutines.erase(clip);
    });
    // A routine that has already finished has erased its entry, and storing it now would leave the
    // clip marked as pending.
    if (routine.IsRunning()) _cleanupRoutines.insert_or_assign(clip, std::move(routine));
}

// Keeps the first source of the clip for reuse and destroys the others that are silent. With the
// first idle, the second playing and the third idle, only the third goes. Sources of other clips
// are untouched.
void AudioMaster::CleanupExtraSources(const std::shared_ptr<AudioClip>& clip,
                                      std::vector<Ref<AudioSource>>& sources) {
    // Captured by reference, so the count holds even if the algorithm copies the predicate.
    bool first = true;
    std::erase_if(sources, [&](const Ref<AudioSource>& source) {
        if (!source) return true;
        if (source->clip() != clip) return false;
        if (first) {
            first = false;
            return false;
        }
        if (source->isPlaying()) return false;
        Destroy(source->gameObject());
        return true;
    });
}

void AudioMaster::StopSFX(const std::string& id) {
    const auto content = sfxLibrary ? sfxLibrary->GetContent(id) : nullptr;
    if (!content || !content->clip) return;
    // The trimming happens right away below, so the waiting cleanup is no longer needed.
    StopCleanup(content->clip);
    StopSFX(content->clip);
}

void AudioMaster::StopSFX(const std::shared_ptr<AudioClip>& clip) {
    // Every source of the clip stops; then, as after a cleanup, the first stays for reuse and the rest go.
    for (const auto& source : _sfxSources) {
        // Stopping comes first because the cleanup spares sources that are still playing.
        if (source && source->clip() == clip) StopSource(source.get());
    }
    CleanupExtraSources(clip, _sfxSources);
}

void AudioMaster::StopSource(AudioSource* source) {
    if (source && source->isPlaying()) source->Stop();
}

void AudioMaster::ClearSources(std::vector<Ref<AudioSource>>& sources) {
    for (const auto& source : sources) {
        if (source) Destroy(source->gameObject());
    }
    sources.clear();
}

// Each call makes a new source, even for the track already playing. It starts silent and is faded
// in against the current one, or goes straight to full volume when there is none.
void AudioMaster::PlayBGM(const std::string& id, bool isLoop, float crossfadeTime) {
    const auto content = musicLibrary ? musicLibrary->GetContent(id) : nullptr;
    if (!content || !content->clip) return;
    AudioSource* source = MakeSource("BGM_AudioSource_" + content->clip->name(), content->clip);
    source->setLoop(isLoop);
    source->setVolume(0);
    source->setOutputAudioMixerGroup(content->output);
    source->Play();
    if (_currentBgmSource) {
        CrossfadeBGM(_currentBgmSource, source, crossfadeTime);
        // The delayed destruction matches the length of the fade, so the old track stays audible
        // while it fades out.
        Destroy(_currentBgmSource->gameObject(), crossfadeTime);
    } else {
        source->setVolume(1);
    }
    // Replaced last, since the crossfade and the destruction above still need the outgoing source.
    _currentBgmSource = source;
}

// Linear fade: over 2 seconds, at 0.5 the old track is at 0.75 and the new one at 0.25. A duration
// of zero skips the loop and switches at once.
void AudioMaster::CrossfadeBGM(Ref<AudioSource> from, Ref<AudioSource> to, float duration) {
    StartCoroutine([from, to, duration]() -> engine::Task<void> {
        float t = 0;
        while (t < duration) {
            // Both references are tested on every frame, as either source can be destroyed while
            // the fade waits.
            if (from) from->setVolume(1 - t / duration);
            if (to) to->setVolume(t / duration);
            t += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        if (from) {
            from->Stop();
            from->setVolume(1);
        }
        if (to) to->setVolume(1);
    });
}

void AudioMaster::StopBGM(const std::string& id) {
    const auto content = musicLibrary ? musicLibrary->GetContent(id) : nullptr;
    if (!content || !content->clip || !_currentBgmSource) return;
    // Only the current track can be stopped by id; one that is already fading out is left to its
    // crossfade.
    if (_currentBgmSource->clip() != content->clip) return;
    StopCurrentBGM();
}

void AudioMaster::StopCurrentBGM() {
    if (!_currentBgmSource) return;
    StopSource(_currentBgmSource.get());
    Destroy(_currentBgmSource->gameObject());
    _currentBgmSource.reset();
}

// True from a one-shot play until its cleanup has run or been stopped.
bool AudioMaster::HasPendingCleanup(const std::shared_ptr<AudioClip>& clip) const {
    return _cleanupRoutines.contains(clip);
}

}  // namespace Keltonar::Vantrel::Audio2
