/*
 * Plays long notes through the running scene and checks how a hold ends, what it scores and how
 * its view is laid out and reused. Tests start a game with notes, step to just before a note's
 * time, press a pointer on the tile and wait for status changes. The tile goes from Touching to
 * End either when its fill reaches the completion threshold or when the finger lifts early.
 * Conditions are awaited frame by frame, so the pointer calls must come in the order a player
 * would make them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "match/Gameplay/CVP/Tile/TileSlicer.h"
#include "match/Records/CVPGameData.h"
#include "match/tests/TileTestScene.h"
#include "platform/Haptics/Haptics.h"
#include "rhythm_engine/Input/HoldInput.h"

using namespace Match;
using namespace Rhythm;

namespace tile_test {
namespace {

constexpr float kLongNoteTime = 2.0f;
constexpr float kDuration = 2.0f;

struct HoldCase {
    const char* name;
    // An autoplayed case presses no pointer at all; the game has to start the hold itself.
    bool autoplay;
    // Released when the fill reaches this; held on otherwise.
    std::optional<float> releaseAt;
    bool firstTimeTutorial;
    // A case that expects false here must also set releaseAt, because the test reads that value to
    // work out the expected fill.
    bool completed;
};

class TileLongTest : public TileSceneTest, public ::testing::WithParamInterface<HoldCase> {
protected:
    // The game data goes into the context before Start, so that the tutorial flag is already there
    // when the game begins.
    void StartLong(bool firstTimeTutorial) {
        auto gameData = std::make_shared<CVPGameData>();
        gameData->IsFirstTimeTutorial = firstTimeTutorial;
        context->gameConfigs().push_back(gameData);
        Start({MakeNote(kLongNoteTime, 1, "long", kDuration)});
    }
};

TEST_P(TileLongTest, TheHoldEndsAsTheFillGoes) {
    const HoldCase& c = GetParam();
    context->isAutoPlay = c.autoplay;
    StartLong(c.firstTimeTutorial);
    // One frame early, the fill is still 0 and the tile's head is about to reach the line, so the
    // press counts from the start of the hold.
    StepToAudioTime(kLongNoteTime - 1.0f / 60);
    auto* view = ViewOf<TileLong>(0);
    ASSERT_NE(view, nullptr);
    if (!c.autoplay) {
        ASSERT_EQ(view->fillAmount, 0.0f);
        // On the tile's head, which is on the perfect line now.
        engine::Input::PressPointer(1, TileScreenPos(0, 0.5f));
    }
    ASSERT_TRUE(StepUntil([&] { return Tile(0)->Status() == TileStatus::Touching; }));
    // The hit's own points; a completed hold adds the bonus.
    const int32_t hitPoints = game->matchData()->LongTileBonusScore();
    ASSERT_GT(hitPoints, 0);
    // The release is timed by the fill and not by the clock, so it lands at the same point of the
    // hold whatever frame the touch began on.
    if (c.releaseAt) {
        ASSERT_TRUE(StepUntil([&] { return view->fillAmount >= *c.releaseAt; }));
        engine::Input::ReleasePointer(1);
    }
    ASSERT_TRUE(StepUntil([&] { return Tile(0)->Status() == TileStatus::End; }));

    EXPECT_EQ(view->IsCompleted(), c.completed);
    if (c.completed) {
        EXPECT_GE(view->fillAmount, view->completionThreshold);
        // The fill follows audio time, not the moment of the press: a threshold of 0.9, say, would
        // end this hold at 2 + 2 * 0.9 = 3.8 s. The tolerance is one and a half frames.
        EXPECT_NEAR(context->audioTime(), kLongNoteTime + kDuration * view->completionThreshold, 1.5f / 60);
        // Ended by the fill: the input lets the hold go at once.
        EXPECT_FALSE(view->holdInput->isHolding);
        EXPECT_EQ(game->matchData()->LongTileBonusScore(), hitPoints + config->BonusTileLongScore());
    } else {
        // The release takes effect a tenth of a second later, short of the threshold.
        EXPECT_NEAR(view->fillAmount, *c.releaseAt + HoldInput::kReleaseDelay / kDuration, 0.02f);
        // A release at 0.8 takes effect 0.1 s later, which is 0.05 of the two-second hold, so the
        // fill stops near 0.85. The threshold has to lie above that for the early cases to mean
        // anything.
        EXPECT_LT(view->fillAmount, view->completionThreshold);
        EXPECT_EQ(game->matchData()->LongTileBonusScore(), hitPoints);
    }
    // An early release is handed to the game as a miss, with note index 0, only in the first-time
    // tutorial. Outside it the hold just ends without the bonus.
    EXPECT_EQ(game->handedMisses,
              c.firstTimeTutorial && !c.completed ? std::vector<int32_t>{0} : std::vector<int32_t>{});
    engine::HapticPulse pulse;
    // The last pulse is Success in every case, the early releases included.
    ASSERT_TRUE(engine::Haptics::TryGetLast(pulse));
    EXPECT_EQ(pulse.type, engine::HapticType::Success);

    // A later release changes nothing.
    if (!c.releaseAt && !c.autoplay) engine::Input::ReleasePointer(1);
    // Ten frames are more than the 0.1 s release delay, so a release that still had an effect
    // would show by now.
    Step(10);
    EXPECT_EQ(Tile(0)->Status(), TileStatus::End);
    EXPECT_EQ(view->IsCompleted(), c.completed);
}

// An empty releaseAt means the finger stays down until the fill ends the hold. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Holds, TileLongTest,
                         ::testing::Values(HoldCase{"HeldToTheThreshold", false, {}, false, true},
                                           HoldCase{"ReleasedEarly", false, 0.8f, false, false},
                                           HoldCase{"ReleasedEarlyInTheTutorial", false, 0.8f, true, false},
                                           HoldCase{"HeldInTheTutorial", false, {}, true, true},
                                           HoldCase{"Autoplayed", true, {}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class TileLongLayoutTest : public TileSceneTest {};

TEST_F(TileLongLayoutTest, TheWidgetTakesTheTileHeightAndStretchesTheSlicedBody) {
    Start({MakeNote(1.0f, 1, "long", kDuration)});
    ASSERT_TRUE(StepUntil([&] { return ViewOf<TileLong>(0) != nullptr; }));
    auto* view = ViewOf<TileLong>(0);
    const auto data = view->tileData();
    EXPECT_FLOAT_EQ(data->slideLength, config->GetSlideLengthForNote(*Tile(0)->note));
    EXPECT_FLOAT_EQ(view->widget->height(), data->tileSize.y);

    auto* slicer = view->GetComponentInChildren<TileSlicer>();
    ASSERT_NE(slicer, nullptr);
    // The sliced body is made taller than the tile by the bound factor, so that its bounded part
    // matches the tile height. A factor of 0.5 would make it twice as tall.
    EXPECT_FLOAT_EQ(slicer->_slicerController->size().y, data->tileSize.y / slicer->boundNormalized);
    EXPECT_GE(slicer->_slicerController->rebuildCount(), 2);
}

// The first hold is over long before the second note at 8 s, so its view is back in the pool by
// then. A completed flag or fill left over from the first note would show up on the second.
TEST_F(TileLongLayoutTest, AReusedViewStartsEmpty) {
    Start({MakeNote(1.0f, 1, "long", 1.0f), MakeNote(8.0f, 1, "long", 1.0f)});
    StepToAudioTime(1.0f - 1.0f / 60);
    TileLong* first = ViewOf<TileLong>(0);
    ASSERT_NE(first, nullptr);
    engine::Input::PressPointer(1, TileScreenPos(0, 0.5f));
    ASSERT_TRUE(StepUntil([&] { return Tile(0)->Status() == TileStatus::End; }));
    ASSERT_TRUE(first->IsCompleted());
    // Lifts the pointer so that the same id can make a fresh press on the second tile.
    engine::Input::ReleasePointer(1);

    // The pool hands the last returned view out first.
    StepToAudioTime(8.0f - 1.0f / 60);
    ASSERT_EQ(ViewOf<TileLong>(1), first);
    EXPECT_FALSE(first->IsCompleted());
    engine::Input::PressPointer(1, TileScreenPos(1, 0.5f));
    Step(3);
    EXPECT_EQ(Tile(1)->Status(), TileStatus::Touching);
    // Three frames are 0.05 of this one-second hold, so a properly reset fill is below 0.1, while
    // a leftover one would be near the threshold.
    EXPECT_LT(first->fillAmount, 0.1f);
}

}  // namespace
}  // namespace tile_test
