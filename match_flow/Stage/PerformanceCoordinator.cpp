/*
 * Listens to the rhythm context and the shared match events and passes them on to the dancers and
 * the ranking positions. Init subscribes, gives the dancers their models and idle dances, then
 * registers them with the ranking manager; OnDestroy takes the subscriptions back. One numbering
 * links model templates, ranking registration and ranking rows: 0 is the player and i + 1 is bot
 * i. The player's hits come from tiles and the bots' from score events, while show time, tempo and
 * style go to all active dancers. The outro ends in win and lose dances.
 */
#include "match_flow/Stage/PerformanceCoordinator.h"

#include <algorithm>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Events/BotScoreHitData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Stage/DanceController.h"
#include "match_flow/Stage/RankingPositionManager.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Log/Debug.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/SkinnedMeshRenderer.h"
#include "platform/Util/Parse.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace MatchFlow {
namespace {

using TileDelegate = engine::Delegate<Rhythm::TileContext&>;
using MetaDelegate = engine::Delegate<const std::string&, const std::string&>;

}  // namespace

void PerformanceCoordinator::Awake() {
    RhythmBehaviour::Awake();
    _instance = this;
}

void PerformanceCoordinator::OnDestroy() {
    // Removing the rank and bot-hit subscriptions of a solo match is harmless.
    if (context()) Subscribe(false);
    RhythmBehaviour::OnDestroy();
    // Cleared only by its holder, so a coordinator destroyed after another has awoken doesn't wipe
    // the newer one's entry.
    if (_instance == this) _instance = nullptr;
}

bool PerformanceCoordinator::IsSolo() const {
    return _gameData && _gameData->IsSolo;
}

void PerformanceCoordinator::Subscribe(bool subscribe) {
    Rhythm::RhythmContext* rhythm = context();
    auto& events = Match::CVPEventSystem::Events();
    // The delegates are built anew at each call, so removal relies on a delegate matching another
    // with the same object and method.
    const TileDelegate status(this, &PerformanceCoordinator::OnTileStatusChange);
    const TileDelegate missed(this, &PerformanceCoordinator::OnTileMissed);
    const MetaDelegate meta(this, &PerformanceCoordinator::OnMetaChanged);
    const engine::Delegate<> start(this, &PerformanceCoordinator::StartShowTime);
    const engine::Delegate<> stop(this, &PerformanceCoordinator::StopShowTime);
    const engine::Delegate<const std::vector<Match::RankData>&> rank(this,
                                                                     &PerformanceCoordinator::OnRankChange);
    const engine::Delegate<const Match::BotScoreHitData&> botHit(this,
                                                                 &PerformanceCoordinator::OnBotScoreHit);
    if (!subscribe) {
        if (rhythm) {
            rhythm->OnTileStatusChange -= status;
            rhythm->OnTileMissed -= missed;
            rhythm->OnMetaChanged -= meta;
        }
        events.OnStartShowTime -= start;
        events.OnStopShowTime -= stop;
        events.OnRankChange -= rank;
        events.OnBotScoreHit -= botHit;
        _subscribed = false;
        return;
    }
    // A second Init would otherwise add the handlers again and run them twice per event.
    if (_subscribed) return;
    _subscribed = true;
    if (rhythm) {
        rhythm->OnTileStatusChange += status;
        rhythm->OnTileMissed += missed;
        rhythm->OnMetaChanged += meta;
    }
    events.OnStartShowTime += start;
    events.OnStopShowTime += stop;
    if (IsSolo()) return;
    events.OnRankChange += rank;
    events.OnBotScoreHit += botHit;
}

void PerformanceCoordinator::Init() {
    RhythmBehaviour::Init();
    engine::Debug::Log("PerformanceCoordinator Init");
    Subscribe(true);
    if (_danceController) InitDancer(*_danceController, 0);
    for (size_t i = 0; i < _npcDanceControllers.size(); ++i) {
        DanceController* bot = _npcDanceControllers[i].get();
        if (!bot) continue;
        // The bots switched off here get no model; ForEachDancer and the ranking registration
        // leave them out by the same test.
        if (IsSolo()) {
            bot->gameObject()->SetActive(false);
            continue;
        }
        InitDancer(*bot, static_cast<int32_t>(i) + 1);
    }
    InitializeRankingPositionManager();
    // Lets the player's hits start dances again after a repeated Init.
    _hasOutro = false;
}

void PerformanceCoordinator::InitDancer(DanceController& controller, int32_t index) {
    engine::GameObject* model = CreateDancerObject(index);
    if (!model || !_gameData || !_gameData->DanceConfig()) {
        engine::Debug::LogError("Cannot create the dancer " + std::to_string(index) +
                                ": no model template or dance configuration");
        return;
    }
    controller.Init(model, *_gameData->DanceConfig(), sharedContext());
    controller.PlayIdle();
}

engine::GameObject* PerformanceCoordinator::CreateDancerObject(int32_t index) {
    // The templates need one entry for the player and one per bot, so indexes 0 to 2 with two
    // bots; a missing entry gives null, which InitDancer reports.
    if (!_gameData || index < 0 || index >= static_cast<int32_t>(_gameData->DancerObjectTemplates.size()))
        return nullptr;
    engine::GameObject* model = engine::Instantiate(_gameData->DancerObjectTemplates[index]);
    if (!model) return nullptr;
    // Dancers stand on the stage's plant sway shader.
    if (auto* skin = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (const auto material = skin->sharedMaterial()) {
            material->SetFloat("_Plant", 1);
            material->EnableKeyword("PLANT_SWAY");
        }
    }
    return model;
}

