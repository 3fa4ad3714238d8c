#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Tween.h"
#include "screens/Audio/BgmClipPair.h"

namespace Screens {

// The background music of a menu screen: a pair of clips chosen at random, the intro faded in and played
// once, then the loop. The screens start it after they show and stop it before they hide; the song preview
// player ducks it under a preview. Volume fades are linear and end with the component.
class BgmPlayer : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<BgmClipPair> _bgmPairs;
    float _fadeInDuration = 1;
    float _fadeOutDuration = 0.5f;
    // The full music volume.
    float _volume = 1;

    // Music is wanted and the source plays.
    bool IsPlaying() const;

    // Plays a pair chosen at random.
    void Play();
    // Plays the pair at that index; an index outside the pairs is a warning.
    void Play(int32_t pairIndex);
    // Fades the music out and stops it.
    void Stop();
    // Fades to silence, the music playing on; a negative duration takes the configured fade-out.
    engine::Task<> FadeOut(float duration);
    // Fades back to the music volume; a negative duration takes the configured fade-in. Music that does not
    // play is not started.
    engine::Task<> FadeIn(float duration);
    // Leaves the volume where the running fade has brought it.
    void CancelFade();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayPair(const BgmClipPair& pair);
    // The intro from silence, then the loop, while music is wanted and no newer pair has started.
    engine::Task<> PlaySequence(uint32_t sequence);
    engine::Task<> FadeTo(float volume, float duration);
    // A linear volume tween from the current volume, bound to this component.
    std::shared_ptr<engine::Tween> StartFade(float from, float to, float duration);

    std::shared_ptr<engine::Tween> _fadeMotionHandle;
    float _targetVolume = 1;
    std::shared_ptr<engine::AudioClip> _currentStartClip;
    std::shared_ptr<engine::AudioClip> _currentLoopClip;
    bool _isPlaying = false;
    // Counts the pairs started, so that a sequence cut short by a newer one ends instead of playing on.
    uint32_t _sequence = 0;
};

}  // namespace Screens
