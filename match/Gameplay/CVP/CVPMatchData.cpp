/*
 * Keeps the player's score, streak, hit counts and ranking row for a match, and owns the manager
 * that scores the bots. CalculateScore turns a touched tile into a grade, the grade into points
 * and the points into a call of AddScore, which also feeds the current sequence; a spacebar
 * outcome closes that sequence. OnTileMissed takes the tiles that were not hit, along with the
 * tutorial's failure events. Changes are announced through the shared event hub, and UpdateRanking
 * sends the player and the bots sorted by score. Init has to come first, since the config and the
 * match records are reached through the context.
 */
#include "match/Gameplay/CVP/CVPMatchData.h"

#include <algorithm>
#include <cmath>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Bot/BotConfig.h"
#include "match/Bot/BotMatchmakingService.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/MaxScoreCalculator.h"
#include "match/Gameplay/CVP/Tile/ICVPTileView.h"
#include "match/Hooks/TutorialDimRoundHook.h"
#include "match/Records/CVPGameData.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/ScorePoints.h"

namespace Match {

namespace {

// Halves to even, as the analytics values are rounded.
int32_t RoundToEven(float value) {
    // In the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    return static_cast<int32_t>(std::nearbyint(value));
}

// The numbers are the grade indices that GetPerfectTolerance returns, which also index
// perfectScore.
const char* GradeName(int32_t grade) {
    switch (grade) {
        case 0:
            return "perfect";
        case 1:
            return "great";
        case 2:
            return "cool";
        case 3:
            return "miss";
        default:
            return "unknown";
    }
}

const char* FailType(CVPTileKind kind) {
    switch (kind) {
        case CVPTileKind::Spacebar:
            return "space_bar";
        case CVPTileKind::Long:
            return "long";
        case CVPTileKind::Swipe:
            return "swipe";
        case CVPTileKind::Regular:
            // Leaves the switch for the shared return below. Without a default case the compiler
            // can warn when a new kind is not handled.
            break;
    }
    return "normal";
}

// Null when there is no profile, so callers check the result before reading from it.
std::shared_ptr<ProgressionSection> Progression() {
    const auto& profile = Sorvane::Profile::DataSingleton<::Profile>::Instance();
    return profile ? profile->Progression : nullptr;
}

}  // namespace

CVPMatchData::CVPMatchData() = default;
CVPMatchData::~CVPMatchData() = default;

std::shared_ptr<CVPGameConfig> CVPMatchData::MatchConfig() const {
    return context ? context->GetGameConfig<CVPGameConfig>() : nullptr;
}

std::shared_ptr<CVPGameData> CVPMatchData::GameData() const {
    return context ? context->GetGameConfig<CVPGameData>() : nullptr;
}

bool CVPMatchData::IsFirstTimeTutorial() const {
    const auto data = GameData();
    return data && data->IsFirstTimeTutorial;
}

bool CVPMatchData::IsTutorialDimRound() {
    return TutorialDimRoundHook::IsInDimRound();
}

// Used by both Init and Reset. The tutorial's failure counters and the set of paid long bonuses
// are not touched here, and no event is raised for the zeroed values.
void CVPMatchData::ClearScoring() {
    _wasInShowTime = false;
    _spacebarPerfectStreak = 0;
    _totalSpacebarScore = 0;
    _currentSequenceScore = 0;
    _completedSequencesCount = 0;
    _regularTileScore = 0;
    _longTileScore = 0;
    _perfectHits = 0;
    _greatHits = 0;
    _coolHits = 0;
    _missHits = 0;
}

void CVPMatchData::Init(Rhythm::RhythmContext* gameContext) {
    // Goes first because GameData and MatchConfig below both read the context.
    CV3MatchData::Init(gameContext);
    ClearScoring();
    _drawnAvatar.reset();
    std::vector<MatchPlayerInfo> botRecords;
    const auto data = GameData();
    if (data && !data->MatchPlayerInfoList.empty()) {
        // The first record is the player and the remaining ones are the bots, in that order. They
        // are copied, so later changes to the list do not reach this match.
        _playerInfo = std::make_shared<MatchPlayerInfo>(data->MatchPlayerInfoList.front());
        botRecords.assign(data->MatchPlayerInfoList.begin() + 1, data->MatchPlayerInfoList.end());
    } else {
        _playerInfo = std::make_shared<MatchPlayerInfo>();
        _playerInfo->UserName = "You";
        if (const auto progression = Progression()) _playerInfo->UserAvatar = progression->UserAvatar;
        _playerInfo->Level = 1;
        _playerInfo->Dancer = "Default";
    }
    const auto config = MatchConfig();
    const std::vector<std::shared_ptr<BotConfig>> botConfigs =
        config ? config->BotConfigs() : std::vector<std::shared_ptr<BotConfig>>{};
    // The bot count is the number of bot records, so without match records it is 0, however many
    // bot configs are set.
    _botScoreManager = std::make_shared<Match::BotScoreManager>(
        config, static_cast<int32_t>(botRecords.size()), context, botConfigs, botRecords);
    UpdateRanking();
}

void CVPMatchData::Reset() {
    CV3MatchData::Reset();
    ClearScoring();
    if (_botScoreManager) _botScoreManager->Reset();
}

void CVPMatchData::BeginSongRun() {
    CV3MatchData::BeginSongRun();
    // Tile indices come round again in a new run, and an index still in this set would get no long
    // bonus.
    _paidLongBonuses.Clear(context);
    if (_botScoreManager) _botScoreManager->BeginSongRun();
}

// Called for two moments of a tile's life: Touching scores the start of the hit, and End can add
// the long-tile bonus. With 3 points for a Perfect and a bonus of 1, a long tile held to its end
// brings 3 + 1 = 4.
void CVPMatchData::CalculateScore(Rhythm::TileContext& tileContext) {
    const auto config = MatchConfig();
    if (!config) return;
    const CVPTileKind kind = CVPExtensions::GetTileKind(tileContext);
    if (tileContext.Status() == Rhythm::TileStatus::End) {
        const ICVPTileView* view = CVPExtensions::GetMatchView(tileContext);
        // Insert stands last on purpose: the index is recorded once the other conditions hold, so
        // a call that does not qualify cannot use up the bonus. A repeated End for the same tile
        // then pays nothing.
        if (kind == CVPTileKind::Long && view && view->IsCompleted() &&
            _paidLongBonuses.Insert(tileContext.index)) {
            _longTileScore = Rhythm::ScorePoints::Add(_longTileScore, config->BonusTileLongScore());
            AddScore(config->BonusTileLongScore());
        }
        return;
    }
    if (tileContext.Status() != Rhythm::TileStatus::Touching || !TakeScorableStart(tileContext)) return;
    // The counter lets the start of the dim round be logged once. Neither Reset nor Init sets it
    // back.
    if (IsFirstTimeTutorial() && IsTutorialDimRound() && _firstNoteHitCount == 0) {
        _firstNoteHitCount = 1;
        GameSettings::GameEventTracking::FTUEEvents::LogS1DimRoundStart();
    }
    const int32_t grade = config->GetPerfectTolerance(tileContext.stTouchDiff, &tileContext);
    // A config may hold fewer scores than windows, so the index is checked before use. A tile that
    // fails here gives no points and is not added to the hit counts.
    if (grade < 0 || grade >= static_cast<int32_t>(config->perfectScore.size())) {
        engine::Debug::LogWarning("PerfectTolerance does not Match with perfectScore list");
        return;
    }
    const int32_t points = config->perfectScore[static_cast<size_t>(grade)];
    TrackPerformanceHit(grade);
    switch (kind) {
        case CVPTileKind::Spacebar:
            HandleSpacebarScoring(tileContext, points, grade);
            // Runs after the scoring, so the sound gets the updated streak: 1 for the first
            // Perfect and 0 after any other grade.
            EmitTileHitSound(grade, _spacebarPerfectStreak);
            break;
        case CVPTileKind::Long:
            _longTileScore = Rhythm::ScorePoints::Add(_longTileScore, points);
            AddScore(points);
            break;
        case CVPTileKind::Regular:
        case CVPTileKind::Swipe:
            _regularTileScore = Rhythm::ScorePoints::Add(_regularTileScore, points);
            AddScore(points);
            break;
    }
    LogSongNoteHitIfEnabled(tileContext, GradeName(grade));
}

// A touch graded 3 counts as a miss here, while OnTileMissed counts the tiles that never got a
// grade. Both add to the same counter.
void CVPMatchData::TrackPerformanceHit(int32_t toleranceIndex) {
    switch (toleranceIndex) {
        case 0:
            ++_perfectHits;
            break;
        case 1:
            ++_greatHits;
            break;
        case 2:
            ++_coolHits;
            break;
        case 3:
            ++_missHits;
            break;
        default:
            break;
    }
}

void CVPMatchData::HandleSpacebarScoring(Rhythm::TileContext& /*tileContext*/, int32_t tileScore,
                                         int32_t toleranceIndex) {
    CVPEventSystem& events = CVPEventSystem::Events();
    if (toleranceIndex == 0) {
        // Raised before the multiplier is looked up, so the first Perfect is already paid at
        // streak 1. With 3 points and a multiplier of 4, the hit adds 12.
        ++_spacebarPerfectStreak;
        const int32_t points =
            Rhythm::ScorePoints::Multiply(tileScore, GetStreakMultiplier(_spacebarPerfectStreak));
        _totalSpacebarScore = Rhythm::ScorePoints::Add(_totalSpacebarScore, points);
        AddScore(points);
        events.OnSpacebarStreakChange(_spacebarPerfectStreak);
        events.OnSpacebarScoreChange(_totalSpacebarScore);
    } else {
        _spacebarPerfectStreak = 0;
        // Other grades are paid without a multiplier and stay out of the spacebar total.
        AddScore(tileScore);
        events.OnSpacebarStreakChange(0);
    }
    // Comes after AddScore, so listeners first see the sequence total including this tile and then
    // 0.
    ResetSequence();
}

// Without a config the multiplier is 1, which leaves the points unchanged. The lookup is shared
// with the maximum-score calculation, so both follow the same streak rule.
int32_t CVPMatchData::GetStreakMultiplier(int32_t streak) const {
    const auto config = MatchConfig();
    if (!config) return 1;
    return MaxScoreCalculator::StreakMultiplierOf(streak, config->StreakThresholds(),
                                                  config->StreakMultipliers());
}

void CVPMatchData::AddScore(int32_t score) {
    // The sequence event goes out before the base class receives the points, so a listener should
    // use the value it is given and not read the total score.
    _currentSequenceScore = Rhythm::ScorePoints::Add(_currentSequenceScore, score);
    CVPEventSystem::Events().OnSequenceScoreChange(_currentSequenceScore);
    CV3MatchData::AddScore(score);
}

// Counts the sequence as completed whether its spacebar was hit or missed.
void CVPMatchData::ResetSequence() {
    _currentSequenceScore = 0;
    ++_completedSequencesCount;
    CVPEventSystem& events = CVPEventSystem::Events();
    events.OnSequenceScoreChange(0);
    events.OnSequenceCountChange(_completedSequencesCount);
}

// The start flag is true for the first spacebar sound in show time after one outside it. The
// previous state is updated by these sounds alone, so a show time that passes without a scored
// spacebar hit leaves no trace.
void CVPMatchData::EmitTileHitSound(int32_t toleranceIndex, int32_t streak) {
    const bool now = IsInShowTimeState();
    const bool start = now && !_wasInShowTime;
    _wasInShowTime = now;
    CVPEventSystem::Events().OnTileHitSound(TileHitSoundData{toleranceIndex, now, start, streak});
}

bool CVPMatchData::IsInShowTimeState() const {
    if (!context) return false;
    const auto track = context->GetMetaLogic("stage");
    // Without a stage track or a node in force, the match counts as outside show time.
    return track && track->currentMeta && track->currentMeta->value == "showTime";
}

bool CVPMatchData::IsSpecialSpacebar(const Rhythm::TileContext& /*tileContext*/) const {
    if (!context) return false;
    const auto track = context->GetMetaLogic("spacebarType");
    return track && track->currentMeta && track->currentMeta->value == "special";
}

// Also reached from CVPGame::ClearTileActivation, so hiding the rest of a stage adds one miss for
// each hidden tile, and a hidden spacebar breaks the streak.
void CVPMatchData::OnTileMissed(Rhythm::TileContext& tile) {
    ++_missHits;
    const CVPTileKind kind = CVPExtensions::GetTileKind(tile);
    if (kind == CVPTileKind::Spacebar) {
        _spacebarPerfectStreak = 0;
        ResetSequence();
    }
    LogSongNoteHitIfEnabled(tile, "miss");
    if (IsFirstTimeTutorial()) HandleTutorialMiss(kind);
    CV3MatchData::OnTileMissed(tile);
}

void CVPMatchData::HandleTutorialMiss(CVPTileKind kind) {
    // The context needs no null check: the caller has found the first-time tutorial flag, which is
    // read through that same context. Progress is sent as a whole percentage, so 0.42 becomes 42.
    const int32_t progress = RoundToEven(context->gameProgress() * 100);
    const int32_t playtime = RoundToEven(context->audioTime());
    const std::string failType = FailType(kind);
    if (IsTutorialDimRound()) {
        // The dim round and the song round count separately. The event carries the round's total
        // over all kinds, not the counter of the failed kind.
        ++_dimRoundNoteFailCount;
        switch (kind) {
            case CVPTileKind::Spacebar:
                ++_dimRoundSpaceBarFail;
                break;
            case CVPTileKind::Long:
                ++_dimRoundLongNoteFail;
                break;
            case CVPTileKind::Swipe:
                ++_dimRoundSwipeNoteFail;
                break;
            case CVPTileKind::Regular:
                ++_dimRoundNormalNoteFail;
                break;
        }
        GameSettings::GameEventTracking::FTUEEvents::LogS1DimRoundNoteFail(failType, _dimRoundNoteFailCount,
                                                                           progress, playtime);
        return;
    }
    ++_songRoundNoteFailCount;
    GameSettings::GameEventTracking::FTUEEvents::LogS1SongRoundNoteFail(failType, _songRoundNoteFailCount,
                                                                        progress, playtime);
}

void CVPMatchData::LogSongNoteHitIfEnabled(const Rhythm::TileContext& tile,
                                           const std::string& noteHitType) const {
    // The remote switch is tested first, so a disabled event costs no lookups or string building.
    if (!GameSettings::RemoteConfigDocument::FirebaseConfig.event_tracking.log_song_note_hit || !context)
        return;
    const auto data = GameData();
    if (!data) return;
    const int32_t songProgress = RoundToEven(context->gameProgress() * 100);
    const int32_t songPlaytime = RoundToEven(context->audioTime());
    std::string bot1DiffType;
    std::string bot2DiffType;
    const auto& cached = BotMatchmakingService::cachedBotConfigs;
    // Both names stay empty unless at least two configs are cached; a single cached bot is not
    // reported alone.
    if (cached.size() >= 2) {
        if (cached[0]) bot1DiffType = cached[0]->BotId();
        if (cached[1]) bot2DiffType = cached[1]->BotId();
    }
    std::string noteType;
    switch (CVPExtensions::GetTileKind(tile)) {
        case CVPTileKind::Spacebar: {
            const ICVPTileView* view = CVPExtensions::GetMatchView(tile);
            noteType = view && view->IsNoteShowTime() ? "space_bar_show_time" : "space_bar";
            break;
        }
        case CVPTileKind::Long:
            noteType = "long";
            break;
        case CVPTileKind::Swipe:
            noteType = "swipe";
            break;
        case CVPTileKind::Regular:
            // A regular tile reports the type written in the chart, or "unknown" when the note is
            // missing or its type is empty.
            noteType = tile.note && !tile.note->type.empty() ? tile.note->type : "unknown";
            break;
    }
    const auto progression = Progression();
    GameSettings::GameEventTracking::CoregameActionPhase::LogSongNoteHit(
        progression ? progression->CurrentDancer : std::string(), _playerInfo ? _playerInfo->Level : 1,
        bot1DiffType, bot2DiffType, data->SongId, data->SongTitle, data->SongDifficulty, data->SongOrder,
        std::string(ToString(data->SongPlayType)), std::string(ToString(data->SongUniqueType)), songProgress,
        songPlaytime, context->GetCurrentNoteIndex(), noteHitType, noteType);
}

// The player's own avatar wins. Otherwise one is drawn at random and kept until the next Init, so
// the picture does not change with each ranking update. An empty result is kept as well, which
// limits the warning to one per Init. The returned reference points into this object and must not
// be held across Init.
const std::string& CVPMatchData::PlayerAvatar() {
    if (_playerInfo && !_playerInfo->UserAvatar.empty()) return _playerInfo->UserAvatar;
    if (!_drawnAvatar) {
        const auto& avatars = BalancyDataBinding::Avatars();
        if (avatars.empty()) {
            engine::Debug::LogWarning(
                "[CVPMatchData] No avatars in live content; the player is ranked without one");
            _drawnAvatar = std::string();
        } else {
            const auto& avatar =
                avatars[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(avatars.size())))];
            _drawnAvatar = avatar ? avatar->Id : std::string();
        }
    }
    return *_drawnAvatar;
}