void PerformanceCoordinator::InitializeRankingPositionManager() {
    if (!_rankingPositionManager) return;
    if (_danceController) _rankingPositionManager->RegisterCharacter(0, _danceController->transform());
    if (!IsSolo()) {
        for (size_t i = 0; i < _npcDanceControllers.size(); ++i) {
            if (DanceController* bot = _npcDanceControllers[i].get())
                _rankingPositionManager->RegisterCharacter(static_cast<int32_t>(i) + 1, bot->transform());
        }
    }
    // The characters are registered first so that the starting order can place them; without match
    // data an empty ranking is passed.
    _rankingPositionManager->InitializePositions(CurrentRanking());
}

std::vector<Match::RankData> PerformanceCoordinator::CurrentRanking() const {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return {};
    const auto matchData = Match::CVPExtensions::cvpMatchData(*rhythm);
    return matchData ? matchData->GetRankingData() : std::vector<Match::RankData>{};
}

template <typename F>
void PerformanceCoordinator::ForEachDancer(F&& f) {
    if (_danceController) f(*_danceController);
    if (IsSolo()) return;
    for (const auto& bot : _npcDanceControllers) {
        if (bot) f(*bot);
    }
}

void PerformanceCoordinator::OnTileStatusChange(Rhythm::TileContext& tile) {
    // Only a change to Touching counts as a hit. Hits are ignored once the outro has begun, so a
    // late one can't replace the win or lose dance, and a tile without a note has no time to
    // choose a dance by.
    if (tile.Status() != Rhythm::TileStatus::Touching || _hasOutro || !_danceController || !tile.note) return;
    // The kind of view marks a spacebar note, which PlayNormal lets change the dance even while
    // one is running.
    const bool isSpacebar = tile.GetView<Match::TilePerfect>() != nullptr;
    _danceController->PlayNormal(tile.note->time, isSpacebar);
}

void PerformanceCoordinator::OnTileMissed(Rhythm::TileContext& /*tile*/) {
    // Affects the player's dancer alone; a bot's miss arrives in OnBotScoreHit as a score of 0.
    if (_danceController) _danceController->PlayIdle();
}

void PerformanceCoordinator::StartShowTime() {
    ForEachDancer([](DanceController& dancer) { dancer.StartShowTime(); });
}

void PerformanceCoordinator::StopShowTime() {
    ForEachDancer([](DanceController& dancer) { dancer.StopShowTime(); });
}

void PerformanceCoordinator::OnMetaChanged(const std::string& key, const std::string& value) {
    int32_t parsed = 0;
    if (key == "tempoStart") {
        if (!engine::Parse::TryParseInt(value, parsed)) {
            engine::Debug::LogWarning("Failed to parse tempo: " + value);
            return;
        }
        ForEachDancer([parsed](DanceController& dancer) { dancer.SetCurrentTempo(parsed); });
    } else if (key == "danceStyle") {
        if (!engine::Parse::TryParseInt(value, parsed)) {
            engine::Debug::LogWarning("Failed to parse dance style: " + value);
            return;
        }
        // Holds until the dancer's next normal dance, when PlayNormal works the style out again
        // from the note's time.
        ForEachDancer([parsed](DanceController& dancer) { dancer.SetDanceStyle(parsed); });
    } else if (key == "stage" && value == "outro") {
        // Set before the coroutine starts, because that waits half a second and a hit in the gap
        // would otherwise start a normal dance.
        _hasOutro = true;
        StartCoroutine([this] { return DanceWinLoseAnim(); });
    }
}

void PerformanceCoordinator::OnRankChange(const std::vector<Match::RankData>& rankings) {
    if (_rankingPositionManager) _rankingPositionManager->UpdateRankingPositions(rankings);
}

void PerformanceCoordinator::OnBotScoreHit(const Match::BotScoreHitData& data) {
    // BotIndex counts bots from 0, unlike a ranking row's PlayerIndex, where the first bot is 1;
    // an index outside the controllers is dropped.
    if (data.BotIndex < 0 || data.BotIndex >= static_cast<int32_t>(_npcDanceControllers.size())) return;
    DanceController* bot = _npcDanceControllers[data.BotIndex].get();
    if (!bot) return;
    bot->PlayHitVFX(data);
    // A bot's hit that scored nothing counts as a miss.
    if (data.Score != 0)
        bot->PlayNormal(data.NoteTimeAppear, data.IsSpacebar);
    else
        bot->PlayIdle();
}

engine::Task<void> PerformanceCoordinator::DanceWinLoseAnim() {
    co_await engine::Delay(0.5);
    const int32_t bots = static_cast<int32_t>(_npcDanceControllers.size());
    // The ranking is read after the delay, so the standing at that moment decides. The temporary
    // vector lives until the loop ends.
    for (const Match::RankData& row : CurrentRanking()) {
        DanceController* dancer = nullptr;
        if (row.IsPlayer) {
            dancer = _danceController.get();
        } else if (bots > 0) {
            // PlayerIndex 1 maps to element 0, and with two bots an index of 5 is held at element
            // 1. The bots > 0 test also protects the clamp, whose upper bound would be -1, below
            // its lower one, without bots.
            dancer = _npcDanceControllers[std::clamp(row.PlayerIndex - 1, 0, bots - 1)].get();
        }
        if (!dancer) continue;
        // The rank decides, not the row order, so rows tied at rank 1 all win.
        if (row.Rank == 1)
            dancer->PlayWinAnim();
        else
            dancer->PlayLoseAnim();
    }
}

}  // namespace MatchFlow
