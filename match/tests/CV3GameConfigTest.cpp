/*
 * Checks the match configuration's rules for judging touches, laying out lanes and moving the
 * perfect line. The first tests call a default configuration directly, with no song running. The
 * scene tests start a small chart, step the audio to a chosen time so that tiles appear, and then
 * ask the configuration about those live tiles. Touch tests depend on order, because a tile goes
 * from None to Touching to End and each step is accepted once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/tests/support/MatchTestScene.h"
#include "platform/tests/support/LogCapture.h"

using namespace Match;
using namespace Rhythm;

namespace {

// The sign of the difference does not matter: up to 0.2 either way is grade 0, up to 0.4 is grade
// 1, and larger values are grade 2. A difference of 10000 counts as no touch, like an empty one,
// and gives -1.
TEST(CV3GameConfigTest, GradesWithTheDefaultWindowsIncludingTheirBounds) {
    struct Case {
        std::optional<float> diff;
        int32_t grade;
    };
    const CVPGameConfig config;
    for (const Case& c : {Case{0.0f, 0}, Case{0.2f, 0}, Case{-0.2f, 0}, Case{0.21f, 1}, Case{-0.4f, 1},
                          Case{0.41f, 2}, Case{9999.0f, 2}, Case{10000.0f, -1}, Case{std::nullopt, -1}}) {
        // The -7 only labels the empty case in a failure message; it is not passed to the
        // configuration.
        EXPECT_EQ(config.GetPerfectTolerance(c.diff, nullptr), c.grade) << c.diff.value_or(-7);
    }
}

TEST(CV3GameConfigTest, DerivedValuesAndLaneGeometry) {
    const CVPGameConfig config;
    EXPECT_FLOAT_EQ(config.nShortTileVisible(), 4);
    EXPECT_FLOAT_EQ(config.laneWidth(), 2.7f);
    EXPECT_FLOAT_EQ(config.currentPerfectY(), -4.8f);
    EXPECT_FLOAT_EQ(config.GetLaneOffsetFromCenter1N(1), -1.5f);
    // Lane 4 of 4 lies 1.5 lane widths right of the centre: 1.5 times 2.7 is 4.05.
    EXPECT_FLOAT_EQ(config.GetXFromLane1N(4), 4.05f);
    struct Case {
        float x;
        int32_t lane;
    };
    // Lanes 2 wide: borders at -4, -2, 0, 2 and 4; a border belongs to the lower lane.
    CVPGameConfig narrow;
    narrow.screenWidth = 8;
    // A position outside the lanes gives lane 1 on either side, so 4.01 does not go to the nearby
    // lane 4.
    for (const Case& c : {Case{-4, 1}, Case{-2, 1}, Case{-1.99f, 2}, Case{0, 2}, Case{0.01f, 3}, Case{4, 4},
                          Case{4.01f, 1}, Case{-100, 1}}) {
        EXPECT_EQ(narrow.GetLaneFromX(c.x), c.lane) << c.x;
    }
}

TEST(CV3GameConfigTest, PerfectLineMovesOnlyWhenAllowedAndWithinItsMargins) {
    struct Case {
        bool allowed;
        float value;
        float expected;
    };
    // The margins are 0.1875 at both ends, so 0 becomes 0.1875 and 1 becomes 0.8125. When moving
    // is not allowed, the default of 0.25 stays.
    for (const Case& c : {Case{false, 0.5f, 0.25f}, Case{true, 0.5f, 0.5f}, Case{true, 0.0f, 0.1875f},
                          Case{true, 1.0f, 0.8125f}}) {
        CVPGameConfig config;
        config.adjustPerfectPos = c.allowed;
        config.SetPerfectPos(c.value);
        EXPECT_FLOAT_EQ(config.perfectPos, c.expected) << c.value;
    }
}

// A note of type "long" without controls has no length to slide along, so its tile is as high as a
// short one.
TEST(CV3GameConfigTest, LongNoteLengthsWithoutControlsAreZero) {
    const CVPGameConfig config;
    SongNote note;
    note.time = 3;
    note.type = "long";
    EXPECT_EQ(config.GetSlideLengthForNote(note), 0);
    EXPECT_EQ(config.GetTileSize(note).first.y, config.shortTileHeight);
    EXPECT_EQ(config.GetLongNoteNormalizedDuration(0), 0);
}

class CV3GameConfigSceneTest : public match_test::MatchSceneTest {};

TEST_F(CV3GameConfigSceneTest, TouchableWindowIsInclusive) {
    Start({rhythm_test::MakeNote(10)});
    struct Case {
        float distance;
        bool touchable;
    };
    for (const Case& c :
         {Case{1.0f, true}, Case{1.01f, false}, Case{0, true}, Case{-1.0f, true}, Case{-1.01f, false}}) {
        // The clock runs ahead of note times by the depart time. Distances count in short tile
        // durations, positive before the note: at 1.0 the clock stands one duration early.
        context->tm.Seek(10 + context->gameDepartTime() - c.distance * config->shortTileDuration());
        TileContext tile(0, context->songNotes()->notes[0], context.get());
        EXPECT_EQ(config->IsTileTouchable(tile), c.touchable) << c.distance;
    }
}

TEST_F(CV3GameConfigSceneTest, TouchesAreRecordedOnceWithTheirWarnings) {
    Start({rhythm_test::MakeNote(4)});
    StepToAudioTime(3.9f);
    const auto tile = context->GetTileContext(0);
    ASSERT_TRUE(tile && tile->hasView());
    engine::testing::LogCapture log;
    // Ending a touch that never began must fail and leave the tile untouched, or the begin below
    // would be refused.
    EXPECT_FALSE(config->EndTileTouch(0));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Invalid status, ended or not yet touch? <0> status = (None), expect Touching"));
    const auto start = config->BeginTileTouch(0);
    ASSERT_TRUE(start);
    // The result is the time left until the note in short tile durations, positive for an early
    // touch. It is worked out from the actual audio time and not from 3.9, since a step need not
    // land exactly there.
    EXPECT_NEAR(*start, (4 - context->audioTime()) / config->shortTileDuration(), 1e-5f);
    EXPECT_EQ(tile->Status(), TileStatus::Touching);
    EXPECT_FALSE(config->BeginTileTouch(0));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Invalid touch: Tile has been touched <0>"));
    EXPECT_TRUE(config->EndTileTouch(0));
    EXPECT_EQ(tile->Status(), TileStatus::End);
    EXPECT_FALSE(config->EndTileTouch(0));
    // The chart has one note, so index 7 gives an empty result and a warning.
    EXPECT_FALSE(config->BeginTileTouch(7));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Invalid touch: SongNote not found <7>"));
}

TEST_F(CV3GameConfigSceneTest, ATouchBegunAtAGivenDifferenceIsJudgedAtIt) {
    Start({rhythm_test::MakeNote(4)});
    StepToAudioTime(3.7f);
    const auto tile = context->GetTileContext(0);
    ASSERT_TRUE(tile);
    // The note is still about 0.3 seconds away, so a measured difference would not be 0; the one
    // passed in takes its place. Comparing with a filled optional also tells a difference of 0
    // from a refused touch.
    EXPECT_EQ(config->BeginTileTouch(0, 0.0f), std::optional<float>(0.0f));
    EXPECT_EQ(tile->stTouchDiff, 0.0f);
    EXPECT_EQ(tile->Status(), TileStatus::Touching);
    EXPECT_FALSE(config->BeginTileTouch(0, 0.0f));
}

TEST_F(CV3GameConfigSceneTest, FarTouchAsksToMoveTheLineEvenWhenMovingIsOff) {
    Start({rhythm_test::MakeNote(4)});
    StepToAudioTime(2.0f);
    ASSERT_TRUE(config->BeginTileTouch(0));
    EXPECT_TRUE(config->HandlePerfectPositionAdjustment(*context->GetTileContext(0)));
    // The true above is only a request: the line itself is still at its default.
    EXPECT_FLOAT_EQ(config->perfectPos, 0.25f);
}

TEST_F(CV3GameConfigSceneTest, ClosestTileIsTheNearestUntouchedOne) {
    Start({rhythm_test::MakeNote(3, 1), rhythm_test::MakeNote(3.5f, 2), rhythm_test::MakeNote(5, 3)});
    StepToAudioTime(3.3f);
    // At 3.3 the notes are 0.3, 0.2 and 1.7 seconds away, so index 1 wins. Once it is touched,
    // index 0 is next, although its time has already passed.
    auto closest = config->GetClosestActiveTile();
    ASSERT_TRUE(closest);
    EXPECT_EQ(closest->index, 1);
    ASSERT_TRUE(config->BeginTileTouch(1));
    closest = config->GetClosestActiveTile();
    ASSERT_TRUE(closest);
    EXPECT_EQ(closest->index, 0);
}

// Places every live view where the match driver would: its lane, at its distance above the perfect line.
void PlaceViews(RhythmContext& context, const CV3GameConfig& config) {
    for (const auto& [index, tile] : context.tileMap()) {
        // A tile without a view has no transform to place.
        if (!tile->hasView()) continue;
        const float y = config.currentPerfectY() + config.GetY(config.GetTimeDistanceToTile(*tile));
        tile->viewTrans()->setPosition({config.GetXFromLane1N(static_cast<float>(tile->note->lane)), y, 0});
    }
}

TEST_F(CV3GameConfigSceneTest, WrongLaneTapFindsTheNearestTileOfAnotherLane) {
    Start({rhythm_test::MakeNote(3, 1), rhythm_test::MakeNote(3.3f, 3)});
    StepToAudioTime(2.8f);
    PlaceViews(*context, *config);
    const engine::Transform* first = context->GetTileContext(0)->viewTrans();
    const float y = first->position().y;
    const float y1 = context->GetTileContext(1)->viewTrans()->position().y;
    struct Case {
        int32_t lane;
        float y;
        int32_t target;
    };
    // A tap in a lane that holds a tile near it belongs there; elsewhere the closest tile wins.
    for (const Case& c : {Case{1, y, -1}, Case{2, y, 0}, Case{4, y1 - 0.1f, 1}}) {
        const auto target =
            config->FindWrongTileTarget({config->GetXFromLane1N(static_cast<float>(c.lane)), c.y, 0});
        EXPECT_EQ(target ? target->index : -1, c.target) << c.lane;
    }
    const auto tile = context->GetTileContext(0);
    // The point at x 0 is well away from the tile's lane 1, so only the height decides: level with
    // the tile is in range, one short tile higher is not.
    EXPECT_TRUE(config->IsWrongTileInRange(*tile, {0, y, 0}));
    EXPECT_FALSE(config->IsWrongTileInRange(*tile, {0, y + config->shortTileHeight, 0}));
}

TEST_F(CV3GameConfigSceneTest, RaisingTheLineFreezesTheTilesOnScreen) {
    config->adjustPerfectPos = true;
    Start({rhythm_test::MakeNote(3, 1), rhythm_test::MakeNote(9, 2)});
    StepToAudioTime(2.5f);
    config->SetPerfectPos(0.5f);
    EXPECT_FLOAT_EQ(config->perfectPos, 0.5f);
    const auto onScreen = context->GetTileContext(0);
    ASSERT_TRUE(onScreen);
    // The tile remembers the line position from before the move, 0.25, while the configuration
    // already has 0.5.
    EXPECT_EQ(onScreen->perfectLinePos, 0.25f);
    const float distance = context->GetTimeDistanceToNote(0);
    // The line rose by 0.5 - 0.25 = 0.25 of the screen, which equals a quarter of the total
    // visible time. The tile's distance shrinks by that much, and the rewind end time below comes
    // earlier by the same amount.
    EXPECT_NEAR(config->GetTimeDistanceToTile(*onScreen), distance - 0.25f * config->tileTotalVisibleTime(),
                1e-4f);
    EXPECT_NEAR(config->GetRewindEndTime(*onScreen->note),
                3 + context->gameDepartTime() - 0.25f * config->tileTotalVisibleTime(), 1e-4f);
}

}  // namespace
