/*
 * Counts the visual effects a match starts, from two sources. Callbacks on tiles, lanes and tile
 * effects raise the numbers in _counts while the match runs, and the particle systems' own play
 * counts are read when Counts is called. A lane flash carries no grade, so it is filed under the
 * grade of the latest tile status change. The scene must outlive the counter, whose destructor
 * still uses it to unsubscribe.
 */
#include "app/Play/EffectCounter.h"

#include <array>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/Gameplay/CVP/Tile/CVPTile.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXParticles.h"
#include "match/Gameplay/CVP/VFX/CVPVFXController.h"
#include "match/Gameplay/CVP/VFX/CVPVFXTapLane.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "platform/Core/SceneManager.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Reflection/CachedCast.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace app {

namespace {

// Indexed like the callback kinds.
constexpr std::array<const char*, 9> kCallbackNames{
    "laneFlash.perfect", "laneFlash.great", "laneFlash.cool",  "laneFlash.miss",   "tileEffect.attach",
    "tileEffect.touch",  "tileEffect.end",  "tileEffect.miss", "tileEffect.reset",
};

// The last of the four grades, 0 to 3, and also the offset from the perfect to the miss entry in
// the lane flash kinds.
constexpr int32_t kMissGrade = 3;
// The judgement texts by grade.
constexpr std::array<const char*, 4> kJudgementNames{"judgement.perfect", "judgement.great", "judgement.cool",
                                                     "judgement.miss"};

}  // namespace

EffectCounter::EffectCounter(const Match::CVPMatchScene& scene) : _scene(scene) {
    // A kind added without a name, or the other way round, stops the build instead of shifting the
    // names in the report.
    static_assert(kCallbackNames.size() == KindCount);
    _scene.context()->OnTileStatusChange +=
        engine::Delegate<Rhythm::TileContext&>(this, &EffectCounter::OnTileStatusChange);
    Match::CVPEventSystem::Events().OnTileSpawn +=
        engine::Delegate<Rhythm::TileContext&>(this, &EffectCounter::OnTileSpawn);
    // Each lane is also kept in _tapLanes, so the destructor can unsubscribe without searching the
    // scene again.
    for (Match::CVPVFXTapLane* lane : engine::FindObjectsOfType<Match::CVPVFXTapLane>(true)) {
        lane->onTapLaneVFXStart += engine::Delegate<int32_t>(this, &EffectCounter::OnLaneFlash);
        _tapLanes.emplace_back(lane);
    }
    _controller = engine::FindObjectOfType<Match::CVPVFXController>(true);
    _wowTexts = engine::FindObjectOfType<Match::WowTextVFXPlayer>(true);
}

// Removes each subscription this object made. The delegates hold a bare pointer to it, so one left
// behind would call into a destroyed counter. Lanes and tile effects may already be gone, hence
// the null checks.
EffectCounter::~EffectCounter() {
    _scene.context()->OnTileStatusChange.RemoveAll(this);
    Match::CVPEventSystem::Events().OnTileSpawn.RemoveAll(this);
    for (const auto& lane : _tapLanes) {
        if (lane) lane->onTapLaneVFXStart.RemoveAll(this);
    }
    for (const auto& effect : _effects) {
        if (!effect) continue;
        effect->onTouchState.RemoveAll(this);
        effect->onEndState.RemoveAll(this);
        effect->onMissState.RemoveAll(this);
        effect->onDefaultState.RemoveAll(this);
    }
}

// Remembers the grade for the lane flash that follows. It has to run before that flash's callback,
// or the flash would be counted under the previous tile's grade.
void EffectCounter::OnTileStatusChange(Rhythm::TileContext& tile) {
    switch (tile.Status()) {
        case Rhythm::TileStatus::Touching:
        case Rhythm::TileStatus::End:
            // The config judges the touch by its time difference and returns the grade, so the
            // counter follows the match's own tolerances.
            _currentGrade = _scene.config()->GetPerfectTolerance(tile.stTouchDiff, &tile);
            return;
        case Rhythm::TileStatus::Missed:
            _currentGrade = kMissGrade;
            return;
        case Rhythm::TileStatus::None:
        case Rhythm::TileStatus::Swipe:
            // Neither state carries a judgement; -1 makes OnLaneFlash ignore a flash until the
            // next graded change.
            _currentGrade = -1;
            return;
    }
}

void EffectCounter::OnLaneFlash(int32_t /*lane*/) {
    // Guards the index below: a grade outside 0 to 3 would land on the counter of some other kind.
    if (_currentGrade < 0 || _currentGrade > kMissGrade) return;
    // Grade 0 counts as laneFlash.perfect, grade 1 as laneFlash.great, and a missed tile's 3 as
    // laneFlash.miss.
    ++_counts[LaneFlashPerfect + static_cast<size_t>(_currentGrade)];
}

// Counts an attach for every spawned tile whose view has a tile effect; other tiles are passed
// over.
void EffectCounter::OnTileSpawn(Rhythm::TileContext& tile) {
    const auto* view = engine::CachedCast<const Match::CVPTile>(tile.view());
    auto* effect = view ? engine::CachedCast<Match::CVPTileVFX>(view->tileVFX()) : nullptr;
    if (!effect) return;
    ++_counts[TileEffectAttach];
    // An effect can come back with a later tile. It is subscribed to the first time only,
    // otherwise its second tile would count each touch twice.
    if (!_listened.insert(effect->GetInstanceID()).second) return;
    Listen(*effect);
}

