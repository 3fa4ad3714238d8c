/*
 * Checks the tile that needs two fingers down at the same time, along with its layout and the
 * visual states it shows. The finger cases replay a scripted list of presses and releases against
 * one tile and compare its status and touch count afterwards. The layout tests restart the game
 * within one scene, so they stop the running game before starting the next with other notes or
 * settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/tests/TileTestScene.h"
#include "platform/Haptics/Haptics.h"
#include "platform/Physics/BoxCollider.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace tile_test {
namespace {

constexpr float kPerfectNoteTime = 2.0f;

// One scripted change of a pointer. A release uses only the pointer id, so its x can be left out.
// With step off, the next change falls into the same frame.
struct Finger {
    enum Kind { Press, Release } kind;
    int32_t pointer;
    // World x on the tile's row.
    float x = 0;
    // Steps a frame after this change.
    bool step = true;
};

struct FingerCase {
    const char* name;
    std::vector<Finger> fingers;
    TileStatus status;
    // Fingers still down when the script ends, not the number of presses made.
    int32_t touchCount;
};

class TilePerfectTest : public TileSceneTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(TilePerfectTest, TheSecondFingerDownAtOnceEndsTheTile) {
    const FingerCase& c = GetParam();
    Start({MakeNote(kPerfectNoteTime, 3, "perfect")});
    // A tenth of a second before its time the tile is already within reach of a press but not yet
    // missed.
    StepToAudioTime(kPerfectNoteTime - 0.1f);
    auto* view = ViewOf<TilePerfect>(0);
    ASSERT_NE(view, nullptr);
    // The row is read once, before the first finger, so the cases differ only in x, pointer and
    // timing.
    const float y = Tile(0)->viewTrans()->position().y;
    for (const Finger& finger : c.fingers) {
        if (finger.kind == Finger::Press) {
            engine::Input::PressPointer(finger.pointer, ScreenOf({finger.x, y, 0}));
        } else {
            engine::Input::ReleasePointer(finger.pointer);
        }
        if (finger.step) Step();
    }
    EXPECT_EQ(Tile(0)->Status(), c.status);
    EXPECT_EQ(view->touchCount(), c.touchCount);
    if (c.status == TileStatus::End) {
        EXPECT_EQ(view->visualState()->stateName(), "End");
        // Two fingers must give one pulse together, not one each, so the whole list is checked and
        // not just the last entry.
        const std::vector<engine::HapticPulse> pulses = engine::Haptics::Pulses();
        ASSERT_EQ(pulses.size(), 1u);
        EXPECT_EQ(pulses[0].type, engine::HapticType::MediumImpact);
    }
}

// In PressReleasePress the count goes 1, 0, 1, so two presses in turn never make a pair and the
// tile stays at None. TwoFingersInOneFrame turns the step off after the first press, so both
// arrive before the tile is updated. The outer pair at -5 and 5 shows that the tile takes touches
// across its full width.
INSTANTIATE_TEST_SUITE_P(
    Fingers, TilePerfectTest,
    ::testing::Values(
        FingerCase{"OneFinger", {{Finger::Press, 1, -3}}, TileStatus::None, 1},
        FingerCase{"TwoFingers", {{Finger::Press, 1, -3}, {Finger::Press, 2, 3}}, TileStatus::End, 2},
        FingerCase{"TwoFingersInOneFrame",
                   {{Finger::Press, 1, -3, false}, {Finger::Press, 2, 3}},
                   TileStatus::End,
                   2},
        FingerCase{"PressReleasePress",
                   {{Finger::Press, 1, -3}, {Finger::Release, 1}, {Finger::Press, 2, 3}},
                   TileStatus::None,
                   1},
        FingerCase{
            "BothAtTheOuterLanes", {{Finger::Press, 1, -5}, {Finger::Press, 2, 5}}, TileStatus::End, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class TilePerfectLayoutTest : public TileSceneTest {};

TEST_F(TilePerfectLayoutTest, TheTileIsCentredAcrossTheLanes) {
    // The note is placed in lane 4 on purpose: the tile must still sit at x 0, with a collider as
    // wide as the screen.
    Start({MakeNote(kPerfectNoteTime, 4, "perfect")});
    StepToAudioTime(kPerfectNoteTime - 0.5f);
    auto* view = ViewOf<TilePerfect>(0);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->tileData()->tilePos.x, 0.0f);
    EXPECT_FLOAT_EQ(Tile(0)->viewTrans()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(view->GetComponent<engine::BoxCollider>()->size.x, config->screenWidth);
}

TEST_F(TilePerfectLayoutTest, TheTileShowsWhetherShowTimeFollows) {
    struct StageCase {
        const char* next;
        bool showTime;
    };
    for (const StageCase& c :
         {StageCase{"showTime", true}, StageCase{"performance", false}, StageCase{"", false}}) {
        SCOPED_TRACE(c.next);
        context->StopGame();
        auto intro = MakeNote(0.5f, 1);
        auto after = MakeNote(6.0f, 1);
        // The stage metas go on both neighbours of the perfect note or on neither. The perfect
        // note has none itself, so its tile has to learn what follows from the notes around it.
        if (*c.next) {
            intro->metas.push_back({"stage", "intro"});
            after->metas.push_back({"stage", c.next});
        }
        Start({intro, MakeNote(5.0f, 2, "perfect"), after});
        // Notes are numbered by time, so index 1 is the perfect note at 5 s, between the intro at
        // 0.5 s and the last at 6 s.
        ASSERT_TRUE(StepUntil([&] { return ViewOf<TilePerfect>(1) != nullptr; }));
        auto* view = ViewOf<TilePerfect>(1);
        EXPECT_EQ(view->IsNoteShowTime(), c.showTime);
        EXPECT_EQ(view->visualState()->stateName(), c.showTime ? "ShowTime" : "None");
    }
}

TEST_F(TilePerfectLayoutTest, AMissedTileShowsMissedOrLockedByTheRemoteSwitch) {
    for (const bool hideAfterMiss : {false, true}) {
        SCOPED_TRACE(hideAfterMiss);
        // The switch is static and is set before Start, so the whole run of the tile sees one
        // value.
        RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = hideAfterMiss;
        context->StopGame();
        Start({MakeNote(1.0f, 1, "perfect")});
        // No pointer is pressed, so the tile runs past its time and is missed. The check for null
        // comes first because the tile may not exist yet in the early frames.
        ASSERT_TRUE(StepUntil([&] { return Tile(0) && Tile(0)->Status() == TileStatus::Missed; }));
        EXPECT_EQ(ViewOf<TilePerfect>(0)->visualState()->stateName(), hideAfterMiss ? "Locked" : "Missed");
    }
}

}  // namespace
}  // namespace tile_test
