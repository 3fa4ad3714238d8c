#pragma once

#include <memory>
#include <string>

#include "match_flow/Gameplay/GameParams.h"
#include "platform/Audio/AudioClip.h"

namespace MatchFlow {

// Match parameters whose media are already in memory, so the flow downloads nothing: the entry for a caller
// that holds its song locally.
class GameParamsWithLocal final : public GameParams {
public:
    std::shared_ptr<engine::AudioClip> SongAudio;
    std::shared_ptr<engine::AudioClip> SongEndingStartAudio;
    std::shared_ptr<engine::AudioClip> SongEndingLoopAudio;
    // The chart document.
    std::string SongJson;
};

}  // namespace MatchFlow
