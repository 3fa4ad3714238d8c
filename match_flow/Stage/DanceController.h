#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/Records/DanceConfig.h"
#include "match_flow/Stage/AnimationList.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Effects/ClipPlaybackState.h"
#include "platform/Effects/ClipPlayer.h"

namespace Rhythm {
class MetaInfo;
class RhythmContext;
}  // namespace Rhythm

namespace Match {
class BotScoreHitData;
class WowTextVFXPlayer;
}  // namespace Match

namespace MatchFlow {

class Follower;

// Drives one dancer of the stage: owns its model and five lists of dances, keeps its dance phase and plays
// one clip at a time in step with the song's tempo.
class DanceController : public engine::Behaviour {
public:
    enum class Phase : int32_t { None = 0, Idle = 1, Normal = 2, ShowTime = 3, Win = 4, Lose = 5 };
    using DanceAnimation = Match::DanceConfig::DanceAnimation;

    // Scene settings; each may be empty.
    engine::Ref<engine::Transform> _playerIndicator;
    engine::Ref<Match::WowTextVFXPlayer> _wowTextVFXPlayer;
    engine::Ref<Follower> _shadowFollower;

    ~DanceController() override;

    // Binds the controller to a freshly created dancer model.
    void Init(engine::GameObject* dancerObject, const Match::DanceConfig& danceConfig,
              std::shared_ptr<Rhythm::RhythmContext> context);
    // Collects the chart's action and dance-style segments; runs when the game prepares.
    void Prepare();

    // Phase changes: each returns the started clip's play time in seconds, 0 when nothing changed.
    float PlayIdle();
    float PlayNormal(float noteTimeAppear, bool isSpacebar);
    float StartShowTime();
    float StopShowTime();
    float PlayWinAnim();
    float PlayLoseAnim();
    void PlayHitVFX(const Match::BotScoreHitData& data);

    // Starts a clip on the song's beat (or at its event time only, when ignoreFragmentTime).
    float Play(const DanceAnimation& danceAnimation, bool ignoreFragmentTime);

    int32_t CurrentTempo() const { return _currentTempo; }
    void SetCurrentTempo(int32_t tempo);
    int32_t DanceStyle() const { return _currentDanceStyle; }
    void SetDanceStyle(int32_t style) { _currentDanceStyle = style; }
    float TempoInitTime = 0;

    Phase phase() const { return _phase; }
    const std::shared_ptr<engine::ClipPlaybackState>& state() const { return _state; }
    engine::ClipPlayer* animationPlayer() const { return _animationPlayer.get(); }

    static AnimationList CreateAnimationList(const std::vector<DanceAnimation>& list);
    // Depth-first, each child before its own children; the match is on lower-cased names.
    static engine::Transform* FindChildWithNameContaining(engine::Transform* parent,
                                                          const std::string& nameContains);

private:
    float PlayPhase(Phase phase, const DanceAnimation* dance, bool ignoreFragmentTime);
    float CurrentAudioTime() const;
    void Unsubscribe();

    engine::Ref<engine::ClipPlayer> _animationPlayer;
    std::shared_ptr<Rhythm::RhythmContext> _context;
    AnimationList _idleDances, _normalDances, _showTimeDances, _winDances, _loseDances;
    std::shared_ptr<engine::ClipPlaybackState> _state;
    Phase _phase = Phase::None;
    int32_t _currentTempo = 130;
    int32_t _currentClipTempo = 120;
    int32_t _currentDanceStyle = 1;
    std::vector<std::shared_ptr<Rhythm::MetaInfo>> _actionMetaInfos;
    std::vector<std::shared_ptr<Rhythm::MetaInfo>> _danceStyleMetaInfos;
};

}  // namespace MatchFlow
