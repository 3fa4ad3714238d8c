/*
 * Checks a single tile view from attachment to its final status: layout from the note, judging of
 * taps and holds, refused touches, and touches in edit mode or after a revive. Most tests start a
 * chart, step the clock to a chosen distance from a note, send pointer events at the tile's screen
 * position and read the tile context, score and log. Layout and progress tests only load a song,
 * and so see the tile without a running game. Refusals are told apart by their warning text, which
 * names the tile and the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/CV3Tile2.h"
#include "match/Gameplay/CVP/Tile/TileAnchor.h"
#include "match/tests/CV3Tile2TestScene.h"
#include "platform/Core/GameObject.h"
#include "platform/Input/Input.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Match;
using namespace Rhythm;

namespace match_test {
namespace {

using engine::Input;
using engine::LogType;
using engine::Vector2;
using engine::Vector3;
using rhythm_test::MakeNote;

class CV3Tile2Test : public CV3TileSceneTest {
protected:
    // The statuses each tile goes through, in order.
    void RecordStatuses() {
        // Subscribe before the chart starts, or early changes are lost. The status is read inside
        // the callback, so each entry is the value just taken on, filed under the tile's index.
        context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(
            this, [this](TileContext& tile) { statuses[tile.index].push_back(tile.Status()); }, 1);
    }

    std::map<int32_t, std::vector<TileStatus>> statuses;
};

TEST_F(CV3Tile2Test, AttachLaysOutTheTileFromItsNote) {
    struct Case {
        float noteTime;
        float duration;
        // Game time after the note's time at which the view attaches.
        float late;
        Vector2 tilePos;
        Vector2 tileSize;
        float slide;
        TileStatus status;
    };
    // Default configuration: 4 lanes of 2.7, short tiles 4.8 high, the perfect line at 0.25 of 19.2, and the
    // default visual speed 4: a short-tile duration of 0.25 s, 19.2 units a second.
    const Case cases[] = {
        {10, 0, 0, {-4.05f, -4.8f}, {2.7f, 4.8f}, 0, TileStatus::None},
        {10, 0.3125f, -0.25f, {-4.05f, 0}, {2.7f, 10.8f}, 6, TileStatus::None},
        {10, 0, 0.1f, {-4.05f, -6.72f}, {2.7f, 4.8f}, 0, TileStatus::None},  // 0.4 durations late
        {10, 0, 0.15f, {-4.05f, -7.68f}, {2.7f, 4.8f}, 0, TileStatus::End},  // 0.6 durations late
    };
    // The second row, traced: the view attaches 0.25 s early, so it stands 0.25 x 19.2 = 4.8 above
    // the line at -4.8, which gives 0. Its slide is 0.3125 x 19.2 = 6, and one short tile of 4.8
    // brings the height to 10.8. In the third row 0.1 s late is 1.92 lower: -4.8 - 1.92 = -6.72.
    for (const Case& c : cases) {
        game->ReloadSong(std::vector{MakeNote(c.noteTime, 1, c.duration > 0 ? "long" : "short", c.duration)});
        // The speed in force, as the clock's meta step would have it.
        context->UpdateMetaLogics(c.noteTime + c.late);
        // The clock jumps straight to the moment and no frame is stepped afterwards, so the data
        // checked below comes from the attachment itself. The song's own time starts at the depart
        // time, which is therefore added.
        context->tm.Seek(context->gameDepartTime() + c.noteTime + c.late);
        const auto tile = Tile(0);
        ASSERT_TRUE(tile && tile->hasView()) << c.late;
        auto* view = tile->GetView<CV3Tile2>();
        ASSERT_NE(view, nullptr);
        const auto data = view->tileData();
        ASSERT_NE(data, nullptr);
        EXPECT_NEAR(data->tilePos.x, c.tilePos.x, 1e-4f) << c.late;
        EXPECT_NEAR(data->tilePos.y, c.tilePos.y, 1e-4f) << c.late;
        EXPECT_NEAR(data->tileSize.x, c.tileSize.x, 1e-4f);
        EXPECT_NEAR(data->tileSize.y, c.tileSize.y, 1e-4f);
        EXPECT_NEAR(data->slideLength, c.slide, 1e-4f);
        // Half a short tile, for short and long notes alike.
        EXPECT_NEAR(data->capLength(), 2.4f, 1e-4f);
        // A view attached too late to be played finishes at once. The rows at 0.4 and 0.6
        // durations bracket the limit.
        EXPECT_EQ(tile->Status(), c.status) << c.late;
        // Releases this case's view before the next song is loaded.
        context->DetachAll();
    }
}

TEST_F(CV3Tile2Test, AnchorsSitAlongTheSlide) {
    game->ReloadSong(std::vector{MakeNote(1, 1, "long", 0.3125f)});
    const auto tile = Tile(0);
    ASSERT_TRUE(tile && tile->hasView());
    auto* anchor = tile->viewTrans()->gameObject()->GetComponentInChildren<TileAnchor>();
    ASSERT_NE(anchor, nullptr);
    // 4.8 x 0.5 + 6 x 1
    EXPECT_NEAR(anchor->transform()->localPosition().y, 8.4f, 1e-4f);
    // The link has to hold in both directions: the anchor knows its tile, and the tile has the
    // anchor registered.
    EXPECT_TRUE(anchor->tile->HasAnchor(anchor));
}

TEST_F(CV3Tile2Test, TapOnAPlainTileBeginsAndEndsTheTouch) {
    RecordStatuses();
    Start({MakeNote(4, 2)});
    StepToNote(0, 0.05f);
    // An offset in world units, here 30 pixels right and 50 up at 100 pixels per unit. Being off
    // the centre, it shows that the touched point is stored and not the tile's origin.
    const Vector2 at = ScreenOf(0, {0.3f, 0.5f, 0});
    Tap(at);

    const auto tile = Tile(0);
    // Press and release arrive within one frame, yet both statuses must be passed through, in this
    // order.
    EXPECT_EQ(statuses[0], (std::vector{TileStatus::Touching, TileStatus::End}));
    EXPECT_NEAR(tile->stTouchDiff, 0.2f, 0.07f);  // 0.05 s of 0.25 s durations, less up to a frame
    const Vector3 touched = tile->GetView<CV3Tile2>()->touchingWPos;
    // The touch is stored as a world point, so it is projected back to the screen for comparison
    // with the tap.
    EXPECT_NEAR(camera->WorldToScreenPoint(touched).x, at.x, 0.01f);
    EXPECT_NEAR(camera->WorldToScreenPoint(touched).y, at.y, 0.01f);
    EXPECT_EQ(matchData()->score(), 3);  // a Perfect
}

TEST_F(CV3Tile2Test, HoldFollowsThePointerThenEndsOnRelease) {
    RecordStatuses();
    Start({MakeNote(4, 3, "long", 0.3125f)});
    StepToNote(0, 0);
    Input::PressPointer(0, ScreenOf(0));
    Step();
    const auto tile = Tile(0);
    EXPECT_EQ(tile->Status(), TileStatus::Touching);

    // Three units above the head, along a slide of 0.3125 x 19.2 = 6 units.
    Input::MovePointer(0, ScreenOf(0, {0, 3, 0}));
    Step(2);
    // Half of the 6-unit slide, less what the tile scrolled meanwhile.
    EXPECT_NEAR(tile->progress, 0.55f, 0.06f);
    Input::ReleasePointer(0);
    Step(12);
    EXPECT_EQ(tile->Status(), TileStatus::End);
    EXPECT_EQ(statuses[0].back(), TileStatus::End);
    // -1 marks a touch difference that was never set, so the release must have written one.
    EXPECT_NE(tile->edTouchDiff, -1.0f);
}

TEST_F(CV3Tile2Test, RefusedTouchesAreLoggedAndChangeNothing) {
    // The capture collects everything from here on. Each message carries its tile index and
    // reason, so an earlier refusal cannot satisfy a later check.
    engine::testing::LogCapture log;
    Start({MakeNote(4, 3, "long", 0.3125f), MakeNote(4.5f, 2), MakeNote(4.6f, 1)});

    StepToNote(0, 0);
    Input::PressPointer(0, ScreenOf(0));
    Step();
    ASSERT_EQ(Tile(0)->Status(), TileStatus::Touching);
    // Half a second early is two short-tile durations: outside the touchable window of one.
    Tap(ScreenOf(1), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "[ValidateTouch] Tile 1 is not touchable"));
    EXPECT_EQ(Tile(1)->Status(), TileStatus::None);
    Input::ReleasePointer(0);
    Step(10);
    ASSERT_EQ(Tile(0)->Status(), TileStatus::End);
    // A finished tile takes no second touch.
    Tap(ScreenOf(0, {0, 1, 0}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[ValidateTouch] Tile 0 status is not None or Swipe: End"));

    StepToNote(2, 0.02f);
    context->PauseGame();
    Tap(ScreenOf(2));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[ValidateTouch] Game is not playing: GAME_PAUSE"));
    EXPECT_EQ(Tile(2)->Status(), TileStatus::None);
    EXPECT_EQ(Tile(2)->stTouchDiff, -1.0f);
    // A tile already being touched takes no second touch.
    Tile(2)->SetStatus(TileStatus::Touching);
    Tap(ScreenOf(2));
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "[ValidateTouch] Tile 2 status is not None or Swipe: Touching"));
}

TEST_F(CV3Tile2Test, ViewWithoutTileRefusesWithAnEmptyIndex) {
    engine::testing::LogCapture log;
    // Built by hand and not by the pool, so no tile context is ever bound to the view. This is why
    // the message ends without an index.
    auto* object = engine::GameObject::Create("Loose");
    BuildTile<CV3Tile2, TouchInput>(*object);
    Step();
    // The object is never moved, so a tap on the projected world origin lands on its collider.
    const Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    Tap({screen.x, screen.y});
    EXPECT_TRUE(log.Contains(LogType::Warning, "[ValidateTouch] Null check failed for tile "));
}

TEST_F(CV3Tile2Test, EditModeTouchPlaysFromTheClockUnlessTheTileIsDone) {
    engine::testing::LogCapture log;
    Start({MakeNote(4, 1), MakeNote(4.1f, 2)});
    // The clock now stands at 4.05, halfway between the notes. Both are 0.05 s away, so timing
    // cannot explain why one touch is refused and the other accepted.
    StepToNote(1, 0.05f);
    context->SwitchToEditMode();
    ASSERT_FALSE(context->IsPlaying());
    Tile(0)->SetStatus(TileStatus::End);

    Tap(ScreenOf(0));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[ValidateTouch] Tile 0 not touchable in edit mode"));
    EXPECT_FALSE(context->IsPlaying());
    EXPECT_TRUE(context->IsEditMode());

    // The same tap leaves edit mode, resumes play and is judged, so the tile is finished without a
    // second touch.
    Tap(ScreenOf(1));
    EXPECT_TRUE(context->IsPlaying());
    EXPECT_EQ(context->GameState(), GameEvent::GAME_PLAY);
    EXPECT_FALSE(context->IsEditMode());
    EXPECT_EQ(Tile(1)->Status(), TileStatus::End);
}

TEST_F(CV3Tile2Test, FirstTouchOnTheClosestTileAfterAReviveResumesPlay) {
    engine::testing::LogCapture log;
    // Tile 1 is 0.02 s behind tile 0, in another lane.
    Start({MakeNote(4, 1), MakeNote(4.02f, 2)});
    // At 3.98 tile 0 is 0.02 s away and tile 1 is 0.04 s away.
    StepToNote(0, 0.02f);
    context->DieGame();
    context->ReviveGame();
    ASSERT_EQ(context->GameState(), GameEvent::GAME_REVIVE);

    Tap(ScreenOf(1));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[ValidateTouch] Game is not playing: GAME_REVIVE"));
    EXPECT_EQ(Tile(1)->Status(), TileStatus::None);

    Tap(ScreenOf(0));
    EXPECT_EQ(context->GameState(), GameEvent::GAME_PLAY);
    EXPECT_TRUE(context->IsPlaying());
    EXPECT_EQ(Tile(0)->Status(), TileStatus::End);
    // One Perfect only; the refused tap scored nothing.
    EXPECT_EQ(matchData()->score(), 3);
}

TEST_F(CV3Tile2Test, InteractivityProgressAndCapModes) {
    game->ReloadSong(std::vector{MakeNote(1, 1, "long", 0.3125f)});
    auto* view = Tile(0)->GetView<CV3Tile2>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsInteractive());
    // Progress is measured upwards from the view's origin in units of the 6-unit slide: 9 / 6 =
    // 1.5 and -3 / 6 = -0.5. Callers must expect values outside 0 to 1.
    const Vector3 origin = view->transform()->position();
    EXPECT_NEAR(view->CalculateProgress(origin + Vector3(0, 9, 0)), 1.5f, 1e-4f);  // not clamped
    EXPECT_NEAR(view->CalculateProgress(origin + Vector3(0, -3, 0)), -0.5f, 1e-4f);

    config->defaultStartCapMode = TileCapMode::Extend;
    config->defaultEndCapMode = TileCapMode::Inset;
    // The flag chooses between the start and end defaults, and only Auto consults them; an
    // explicit mode is returned as it is.
    EXPECT_EQ(view->GetResolvedCapMode(TileCapMode::Auto, true), TileCapMode::Extend);
    EXPECT_EQ(view->GetResolvedCapMode(TileCapMode::Auto, false), TileCapMode::Inset);
    EXPECT_EQ(view->GetResolvedCapMode(TileCapMode::None, true), TileCapMode::None);

    Tile(0)->SetStatus(TileStatus::Missed);
    EXPECT_FALSE(view->IsInteractive());
    context->SwitchToEditMode();
    // Edit mode overrides the status: the tile is still Missed but can be touched again.
    EXPECT_TRUE(view->IsInteractive());
}

}  // namespace
}  // namespace match_test
