/*
 * Places the start button in its lane and shows or hides it as the game's state and progress
 * change. Init and each state change recompute the position, and a press starts the game through
 * the context.
 */
#include "match/Gameplay/CVP/Tile/TileStart.h"

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

namespace Match {

namespace {

constexpr const char* kGameReady = "GAME_READY";

}  // namespace

void TileStart::Init() {
    Rhythm::RhythmBehaviour::Init();
    RefreshPosition();
}

void TileStart::RefreshPosition() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->game) return;
    const auto settings = rhythm->GetGameConfig<CVPGameConfig>();
    if (!settings) return;
    const float x = settings->GetX(settings->GetLaneOffsetFromCenter1N(static_cast<float>(lane)));
    // A perfectPos of 0.5 maps to y 0; 0.25 on a screen height of 10 gives -2.5.
    transform()->setLocalPosition({x, (settings->perfectPos - 0.5f) * settings->screenHeight, 0.0f});
}

void TileStart::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (Rhythm::RhythmContext* rhythm = context()) rhythm->StartGame();
}

void TileStart::OnChangeState(const std::string& state) {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    gameObject()->SetActive(state == kGameReady && !rhythm->IsEditMode());
    // Done for a hidden button too, so it is in place when progress shows it.
    RefreshPosition();
}

void TileStart::OnChangeProgress(float /*progress*/) {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    // Edit mode counts as waiting in any state, so going back to time 0 there shows the button.
    const bool waiting = rhythm->GameState() == kGameReady || rhythm->IsEditMode();
    gameObject()->SetActive(waiting && rhythm->gameTime() == 0.0f);
}

}  // namespace Match
