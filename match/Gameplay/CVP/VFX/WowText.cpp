#include "match/Gameplay/CVP/VFX/WowText.h"

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

void WowText::Init() {
    RhythmBehaviour::Init();
    if (RhythmContext* rhythm = context()) {
        rhythm->OnTileStatusChange += engine::Delegate<TileContext&>(this, &WowText::OnTileStatusChange);
        rhythm->OnMetaChanged +=
            engine::Delegate<const std::string&, const std::string&>(this, &WowText::OnMetaChanged);
    }
    CVPEventSystem::Events().OnSpacebarStreakChange +=
        engine::Delegate<int32_t>(this, &WowText::OnStreakChanged);
}

void WowText::OnDestroy() {
    RhythmBehaviour::OnDestroy();
    if (RhythmContext* rhythm = context()) {
        rhythm->OnTileStatusChange -= engine::Delegate<TileContext&>(this, &WowText::OnTileStatusChange);
        rhythm->OnMetaChanged -=
            engine::Delegate<const std::string&, const std::string&>(this, &WowText::OnMetaChanged);
    }
    // The hub outlives the scene.
    CVPEventSystem::Events().OnSpacebarStreakChange -=
        engine::Delegate<int32_t>(this, &WowText::OnStreakChanged);
}

void WowText::OnTileStatusChange(TileContext& tile) {
    RhythmContext* rhythm = context();
    WowTextVFXPlayer* player = _vfxPlayer.get();
    if (!rhythm || !player || !tile.note || rhythm->GameState() == "GAME_REWIND") return;
    const TileStatus status = tile.Status();
    if (status != TileStatus::End && status != TileStatus::Missed) return;
    const bool spacebar = tile.GetView<TilePerfect>() != nullptr;
    if (GameConfig::ComboAtSpace && !spacebar) return;

    if (status == TileStatus::Missed) {
        if (rhythm->GetTimeDistanceToNote(*tile.note) < 0) player->PlayMiss();
        return;
    }
    const auto settings = rhythm->GetGameConfig<CV3GameConfig>();
    const int32_t grade = settings ? settings->GetPerfectTolerance(tile.stTouchDiff, &tile) : -1;
    player->Play(grade, spacebar, false);
}

void WowText::OnStreakChanged(int32_t streak) {
    if (WowTextVFXPlayer* player = _vfxPlayer.get()) player->UpdateStreakText(streak);
}

void WowText::OnMetaChanged(const std::string& key, const std::string& value) {
    if (key != "stage") return;
    if (value == "showTime") {
        if (WowTextVFXPlayer* player = _vfxPlayer.get()) player->PlayShowTime();
    } else if (value == "intro") {
        _hasShownTitle = true;
    }
}
