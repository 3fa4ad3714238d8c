#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Play/StageTrace.h"
#include "match/Gameplay/CVP/MaxScoreResult.h"
#include "match/Records/RankData.h"
#include "platform/Serialization/JsonWriter.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

namespace app {

// The chart as the session loaded it.
struct PlayChartSummary {
    std::string songName;
    // Notes in the file, before the match adds its "shadow" copies.
    int32_t notes = 0;
    // Notes in the file by type.
    std::map<std::string, int32_t> notesByKind;
    // The "shadow" copies the match added to the file's notes.
    int32_t shadowNotes = 0;
    // Notes the match plays, "shadow" copies included: each gets a tile and is judged once, for the player
    // and for each bot. With the ignored ones they make notes + shadowNotes.
    int32_t scheduledNotes = 0;
    // Notes the match cannot play, by reason (every reason listed, in a fixed order); they are in no count.
    std::vector<std::pair<std::string, int32_t>> ignoredNotes;
    // Seconds of the song's clip; silent when no audio file was given.
    float audioLength = 0;
    bool silentAudio = false;

    void ToJson(engine::JsonWriter& writer) const;
};

// The player's own line of the match.
struct PlayPlayerTotals {
    int32_t score = 0;
    int32_t perfectHits = 0;
    int32_t greatHits = 0;
    int32_t coolHits = 0;
    int32_t missHits = 0;
    // perfectHits + greatHits + coolHits + missHits: each scheduled note is judged once.
    int32_t judgedNotes = 0;
    // The longest spacebar perfect streak reached.
    int32_t bestStreak = 0;

    void ToJson(engine::JsonWriter& writer) const;
};

// What `game play` prints: one document whose keys stay in a fixed order.
struct PlayReport {
    PlayChartSummary chart;
    Match::MaxScoreResult maxScore;
    PlayPlayerTotals player;
    std::vector<Match::RankData> ranking;
    // Every match event by name, raised or not, in the hub's order.
    std::vector<std::pair<std::string, int32_t>> events;
    // Every effect kind by name, played or not, in a fixed order.
    std::vector<std::pair<std::string, int32_t>> effects;
    // What the stage did: dance phases, ranking-spot moves, the runway and the live camera.
    StageTrace stage;
    int32_t seed = 0;
    int32_t fps = 60;
    int32_t frames = 0;
    // Song seconds at the end of the match.
    float songTime = 0;
    std::string endState;

    void ToJson(engine::JsonWriter& writer) const;

    // The chart, the scores and the standings of the match the context holds, with the counts of its events
    // and effects; the run's own fields (seed, fps, frames) are the caller's.
    static PlayReport Of(const Rhythm::SongDataContainer& chart, const Rhythm::RhythmContext& context,
                         float audioLength, bool silentAudio,
                         std::vector<std::pair<std::string, int32_t>> events,
                         std::vector<std::pair<std::string, int32_t>> effects, int32_t bestStreak);
};

}  // namespace app
