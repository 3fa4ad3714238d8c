/*
 * Checks the life of a tile from the moment its note comes into range until its view goes back to
 * the pool. Tests load notes, then either seek the clock directly to put chosen tiles in range or
 * step frames as in play, and read the tile contexts, the view's counters and the events raised.
 * Seeks that add the depart time aim at a time on the notes' own scale. Several tests change tiles
 * from inside a status handler, since the walk that raises the event must cope with tiles leaving
 * while it runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/RhythmContextExtensions.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

using engine::LogType;
using rhythm_test::MakeNote;
using rhythm_test::TestTileView;

// Scene fixture with a helper for the autoplay tests, which compare the order in which tiles end.
class TileLifecycleTest : public rhythm_test::RhythmSceneTest {
protected:
    // Autoplays, recording the index of each tile as it ends.
    void AutoplayRecordingEnds() {
        context->isAutoPlay = true;
        // The address of the list serves as the owner key of the subscription. The handler filters
        // for End because status changes of other kinds raise the same event.
        context->OnTileStatusChange +=
            engine::Delegate<TileContext&>::Owned(&ended, [this](TileContext& tile) {
                if (tile.Status() == TileStatus::End) ended.push_back(tile.index);
            });
    }

    std::vector<int32_t> ended;
};

TEST_F(TileLifecycleTest, TileLivesFromBufferBeforeToDelayAfterItsNote) {
    config->excludeFromAutoPlay = {"long"};
    int spawns = 0;
    context->OnTileSpawn += engine::Delegate<>::Owned(&spawns, [&spawns] { ++spawns; });
    // The note starts at 10 in lane 2 and lasts 1. Its tile is expected at game times from 9
    // inclusive to 16 exclusive, checked on each frame.
    Start({MakeNote(10, 2, "long", 1)});
    TestTileView* view = nullptr;
    while (context->gameTime() < 17) {
        Step();
        const float t = context->gameTime();
        const auto tile = context->GetTileContext(0);
        ASSERT_EQ(tile != nullptr, t >= 9 && t < 16) << t;
        if (!tile) continue;
        // Kept past the end of the tile. The counters can still be read after the loop because the
        // view's object goes back to the pool instead of being destroyed.
        view = tile->GetView<TestTileView>();
        ASSERT_EQ(view->context(), context.get());
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(view->attaches, 1);
    EXPECT_EQ(view->detaches, 1);
    EXPECT_EQ(view->gets, 1);
    EXPECT_EQ(view->returns, 1);
    // A returned view must let go of its tile, or an idle instance would keep pointing at a note
    // that is over.
    EXPECT_EQ(view->tileContext(), nullptr);
    EXPECT_EQ(pool->lentCount(), 0);
}

TEST_F(TileLifecycleTest, AttachAndDetachLogTheirSteps) {
    game->ReloadSong(std::vector{MakeNote(10)});
    // Logging for the tag is switched on after the song is loaded and off again before the check,
    // so the capture holds just the steps of the two seeks: 12 attaches the tile and 20 detaches
    // it.
    RhythmDebug::Reset({RhythmDebug::TagConfig(RhythmContext::TAG_TILE_LIFECYCLE, true)});
    engine::testing::LogCapture log;
    context->tm.Seek(12);
    context->tm.Seek(20);
    RhythmDebug::Reset({});
    // The order matters: the tile leaves the map first, then its view is detached, and last the
    // instance goes to the pool.
    EXPECT_EQ(log.messages(LogType::Log),
              (std::vector<std::string>{
                  "[TileLifecycle] AttachView: Creating TileContext for note 0",
                  "[TileLifecycle] AttachView: Getting prefab for tile 0 type 'short'",
                  "[TileLifecycle] AttachView: Successfully attached tile 0 type 'short'",
                  "[TileLifecycle] AttachView: Added tile 0 to tileMap (total: 1)",
                  "[TileLifecycle] DetachView: Removing tile 0 from tileMap (remaining: 0)",
                  "[TileLifecycle] RemoveView: Detaching tile 0 type 'short'",
                  "[TileLifecycle] RemoveView: Returned tile 0 to pool",
              }));
}

TEST_F(TileLifecycleTest, ViewSubscriptionsEndWithTheView) {
    game->ReloadSong(std::vector{MakeNote(10)});
    context->tm.Seek(12);
    auto* view = context->GetTileContext(0)->GetView<TestTileView>();
    ASSERT_NE(view, nullptr);
    const int before = context->OnGameProgress.count();
    // Owned by the view, so the subscription has to disappear with it. Otherwise the event would
    // go on calling a handler whose owner is gone.
    context->OnGameProgress += engine::Delegate<float>::Owned(view, [](float) {});
    engine::Object::Destroy(view->gameObject());
    // Destruction completes in the frame step, so the count is compared after it.
    Step();
    EXPECT_EQ(context->OnGameProgress.count(), before);
}

TEST_F(TileLifecycleTest, ATileHasItsViewOnlyWhileTheViewAndItsTransformAreBothThere) {
    // Four notes close together, so one seek to 12 has all of them live: three lose their view in
    // different ways and the fourth hands it back.
    game->ReloadSong(std::vector{MakeNote(10), MakeNote(10.2f, 2), MakeNote(10.4f, 3), MakeNote(10.6f, 4)});
    context->tm.Seek(12);
    std::vector<std::shared_ptr<TileContext>> tiles;
    std::vector<TestTileView*> views;
    for (int32_t index = 0; index < 4; ++index) {
        tiles.push_back(context->GetTileContext(index));
        ASSERT_NE(tiles.back(), nullptr);
        views.push_back(tiles.back()->GetView<TestTileView>());
        ASSERT_NE(views.back(), nullptr);
        EXPECT_EQ(tiles.back()->liveViewTrans(), views.back()->transform());
        EXPECT_TRUE(tiles.back()->hasView());
    }
    // The view alone goes: its transform stays, but the tile has no view to place.
    engine::Object::Destroy(views[0]);
    // The view's whole object goes.
    engine::Object::Destroy(views[1]->gameObject());
    // A transform of another object: either one going takes the view away.
    engine::GameObject* other = engine::GameObject::Create("Other");
    tiles[2]->setViewTrans(other->transform());
    EXPECT_EQ(tiles[2]->liveViewTrans(), other->transform());
    engine::Object::Destroy(other);
    Step();
    EXPECT_EQ(tiles[0]->liveViewTrans(), nullptr);
    // Only the view component was destroyed here, so the stored transform is still there. Code
    // that places a tile has to ask for the live transform, which is null.
    EXPECT_NE(tiles[0]->viewTrans(), nullptr);
    EXPECT_EQ(tiles[1]->liveViewTrans(), nullptr);
    EXPECT_EQ(tiles[2]->liveViewTrans(), nullptr);
    // The reverse case: the view survives and the transform it was given is gone.
    EXPECT_NE(tiles[2]->view(), nullptr);
    for (int32_t index = 0; index < 3; ++index)
        EXPECT_FALSE(tiles[static_cast<std::size_t>(index)]->hasView()) << index;
    // Given its own transform again, the view is placed again; handed back to the pool, it is not.
    tiles[2]->setViewTrans(views[2]->transform());
    EXPECT_EQ(tiles[2]->liveViewTrans(), views[2]->transform());
    tiles[3]->RemoveView();
    EXPECT_EQ(tiles[3]->liveViewTrans(), nullptr);
    EXPECT_FALSE(tiles[3]->hasView());
}

TEST_F(TileLifecycleTest, NotesOutsideTheLanesGetNoTileButTheirMetasCount) {
    // Lanes run from 1 to nLanes, so 0 and nLanes + 1 lie just outside on either side.
    auto below = MakeNote(0, 0);
    below->metas = {{"stage", "intro"}};
    auto above = MakeNote(0.5f, config->nLanes + 1);
    above->metas = {{"stage", "action"}};
    game->ReloadSong(std::vector{below, above});
    context->StartGame();
    Step();
    EXPECT_TRUE(context->tileMap().empty());
    ASSERT_NE(context->GetMetaLogic("stage"), nullptr);
    // Both metas are collected, although neither note produced a tile.
    EXPECT_EQ(context->GetMetaLogic("stage")->infos.size(), 2u);
}

TEST_F(TileLifecycleTest, SeekingPastAWholeSpanAttachesNothing) {
    int spawns = 0;
    context->OnTileSpawn += engine::Delegate<>::Owned(&spawns, [&spawns] { ++spawns; });
    game->ReloadSong(std::vector{MakeNote(10)});
    // One jump from before the note to well after it. The tile must not be attached and detached
    // on the way, which would show as a spawn.
    context->tm.Seek(20 + config->gameDepartTime);
    EXPECT_EQ(spawns, 0);
    EXPECT_TRUE(context->tileMap().empty());
    // Seeking back into the span attaches the tile, which shows that the earlier jump did not use
    // the note up.
    context->tm.Seek(10 + config->gameDepartTime);
    EXPECT_EQ(spawns, 1);
}

TEST_F(TileLifecycleTest, TypeWithoutPoolEntryWarnsAndStaysWithoutView) {
    engine::testing::LogCapture log;
    // No pool entry has the type "ghost". The tile context is still created, but without a view,
    // and it is passed over when the first active tile is looked for.
    game->ReloadSong(std::vector{MakeNote(0, 1, "ghost")});
    EXPECT_TRUE(log.Contains(LogType::Warning, "Unsupported type (no prefab): <ghost> | 0"));
    const auto tile = context->GetTileContext(0);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->hasView());
    EXPECT_EQ(context->GetFirstActiveTileContext(), nullptr);
}

TEST_F(TileLifecycleTest, StatusFromTimeAndItsDoubleAnnouncement) {
    game->ReloadSong(
        std::vector{MakeNote(11), MakeNote(11.5f, 2, "long", 2), MakeNote(13, 3), MakeNote(11.2f, 4)});
    // Puts the song at 12: the note at 11 is over, the one from 11.5 to 13.5 is being held, and
    // the one at 13 is still ahead.
    context->tm.Seek(12 + config->gameDepartTime);
    ASSERT_EQ(context->tileMap().size(), 4u);
    // Sorted by time: 11 -> 0, 11.2 -> 1, 11.5 -> 2, 13 -> 3.
    context->GetTileContext(1)->SetStatus(TileStatus::Missed);
    std::map<int32_t, int> announcements;
    context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(
        &announcements, [&](TileContext& tile) { ++announcements[tile.index]; });
    // Each tile whose status changes is announced twice in this walk, and an unchanged one not at
    // all. Handlers therefore have to bear being called again for the same change.
    RhythmContextExtensions::UpdateAllTileStatus(*context);

    struct Expected {
        int32_t index;
        TileStatus status;
        float stTouchDiff;
        float edTouchDiff;
        int announcements;
    };
    // A touch difference of 0 means that end of the note counts as hit exactly on time, and -1
    // that it has not been touched. The held note has 0 for its start and -1 for its end.
    for (const Expected& e :
         {Expected{0, TileStatus::End, 0, 0, 2}, Expected{1, TileStatus::Missed, -1, -1, 0},
          Expected{2, TileStatus::Touching, 0, -1, 2}, Expected{3, TileStatus::None, -1, -1, 0}}) {
        const auto tile = context->GetTileContext(e.index);
        EXPECT_EQ(tile->Status(), e.status) << e.index;
        EXPECT_EQ(tile->stTouchDiff, e.stTouchDiff) << e.index;
        EXPECT_EQ(tile->edTouchDiff, e.edTouchDiff) << e.index;
        EXPECT_EQ(announcements[e.index], e.announcements) << e.index;
    }
}

TEST_F(TileLifecycleTest, TileDetachedDuringAStatusWalkIsLeftAlone) {
    game->ReloadSong(std::vector{MakeNote(11), MakeNote(11.5f, 2)});
    context->tm.Seek(12 + config->gameDepartTime);
    ASSERT_EQ(context->tileMap().size(), 2u);
    std::vector<int32_t> announced;
    context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(&announced, [&](TileContext& tile) {
        announced.push_back(tile.index);
        // Runs on both announcements of tile 0, so the second call asks to detach a tile that is
        // already gone.
        context->DetachView(1);
    });
    RhythmContextExtensions::UpdateAllTileStatus(*context);
    // Tile 1 was due to be ended too, but it left before the walk reached it and must not be
    // announced.
    EXPECT_EQ(announced, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(context->GetTileContext(1), nullptr);
}

TEST_F(TileLifecycleTest, AWalkStartedInsideAnotherLeavesTheOuterOnesTilesAlone) {
    game->ReloadSong(std::vector{MakeNote(11), MakeNote(11.2f, 2), MakeNote(11.4f, 3)});
    context->tm.Seek(12 + config->gameDepartTime);
    ASSERT_EQ(context->tileMap().size(), 3u);
    bool nested = false;
    context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(&nested, [&](TileContext& tile) {
        // Acts once, on the first announcement of tile 0. The flag is raised before the nested
        // calls so that events they raise do not start them again.
        if (nested || tile.index != 0) return;
        nested = true;
        context->DetachView(0);
        // Walks the live tiles while the outer walk is still under way. If both shared one working
        // list, the outer walk would lose its place, and tiles 1 and 2 might not reach End.
        context->ResetTileStates();
    });
    RhythmContextExtensions::UpdateAllTileStatus(*context);
    ASSERT_TRUE(nested);
    EXPECT_EQ(context->GetTileContext(0), nullptr);
    for (const int32_t index : {1, 2})
        EXPECT_EQ(context->GetTileContext(index)->Status(), TileStatus::End) << index;
}

TEST_F(TileLifecycleTest, FillFollowsTheScrolledDistance) {
    // Held from 10 to 12, so at 11 it is half filled. At 13 the raw value is 1.5, since it is not
    // capped at the end of the note.
    game->ReloadSong(std::vector{MakeNote(10, 1, "long", 2)});
    context->tm.Seek(11 + config->gameDepartTime);
    auto tile = context->GetTileContext(0);
    ASSERT_NE(tile, nullptr);
    EXPECT_FLOAT_EQ(tile->FillingProgress(), 0.5f);
    context->tm.Seek(13 + config->gameDepartTime);
    EXPECT_FLOAT_EQ(tile->FillingProgress(), 1.5f);
    // The stored progress is capped, so 1.5 becomes 1.
    tile->CalculateAutoProgress();
    EXPECT_EQ(tile->progress, 1);
}

TEST_F(TileLifecycleTest, AutoplayHitsEveryTileAndNothingIsMissed) {
    context->isAutoPlay = true;
    int missed = 0;
    context->OnTileMissed +=
        engine::Delegate<TileContext&>::Owned(&missed, [&missed](TileContext&) { ++missed; });
    std::vector<int32_t> ended;
    context->OnTileStatusChange += engine::Delegate<TileContext&>::Owned(&ended, [&](TileContext& tile) {
        if (tile.Status() == TileStatus::End) ended.push_back(tile.index);
    });
    Start({MakeNote(1), MakeNote(1.5f, 2, "long", 1), MakeNote(2, 3)});
    ASSERT_TRUE(StepUntil([&] { return context->audioTime() > 3; }));
    EXPECT_EQ(missed, 0);
    // Tile 1 is held from 1.5 to 2.5, so it ends after tile 2, which is hit at 2.
    EXPECT_EQ(ended, (std::vector<int32_t>{0, 2, 1}));
    const auto* longView = context->GetTileContext(1)->GetView<TestTileView>();
    EXPECT_GT(longView->progressRefreshes, 0);
}

TEST_F(TileLifecycleTest, AutoplayHitsTilesOfAListOutOfTimeOrderWhenEachIsDue) {
    AutoplayRecordingEnds();
    // A tile still ahead comes before one that is due in the live order.
    StartInListOrder({MakeNote(1), MakeNote(2.5f, 2), MakeNote(1.5f, 3), MakeNote(2, 4)});
    ASSERT_TRUE(StepUntil([&] { return context->audioTime() > 1.75f; }));
    // By 1.75 the notes at 1 and 1.5 are due. Index 1, at 2.5, comes earlier in the list but must
    // not hold up index 2 behind it.
    EXPECT_EQ(ended, (std::vector<int32_t>{0, 2}));
    ASSERT_TRUE(StepUntil([&] { return context->audioTime() > 3; }));
    EXPECT_EQ(ended, (std::vector<int32_t>{0, 2, 3, 1}));
}

TEST_F(TileLifecycleTest, AutoplayHitsAgainAnEndedTileMadeUntouchedAndOneAttachedBeforeTheEndedOnes) {
    AutoplayRecordingEnds();
    // Three notes end within a short time, while the one at 9 is not due during the test and so
    // does not appear in the results.
    Start({MakeNote(1.3f), MakeNote(1.4f, 2), MakeNote(1.5f, 3), MakeNote(9, 4)});
    ASSERT_TRUE(StepUntil([&] { return context->audioTime() > 1.55f; }));
    ASSERT_EQ(ended, (std::vector<int32_t>{0, 1, 2}));
    // Making an ended tile untouched must bring it back to autoplay. If autoplay skipped over
    // ended tiles for good, index 2 would not be hit a second time.
    context->GetTileContext(2)->SetStatus(TileStatus::None);
    Step();
    EXPECT_EQ(ended, (std::vector<int32_t>{0, 1, 2, 2}));
    // A few frames on, detached and attached again in front of ended tiles, a note is hit once more.
    Step(2);
    context->DetachView(1);
    // Attaching builds a tile with status None, although its note is already due, so the next
    // frame hits it.
    context->AttachView(1);
    ASSERT_EQ(context->GetTileContext(1)->Status(), TileStatus::None);
    Step();
    EXPECT_EQ(ended, (std::vector<int32_t>{0, 1, 2, 2, 1}));
}

TEST_F(TileLifecycleTest, HeldTilesHaveTheirProgressRefreshedWhileAnyIsHeld) {
    // The notes last until 12 and 12.5, so both are live and can be held at 11.
    game->ReloadSong(std::vector{MakeNote(10, 1, "long", 2), MakeNote(10.5f, 2, "long", 2)});
    context->tm.Seek(11 + config->gameDepartTime);
    const auto first = context->GetTileContext(0);
    const auto second = context->GetTileContext(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto* firstView = first->GetView<TestTileView>();
    const auto* secondView = second->GetView<TestTileView>();
    first->SetStatus(TileStatus::Touching);
    second->SetStatus(TileStatus::Touching);
    context->RefreshLongTileProgress();
    EXPECT_EQ(firstView->progressRefreshes, 1);
    EXPECT_EQ(secondView->progressRefreshes, 1);
    // A held tile that leaves the live tiles stops counting; the one still held is refreshed.
    context->DetachView(0);
    context->RefreshLongTileProgress();
    EXPECT_EQ(secondView->progressRefreshes, 2);
    // With nothing held any more, the refresh leaves the count at 2. Touching the tile again
    // resumes it.
    second->SetStatus(TileStatus::End);
    context->RefreshLongTileProgress();
    EXPECT_EQ(secondView->progressRefreshes, 2);
    second->SetStatus(TileStatus::Touching);
    context->RefreshLongTileProgress();
    EXPECT_EQ(secondView->progressRefreshes, 3);
}

TEST_F(TileLifecycleTest, FirstActiveTileStaysCachedWhileTouched) {
    game->ReloadSong(std::vector{MakeNote(0.5f), MakeNote(0.8f, 2)});
    auto first = context->GetFirstActiveTileContext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->index, 0);
    first->SetStatus(TileStatus::Touching);
    // A touched tile stays the first active one, and the same context is returned. Once it ends,
    // the next look-up moves on to index 1.
    EXPECT_EQ(context->GetFirstActiveTileContext(), first);
    first->SetStatus(TileStatus::End);
    const auto next = context->GetFirstActiveTileContext();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->index, 1);
}

}  // namespace