// Called once per effect, which also keeps _effects free of duplicates, so TileBursts adds up each
// effect's particles once.
void EffectCounter::Listen(Match::CVPTileVFX& effect) {
    _effects.emplace_back(&effect);
    const auto count = [this](Kind kind) {
        // The delegate is owned by this object, which is what lets the destructor's
        // RemoveAll(this) find the lambdas.
        return engine::Delegate<Match::CV3Tile2*>::Owned(
            this, [this, kind](Match::CV3Tile2*) { ++_counts[kind]; }, kind);
    };
    effect.onTouchState += count(TileEffectTouch);
    effect.onEndState += count(TileEffectEnd);
    effect.onMissState += count(TileEffectMiss);
    // The default state with a tile belongs to the attach, counted with the spawn.
    effect.onDefaultState += engine::Delegate<Match::CV3Tile2*>::Owned(
        this,
        [this](Match::CV3Tile2* tile) {
            if (!tile) ++_counts[TileEffectReset];
        },
        TileEffectReset);
}

int32_t EffectCounter::Starts(const engine::Ref<engine::ParticleSystem>& system) {
    return system ? system->playCount() : 0;
}

// Sums one particle system, picked by member pointer, over the tile effects seen so far. Effects
// that are gone or have no particle component add nothing, so the total covers those alive at the
// time of the call.
int32_t EffectCounter::TileBursts(
    engine::Ref<engine::ParticleSystem> Match::CVPTileVFXParticles::*system) const {
    int32_t starts = 0;
    for (const auto& effect : _effects) {
        const auto* particles = effect ? effect->GetComponent<Match::CVPTileVFXParticles>() : nullptr;
        if (particles) starts += Starts(particles->*system);
    }
    return starts;
}

// Builds the list in a fixed order with the same names each time; a missing object gives zeros
// instead of dropping its entries, so two reports can be compared line by line.
std::vector<std::pair<std::string, int32_t>> EffectCounter::Counts() const {
    std::vector<std::pair<std::string, int32_t>> counts;
    for (size_t i = LaneFlashPerfect; i <= LaneFlashMiss; ++i)
        counts.emplace_back(kCallbackNames[i], _counts[i]);

    const Match::WowTextVFXPlayer* texts = _wowTexts.get();
    for (size_t grade = 0; grade < kJudgementNames.size(); ++grade) {
        // The scene may hold fewer judgement texts than there are grades. With three texts, grade
        // 3 is reported as 0 instead of reading past the end.
        const bool present = texts && grade < texts->_wowTexts.size();
        counts.emplace_back(kJudgementNames[grade], present ? Starts(texts->_wowTexts[grade]) : 0);
    }
    // The member pointer selects the particle system, so the null check on the text player is
    // written once for all its entries.
    const auto text = [&](const char* name,
                          engine::Ref<engine::ParticleSystem> Match::WowTextVFXPlayer::*system) {
        counts.emplace_back(name, texts ? Starts(texts->*system) : 0);
    };
    text("judgement.streak", &Match::WowTextVFXPlayer::_wowTextStreak);
    text("judgement.streakBadge", &Match::WowTextVFXPlayer::_streak);
    text("judgement.missText", &Match::WowTextVFXPlayer::_missText);
    text("judgement.showTime", &Match::WowTextVFXPlayer::_showTimeText);

    const Match::CVPVFXController* stage = _controller.get();
    // The same pattern for the stage effects: without a controller each of them is listed with 0.
    const auto effect = [&](const char* name,
                            engine::Ref<engine::ParticleSystem> Match::CVPVFXController::*system) {
        counts.emplace_back(name, stage ? Starts(stage->*system) : 0);
    };
    // The four fireworks always start together: a show is counted once.
    effect("stage.fireworks", &Match::CVPVFXController::_fireworkLeft1VFX);
    effect("swipeBurst.up", &Match::CVPVFXController::_swipeUpVFX);
    effect("swipeBurst.down", &Match::CVPVFXController::_swipeDownVFX);
    effect("swipeBurst.left", &Match::CVPVFXController::_swipeLeftVFX);
    effect("swipeBurst.right", &Match::CVPVFXController::_swipeRightVFX);
    effect("stage.flash", &Match::CVPVFXController::_vfxFlash);
    effect("stage.palm", &Match::CVPVFXController::_palmVFX);
    effect("lightSweep.down", &Match::CVPVFXController::_lightDownVFX);
    effect("lightSweep.up", &Match::CVPVFXController::_lightUpVFX);
    effect("lightSweep.leftToRight", &Match::CVPVFXController::_lightLeftToRightVFX);

    // The tile effect kinds follow the lane flashes in the same array, so the loops rely on each
    // group of kinds staying contiguous and in the order of kCallbackNames.
    for (size_t i = TileEffectAttach; i <= TileEffectReset; ++i)
        counts.emplace_back(kCallbackNames[i], _counts[i]);
    // These are play counts of the particle systems, whereas the tileEffect entries count state
    // callbacks, so the two can differ.
    counts.emplace_back("tileBurst.touch", TileBursts(&Match::CVPTileVFXParticles::_touchParticles));
    counts.emplace_back("tileBurst.miss", TileBursts(&Match::CVPTileVFXParticles::_missParticles));
    counts.emplace_back("tileBurst.end", TileBursts(&Match::CVPTileVFXParticles::_endParticles));
    return counts;
}

}  // namespace app
