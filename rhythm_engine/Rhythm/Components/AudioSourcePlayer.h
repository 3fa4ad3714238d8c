#pragma once

#include <memory>

#include "platform/Audio/AudioSource.h"
#include "platform/Core/Ref.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IAudioPlayer.h"

namespace Rhythm {

// The song's audio on one engine audio source. The source reports its position in device-buffer steps, so
// between two reports the player extrapolates with the frame time the clock hands it. In the context's fake
// mode it plays nothing and only runs its own time.
class AudioSourcePlayer : public RhythmBehaviour, public IAudioPlayer {
public:
    static constexpr float TIME_SYNC_THRESHOLD = 0.001f;

    AudioSourcePlayer() = default;
    explicit AudioSourcePlayer(std::shared_ptr<RhythmContext> context)
        : RhythmBehaviour(std::move(context)) {}

    engine::Ref<engine::AudioSource> source;
    // The source position read last, or the simulated time in fake mode.
    float sourceTime = 0;
    // Extrapolated since sourceTime was read.
    float simulateTime = 0;

    bool fakeMode() const;

    // Makes this the context's audio player; hooks no handlers.
    void Init() override;
    void Prepare() override;
    void Play() override;
    void Pause() override;
    // Real mode ignores a time outside the clip.
    void Seek(float time) override;
    void UpdateTime(float dt) override;
    float audioTime() const override { return sourceTime + simulateTime; }
    float audioDuration() const override;
    float audioSpeed() const override;
    void setAudioSpeed(float speed) override;
    bool isPlaying() const override;

private:
    // Not in fake mode and with a source.
    engine::AudioSource* realSource() const;
    float SourcePosition() const;

    bool _isPlaying = false;
    float _audioSpeed = 1;
};

}  // namespace Rhythm
