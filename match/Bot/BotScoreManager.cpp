/*
 * Turns each spawned chart tile into one roll per bot. SimulateBotHit first filters out foreign
 * and already rolled notes, then draws a tolerance index from the bot's rates, and either books a
 * miss or looks up a base score and lets BotData add it. With hide-after-miss on, a miss also
 * fills that bot's skip set, which later calls read before they draw. The skip sets and the
 * rolled-note set belong to one run of the song, so BeginSongRun has to empty them before the
 * chart is played again.
 */
#include "match/Bot/BotScoreManager.h"

#include <fmt/format.h>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Bot/BotConfig.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Events/BotScoreHitData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/ScorePoints.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/System/MetaInfo.h"

namespace Match {

namespace {

// The drawn index that means a miss rather than a place in the perfectScore table. SimulateBotHit
// tests for it before any scoring and passes it on unchanged in the miss event.
constexpr int32_t MissToleranceIndex = 99;

bool HideAfterMiss() {
    return GameSettings::RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss;
}

}  // namespace

// The array size must match the number of names. A missing entry would be a null pointer, which
// GetUniqueBotName would turn into a std::string.
const std::array<const char*, 71> BotScoreManager::BotNamePool{
    "Alex",       "Jordan",      "Taylor",      "Riley",      "Casey",         "Morgan",       "Avery",
    "Quinn",      "Skylar",      "Phoenix",     "Sage",       "Dakota",        "River",        "Charlie",
    "Blake",      "Drew",        "Finley",      "Hayden",     "Kai",           "Reese",        "BeatMaster",
    "RhythmKing", "MelodyQueen", "SyncPro",     "TileWizard", "PerfectStreak", "ComboLord",    "TempoGod",
    "HarmonyAce", "GrooveStar",  "BassHunter",  "DrumRoller", "xXShadowXx",    "NeonDreamer",  "StarGazer",
    "MoonWalker", "ThunderBolt", "FireStorm",   "IceBreaker", "StormRider",    "NightHawk",    "DayBreaker",
    "SkyDancer",  "EarthShaker", "Zen",         "Nova",       "Echo",          "Blaze",        "Storm",
    "Luna",       "Neo",         "Raven",       "Frost",      "Ace",           "Max",          "Leo",
    "Mia",        "Zoe",         "Rex",         "Vibe",       "MC_Thunder",    "Lil_Rhythm",   "Big_Bass",
    "Pro_Player", "Speed_Demon", "Chill_Vibes", "Wild_Cards", "Fast_Fingers",  "Golden_Touch", "Silent_Storm",
    "Rapid_Fire"};

// Bots, participant records and rate slots are matched by index. With three bots and two records,
// bots 0 and 1 take name, level and dancer from the records, while bot 2 gets a pool name, level 1
// and the "Default" dancer.
BotScoreManager::BotScoreManager(std::shared_ptr<const CVPGameConfig> config, int32_t botCount,
                                 Rhythm::RhythmContext* context,
                                 const std::vector<std::shared_ptr<BotConfig>>& botConfigs,
                                 const std::vector<MatchPlayerInfo>& playerInfoList)
    : _config(std::move(config)), _context(context), _defaultRates(std::make_shared<const BotConfig>()) {
    const auto& avatars = BalancyDataBinding::Avatars();
    if (botCount > 0 && avatars.empty())
        engine::Debug::LogWarning("[BotScoreManager] No avatars in live content; the bots show none.");
    std::set<std::string> usedNames;
    for (int32_t i = 0; i < botCount; ++i) {
        const auto index = static_cast<size_t>(i);
        BotData bot;
        if (index < playerInfoList.size()) {
            const MatchPlayerInfo& info = playerInfoList[index];
            bot.Name = info.UserName;
            bot.Level = info.Level;
            bot.Dancer = info.Dancer;
        } else {
            bot.Name = GetUniqueBotName(usedNames);
            usedNames.insert(bot.Name);
            bot.Level = 1;
            bot.Dancer = "Default";
        }
        if (!avatars.empty()) {
            // The result is used directly as an index, so this relies on Range leaving out its
            // upper bound; the name draw does too.
            const auto& avatar =
                avatars[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(avatars.size())))];
            if (avatar) bot.UserAvatar = avatar->Id;
        }
        // A list that is too short and a null entry end the same way: no slot, a warning, and the
        // default rates through RatesOf.
        std::shared_ptr<BotConfig> slot = index < botConfigs.size() ? botConfigs[index] : nullptr;
        if (!slot)
            engine::Debug::LogWarning(fmt::format(
                "[BotScoreManager] Bot {} ({}) has no BotConfig; it plays with the default rates.", i,
                bot.Name));
        bot.Init(_config, std::move(slot));
        _bots.push_back(std::move(bot));
        _botSkippedTiles[i];
    }
}

std::string BotScoreManager::GetUniqueBotName(const std::set<std::string>& usedNames) {
    // Draws can repeat, so the cap is what ends the loop once all 71 names are taken.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const char* name = BotNamePool[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(BotNamePool.size())))];
        if (!usedNames.contains(name)) return name;
    }
    std::string fallback = fmt::format("Player{}", engine::Random::Range(1000, 9999));
    engine::Debug::LogWarning("[BotScoreManager] No unused name found in the bot name pool; using " +
                              fallback);
    return fallback;
}

