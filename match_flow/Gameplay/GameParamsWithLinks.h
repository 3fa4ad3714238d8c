#pragma once

#include <string>

#include "match_flow/Gameplay/GameParams.h"

namespace MatchFlow {

// Match parameters whose media are downloaded by link before the match: the kind the game builds.
class GameParamsWithLinks final : public GameParams {
public:
    std::string SongAudioLink;
    // Either ending link may be empty: the song then ends without its ending music.
    std::string SongEndingStartLink;
    std::string SongEndingLoopLink;
    // The chart document.
    std::string SongJsonLink;
};

}  // namespace MatchFlow
