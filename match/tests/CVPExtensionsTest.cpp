/*
 * Checks the helper functions for swipe directions, snapping and stage metas. The direction tests
 * are plain table lookups, with tile contexts built by hand where one is needed. Snapping runs on
 * a minimal stand-alone view, since the helper is a template over anything that offers a config
 * and a tile. The stage tests need a played chart, so they use the match scene and step its clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/tests/support/MatchTestScene.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Match;
using namespace Rhythm;

namespace {

TEST(CVPExtensionsTest, SwipeVariantTables) {
    struct Case {
        std::string variant;
        float angle;
        engine::Vector2 vector;
        uint8_t code;
    };
    // The square root of one half, the component that gives a diagonal vector length 1.
    constexpr float d = 0.70710677f;
    // The codes for right, up, left and down are 0 to 3, and the diagonals take 4 to 7. An unknown
    // name such as "sideways" falls back to the downward vector and code 8.
    for (const Case& c :
         {Case{"up", 180, {0, 1}, 1}, Case{"down", 0, {0, -1}, 3}, Case{"left", -90, {-1, 0}, 2},
          Case{"right", 90, {1, 0}, 0}, Case{"right-up", 135, {d, d}, 4}, Case{"upleft", 45, {-d, d}, 5},
          Case{"left-down", -45, {-d, -d}, 6}, Case{"downright", -135, {d, -d}, 7},
          Case{"Right-Up", 0, {d, d}, 4}, Case{"sideways", 0, {0, -1}, 8}, Case{"", 0, {0, -1}, 8}}) {
        EXPECT_EQ(CVPExtensions::GetSwipeArrowAngle(c.variant), c.angle) << c.variant;
        EXPECT_EQ(CVPExtensions::GetSwipeDirectionVector(c.variant), c.vector) << c.variant;
        EXPECT_EQ(CVPExtensions::GetSwipeDirectionCode(c.variant), c.code) << c.variant;
    }
    const engine::Quaternion rotation = CVPExtensions::GetSwipeArrowRotation("right");
    // The unrotated arrow points down. A quarter turn anticlockwise takes (0, -1) to (1, 0), which
    // is right.
    const engine::Vector3 turned = rotation * engine::Vector3(0, -1, 0);
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.y, 0, 1e-5f);
}

TEST(CVPExtensionsTest, DirectionMatchAcceptsNeighbours) {
    struct Case {
        uint8_t swipe;
        uint8_t wanted;
        bool match;
    };
    // A diagonal matches itself and the two straight directions it is made of, whichever side it
    // is on: 4 on 1 and 0 on 7 both pass, while 1 on 7 fails. Code 8 works one way only: wanted,
    // it accepts any of the directions, but a swipe of 8 does not meet a wanted 3.
    for (const Case& c : {Case{4, 1, true}, Case{0, 1, false}, Case{5, 1, true}, Case{7, 0, true},
                          Case{0, 7, true}, Case{3, 7, true}, Case{1, 7, false}, Case{8, 3, false},
                          Case{2, 8, true}, Case{6, 6, true}, Case{9, 2, false}}) {
        EXPECT_EQ(CVPExtensions::IsDirectionMatch(c.swipe, c.wanted), c.match)
            << int(c.swipe) << " on " << int(c.wanted);
    }
}

TEST(CVPExtensionsTest, TileWithoutVariantWantsAnyDirection) {
    TileContext plain(0, rhythm_test::MakeNote(1, 1, "swipe"), nullptr);
    EXPECT_EQ(CVPExtensions::GetTileExpectedDirection(plain), 8);
    auto note = rhythm_test::MakeNote(1, 1, "swipe");
    // Upper case on purpose: the code lookup ignores letter case.
    note->variant = "UP";
    TileContext up(0, note, nullptr);
    EXPECT_EQ(CVPExtensions::GetTileExpectedDirection(up), 1);
    // The context has no view, and the kind is Regular even though the note's type is "swipe".
    EXPECT_EQ(CVPExtensions::GetTileKind(up), CVPTileKind::Regular);
}

// Any view offering config() and tileContext() can snap.
struct SnapTile {
    std::shared_ptr<CV3GameConfig> cfg;
    std::shared_ptr<TileContext> tile;
    const std::shared_ptr<CV3GameConfig>& config() const { return cfg; }
    const std::shared_ptr<TileContext>& tileContext() const { return tile; }
};

TEST(CVPExtensionsTest, SnapsGoodTouchesToThePerfectLine) {
    auto config = std::make_shared<CVPGameConfig>();
    RhythmContext context(config);
    SnapTile view{config, std::make_shared<TileContext>(0, rhythm_test::MakeNote(1), &context)};
    struct Case {
        float diff;
        int32_t maxGrade;
        bool snaps;
    };
    // An untouched tile (-1) grades by 1.0: Cool with the default windows.
    for (const Case& c : {Case{0.1f, 0, true}, Case{0.3f, 0, false}, Case{0.3f, 1, true}, Case{-1, 1, false},
                          Case{-1, 2, true}, Case{10000, 0, true}}) {
        // `maxGrade` is the worst grade that still snaps, with 0 the best. A difference of 0.3 is
        // grade 1, so it is refused at 0 and accepted at 1.
        view.tile->stTouchDiff = c.diff;
        engine::Transform transform;
        transform.setLocalPosition({1, 2, 3});
        // A snap replaces only the height, with the perfect line at (0.25 - 0.5) x 19.2 = -4.8; x
        // and z stay. A refusal leaves the transform untouched.
        EXPECT_EQ(CVPExtensions::SnapToPerfectZone(&view, transform, c.maxGrade), c.snaps) << c.diff;
        EXPECT_EQ(transform.localPosition(),
                  c.snaps ? engine::Vector3(1, -4.8f, 3) : engine::Vector3(1, 2, 3));
    }
    // A null view is refused before any grading, however generous the grade.
    EXPECT_FALSE(CVPExtensions::CanSnap<SnapTile>(nullptr, 3));
}

}  // namespace

namespace {

class CVPExtensionsSceneTest : public match_test::MatchSceneTest {};

using rhythm_test::StageNote;

TEST_F(CVPExtensionsSceneTest, CurrentStageMetaIsTheChartNodeInForce) {
    context->isAutoPlay = true;
    Start({StageNote(1, "intro"), StageNote(4, "showTime"), StageNote(9, "outro")});
    // 6.5 lies between the nodes at 4 and 9, so the middle one is in force. Its end is not stored
    // in the chart line but follows from the start of the next node, 9.
    StepToAudioTime(6.5f);
    const auto stage = CVPExtensions::CurrentStageMeta(*context);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->value, "showTime");
    EXPECT_FLOAT_EQ(stage->time, 4);
    EXPECT_FLOAT_EQ(stage->endTime(), 9);
    EXPECT_EQ(CVPExtensions::StageMetaLogic(*context)->id(), "stage");
    EXPECT_EQ(CVPExtensions::cv3Config(*context), config);
    EXPECT_EQ(CVPExtensions::cvpMatchData(*context), matchData());
}

TEST_F(CVPExtensionsSceneTest, NoStageMetaGivesNone) {
    Start({rhythm_test::MakeNote(1)});
    StepToAudioTime(1.5f);
    // A chart without stage nodes yields an empty result, which callers have to test before
    // reading it.
    EXPECT_FALSE(CVPExtensions::CurrentStageMeta(*context));
}

}  // namespace
