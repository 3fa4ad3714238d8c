/*
 * Match events become calls on the text player here. Tile status changes lead to a grade or a
 * miss, the "stage" metadata key to the show-time title, and the spacebar streak event to a new
 * count. Init subscribes the three handlers and OnDestroy removes the same three. Without a player
 * no text is shown.
 */
#include "match/Gameplay/CVP/VFX/WowText.h"

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

void WowText::Init() {
    Rhythm::RhythmBehaviour::Init();
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->OnTileStatusChange +=
            engine::Delegate<Rhythm::TileContext&>(this, &WowText::OnTileStatusChange);
        rhythm->OnMetaChanged +=
            engine::Delegate<const std::string&, const std::string&>(this, &WowText::OnMetaChanged);
    }
    // Outside the context check, so streak changes arrive even when there is no context.
    CVPEventSystem::Events().OnSpacebarStreakChange +=
        engine::Delegate<int32_t>(this, &WowText::OnStreakChanged);
}

void WowText::OnDestroy() {
    Rhythm::RhythmBehaviour::OnDestroy();
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->OnTileStatusChange -=
            engine::Delegate<Rhythm::TileContext&>(this, &WowText::OnTileStatusChange);
        rhythm->OnMetaChanged -=
            engine::Delegate<const std::string&, const std::string&>(this, &WowText::OnMetaChanged);
    }
    // The hub outlives the scene.
    CVPEventSystem::Events().OnSpacebarStreakChange -=
        engine::Delegate<int32_t>(this, &WowText::OnStreakChanged);
}

void WowText::OnTileStatusChange(Rhythm::TileContext& tile) {
    Rhythm::RhythmContext* rhythm = context();
    WowTextVFXPlayer* player = _vfxPlayer.get();
    const Rhythm::TileStatus status = tile.Status();
    // Only a finished or missed tile shows a text; the cheapest test goes first.
    if (status != Rhythm::TileStatus::End && status != Rhythm::TileStatus::Missed) return;
    if (!rhythm || !player || !tile.note || rhythm->GameState() == "GAME_REWIND") return;
    // Having a TilePerfect view is what makes a tile a spacebar tile. With ComboAtSpace set, other
    // tiles show neither a grade nor a miss.
    const bool spacebar = tile.GetView<TilePerfect>() != nullptr;
    if (GameSettings::GameConfig::ComboAtSpace && !spacebar) return;

    if (status == Rhythm::TileStatus::Missed) {
        // A missed tile at a distance of zero or more shows nothing; both cases return before the
        // grading below.
        if (rhythm->GetTimeDistanceToNote(*tile.note) < 0) player->PlayMiss();
        return;
    }
    const auto settings = rhythm->GetGameConfig<CV3GameConfig>();
    // Without settings the grade is -1, for which Play stops the streak badge and shows no text.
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

}  // namespace Match