void BotScoreManager::SimulateBotHit(const Rhythm::TileContext& tileContext) {
    // This check has to come before the insert below. Rolled notes are remembered by index alone,
    // so a warm-up tile with index 3 would otherwise use up the roll of chart note 3.
    if (!IsChartNote(tileContext)) return;
    const Rhythm::SongNote* note = tileContext.note.get();
    if (!_rolledNotes.Insert(tileContext.index)) return;

    const CVPTileKind kind = CVPExtensions::GetTileKind(tileContext);
    const bool isSpacebar = kind == CVPTileKind::Spacebar;
    const bool isLong = kind == CVPTileKind::Long;
    const bool hide = HideAfterMiss();
    auto& events = CVPEventSystem::Events();

    for (size_t index = 0; index < _bots.size(); ++index) {
        BotData& bot = _bots[index];
        const auto i = static_cast<int32_t>(index);
        // A skipped note adds to the miss statistics only: there is no draw, no event, and the
        // spacebar streak stays as it was.
        if (hide && _botSkippedTiles[i].contains(note)) {
            bot.AddMissPerformanceStats();
            continue;
        }
        const int32_t tolerance = GetBotToleranceIndex(RatesOf(bot), isSpacebar);
        // A miss is announced with zero points and a zero streak, but only a missed spacebar tile
        // resets the bot's own streak.
        if (tolerance == MissToleranceIndex) {
            if (isSpacebar) bot.SpacebarStreak = 0;
            if (hide) MarkTilesToSkipForBot(i, tileContext);
            if (events.OnBotScoreHit)
                events.OnBotScoreHit(
                    BotScoreHitData{bot.Name, i, MissToleranceIndex, 0, 0, isSpacebar, 0.0f});
            bot.AddMissPerformanceStats();
            continue;
        }
        bot.AddPerformanceStats(tolerance);
        int32_t baseScore = 0;
        // An index past the end of the table, or a missing config, leaves the base score at 0; the
        // hit still goes through AddScore and is still announced.
        if (_config && static_cast<size_t>(tolerance) < _config->perfectScore.size())
            baseScore = _config->perfectScore[static_cast<size_t>(tolerance)];
        int32_t points = bot.AddScore(baseScore, isSpacebar, tolerance == 0);
        // The long-tile bonus is added after AddScore, to the score and to the points alike, so
        // the event reports it as part of this hit.
        if (isLong && _config) {
            bot.Score = Rhythm::ScorePoints::Add(bot.Score, _config->BonusTileLongScore());
            points = Rhythm::ScorePoints::Add(points, _config->BonusTileLongScore());
        }
        if (events.OnBotScoreHit)
            events.OnBotScoreHit(
                BotScoreHitData{bot.Name, i, tolerance, bot.SpacebarStreak, points, isSpacebar, note->time});
    }
}

// Both ends of the stage count, and the first "perfect" note is itself marked before the walk
// stops. For a stage from 10 to 20 with notes at 9, 10, 12, 15 (perfect) and 18, the notes at 10,
// 12 and 15 are marked. Notes already rolled may be marked too, which changes nothing because
// SimulateBotHit returns before it looks at them.
void BotScoreManager::MarkTilesToSkipForBot(int32_t botIndex, const Rhythm::TileContext& /*missedTile*/) {
    if (!HideAfterMiss() || !_context) return;
    const std::shared_ptr<Rhythm::MetaInfo> stage = CVPExtensions::CurrentStageMeta(*_context);
    const std::shared_ptr<Rhythm::ListSongNote>& chart = _context->songNotes();
    if (!stage || !chart) return;
    const float begin = stage->time;
    const float end = stage->endTime();
    auto& skipped = _botSkippedTiles[botIndex];
    for (const auto& note : chart->notes) {
        if (!note || note->time < begin || note->time > end) continue;
        skipped.insert(note.get());
        if (note->type == "perfect") break;
    }
}

int32_t BotScoreManager::GetBotToleranceIndex(const BotConfig& botConfig, bool isPerfectTile) {
    return BotConfig::HitAccuracyToToleranceIndex(botConfig.GetRandomAccuracyForTileType(isPerfectTile));
}

bool BotScoreManager::SimulateLongNoteCompletion(LiveContent::HitAccuracy hitAccuracy) {
    float chance = 0.0f;
    switch (hitAccuracy) {
        case LiveContent::HitAccuracy::Perfect:
            chance = 1.0f;
            break;
        case LiveContent::HitAccuracy::Great:
            chance = 0.85f;
            break;
        case LiveContent::HitAccuracy::Cool:
            chance = 0.6f;
            break;
        case LiveContent::HitAccuracy::Miss:
            break;
    }
    return chance >= engine::Random::value();
}

void BotScoreManager::Reset() {
    for (BotData& bot : _bots)
        bot.Reset();
    BeginSongRun();
}

// Empties the sets but keeps an entry per bot. The sets hold raw pointers to the chart's notes, so
// they must not outlive the run they were filled in.
void BotScoreManager::BeginSongRun() {
    for (auto& [index, skipped] : _botSkippedTiles)
        skipped.clear();
    _rolledNotes.Clear(_context);
}

// The default rates are created in the constructor and not replaced in this class, so the fallback
// can be dereferenced without a check.
const BotConfig& BotScoreManager::RatesOf(const BotData& bot) const {
    return bot.BotConfig ? *bot.BotConfig : *_defaultRates;
}

// Compares the note objects themselves, not their contents: a tile with index 3 passes only if it
// carries the very object at notes[3]. That also lets the skip sets find notes by pointer.
bool BotScoreManager::IsChartNote(const Rhythm::TileContext& tileContext) const {
    if (!tileContext.note || !_context || !_context->songNotes()) return false;
    const auto& notes = _context->songNotes()->notes;
    const auto index = tileContext.index;
    return index >= 0 && static_cast<size_t>(index) < notes.size() &&
           notes[static_cast<size_t>(index)] == tileContext.note;
}

}  // namespace Match
