#pragma once

#include <memory>

#include "platform/Assets/TextAsset.h"
#include "platform/Async/Task.h"
#include "platform/Audio/AudioClip.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {

// Loads a song once the pool has warmed up, and optionally starts it once the game is ready.
class CVCSongAutoStart : public RhythmBehaviour {
public:
    CVCSongAutoStart() = default;
    explicit CVCSongAutoStart(std::shared_ptr<RhythmContext> context) : RhythmBehaviour(std::move(context)) {}

    bool autoLoad = true;
    bool autoStart = false;
    std::shared_ptr<engine::TextAsset> _songJson;
    std::shared_ptr<engine::AudioClip> _songAudio;

    // Starts the auto-start routine; hooks no handlers.
    void Init() override;

private:
    engine::Task<void> AutoStartRoutine();
};

}  // namespace Rhythm
