#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "match/Bot/BotData.h"
#include "match/Gameplay/CVP/NoteIndexSet.h"
#include "match/Records/MatchPlayerInfo.h"
#include "profile/Config/HitAccuracy.h"

namespace Rhythm {
class RhythmContext;
class SongNote;
class TileContext;
}  // namespace Rhythm

namespace Match {

class BotConfig;
class CVPGameConfig;

// The bots of one match: each draws a grade for every note from its rates and scores it the way a player
// hit is scored, announcing it on the match events. Owned by the match's scoring state.
class BotScoreManager {
public:
    static const std::array<const char*, 71> BotNamePool;

    // Builds botCount bots: named, levelled and dressed from the participant records where there is one,
    // from the name pool otherwise; rates from the slot of the same index.
    BotScoreManager(std::shared_ptr<const CVPGameConfig> config, int32_t botCount,
                    Rhythm::RhythmContext* context, const std::vector<std::shared_ptr<BotConfig>>& botConfigs,
                    const std::vector<MatchPlayerInfo>& playerInfoList);

    // In opponent order.
    const std::vector<BotData>& Bots() const { return _bots; }
    // Overrides one bot's score, as a forced end of the match does; an index past the bots changes nothing.
    void SetBotScore(size_t botIndex, int32_t score) {
        if (botIndex < _bots.size()) _bots[botIndex].Score = score;
    }

    // A pool name not in usedNames; "Player" and a number when a hundred draws found none.
    static std::string GetUniqueBotName(const std::set<std::string>& usedNames);

    // Draws and scores this tile's note for every bot. Each note is rolled once per run of the song: a tile
    // spawned again after a rewind is not rolled again, and a tile that is not one of the chart's notes
    // (the warm-up's) is never rolled.
    void SimulateBotHit(const Rhythm::TileContext& tileContext);
    // After a miss with hide-after-miss on: the notes of the current stage, up to its first spacebar note,
    // count as this bot's misses without a draw.
    void MarkTilesToSkipForBot(int32_t botIndex, const Rhythm::TileContext& missedTile);
    static int32_t GetBotToleranceIndex(const BotConfig& botConfig, bool isPerfectTile);
    static bool SimulateLongNoteCompletion(LiveContent::HitAccuracy hitAccuracy);
    // Counters, skip sets and rolled notes back to empty, for a new match.
    void Reset();
    // A new run of the song (a restart or an endless replay): every note is rolled again and the skips of
    // the last run are dropped, while the bots' scores carry over.
    void BeginSongRun();

private:
    // The bot's rates, or the default slot's for a bot without one.
    const BotConfig& RatesOf(const BotData& bot) const;
    bool IsChartNote(const Rhythm::TileContext& tileContext) const;

    std::shared_ptr<const CVPGameConfig> _config;
    std::vector<BotData> _bots;
    Rhythm::RhythmContext* _context = nullptr;
    std::unordered_map<int32_t, std::unordered_set<const Rhythm::SongNote*>> _botSkippedTiles;
    NoteIndexSet _rolledNotes;
    // What a bot without a slot plays with.
    std::shared_ptr<const BotConfig> _defaultRates;
};

}  // namespace Match