std::vector<RankData> CVPMatchData::GetRankingData() {
    std::vector<RankData> rows;
    FillRankingData(rows);
    return rows;
}

// Writes into the caller's rows so that their storage can be reused. The rows may still hold the
// last sorted order, so the fields are assigned anew for the player and the bots.
void CVPMatchData::FillRankingData(std::vector<RankData>& rows) {
    const std::size_t count = 1 + (_botScoreManager ? _botScoreManager->Bots().size() : 0);
    rows.resize(count);
    RankData& player = rows[0];
    player.Rank = 0;
    player.PlayerName = _playerInfo && !_playerInfo->UserName.empty() ? _playerInfo->UserName : "You";
    player.PlayerIndex = 0;
    player.Score = score();
    player.Streak = _spacebarPerfectStreak;
    player.PerfectHits = _perfectHits;
    player.GreatHits = _greatHits;
    player.CoolHits = _coolHits;
    player.MissHits = _missHits;
    player.IsPlayer = true;
    player.UserAvatar = PlayerAvatar();
    player.Level = _playerInfo ? _playerInfo->Level : 1;
    if (_botScoreManager) {
        int32_t index = 1;
        for (const BotData& bot : _botScoreManager->Bots()) {
            RankData& row = rows[static_cast<std::size_t>(index)];
            row.Rank = 0;
            row.PlayerName = bot.Name;
            // Index 0 is the player and the bots count from 1. The value moves with its row, so a
            // row can still be identified after sorting.
            row.PlayerIndex = index++;
            row.Score = bot.Score;
            row.Streak = bot.SpacebarStreak;
            row.PerfectHits = bot.PerfectHits;
            row.GreatHits = bot.GreatHits;
            row.CoolHits = bot.CoolHits;
            row.MissHits = bot.MissHits;
            row.IsPlayer = false;
            row.UserAvatar = bot.UserAvatar;
            row.Level = bot.Level;
        }
    }
    // Highest score first, equal scores in player-then-bot order: a stable insertion sort, which (unlike
    // std::stable_sort) takes no buffer for these few rows.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The strict comparison leaves equal scores in place. With the player on 50 and bots on 70
        // and 50, the order becomes 70, player 50, bot 50.
        for (std::size_t j = i; j > 0 && rows[j].Score > rows[j - 1].Score; --j)
            std::swap(rows[j], rows[j - 1]);
    }
    // Ranks follow the position, so equal scores get different ranks: 1, 2 and 3 in that example.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = static_cast<int32_t>(i) + 1;
}

void CVPMatchData::UpdateRanking() {
    CVPEventSystem& events = CVPEventSystem::Events();
    // Without listeners the rows are not built at all.
    if (events.OnRankChange.empty()) return;
    // A listener that changes the score raises again inside this raise; that raise gets rows of its own.
    if (_raisingRanking) {
        events.OnRankChange(GetRankingData());
        return;
    }
    // Listeners receive this member by reference. A nested raise that refilled it would change the
    // rows under listeners still reading them, which is why the flag is set before the event goes
    // out.
    FillRankingData(_rankingRows);
    _raisingRanking = true;
    try {
        events.OnRankChange(_rankingRows);
    } catch (...) {
        // The flag has to fall when a listener throws too; otherwise each later call would take
        // the nested path and build new rows.
        _raisingRanking = false;
        throw;
    }
    _raisingRanking = false;
}

// Reads the scoring tables as they are at the time of the call, so it belongs after
// CVPGameConfig::Init. When the context, config or notes are missing, an earlier result is kept.
void CVPMatchData::CalculateMaxScore() {
    const auto config = MatchConfig();
    if (!context || !config || !context->songNotes()) return;
    // Over the notes the match plays, the same ones the tiles and the bots count.
    _maxScore = std::make_shared<MaxScoreResult>(MaxScoreCalculator::CalculateMaxScore(
        context->playableNotes().Select(context->songNotes()->notes), *config));
}

}  // namespace Match
