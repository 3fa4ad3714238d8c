#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "match/tests/TileTestScene.h"
#include "platform/Haptics/Haptics.h"
#include "platform/Physics/BoxCollider.h"

using namespace Match;
using namespace Rhythm;

namespace tile_test {
namespace {

constexpr float kSwipeNoteTime = 2.0f;

struct SwipeCase {
    const char* name;
    // When the gesture starts, before the note's time.
    float early;
    // Where it starts, in pixels from the tile's head, and each of its moves.
    engine::Vector2 start;
    std::vector<engine::Vector2> moves;
    bool hit;
    bool handedAsMiss;
    // The chart's scroll speed; empty keeps the default, which shows a tile well under a second ahead.
    const char* speed = "";
    const char* variant = "right";
};

// The playfield surface of the screen-wide swipe recognition sits behind the tiles.
class TileSwipeTest : public TileSceneTest, public ::testing::WithParamInterface<SwipeCase> {
protected:
    void SetUp() override {
        TileSceneTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("SwipeSurface");
        // Inactive until the recogniser has its context, so that it registers with it when it wakes.
        object->SetActive(false);
        object->transform()->setPosition({0, 0, 1});
        object->AddComponent<engine::BoxCollider>()->size = {config->screenWidth, config->screenHeight, 0.1f};
        swipes = object->AddComponent<GlobalSwipeInputManager>();
        swipes->setContext(context);
        swipes->mainCamera = camera;
        object->SetActive(true);
        Step();
    }

    void Gesture(const engine::Vector2& from, const std::vector<engine::Vector2>& moves) {
        engine::Input::PressPointer(3, from);
        Step();
        engine::Vector2 at = from;
        for (const engine::Vector2& move : moves) {
            at += move;
            engine::Input::MovePointer(3, at);
            Step();
        }
        engine::Input::ReleasePointer(3);
        Step();
    }

    GlobalSwipeInputManager* swipes = nullptr;
};

TEST_P(TileSwipeTest, OnlyASwipeTheTilesWayNearItAndSoonHitsIt) {
    const SwipeCase& c = GetParam();
    auto note = MakeNote(kSwipeNoteTime, 2, "swipe");
    note->variant = c.variant;
    if (*c.speed) note->metas.push_back({"speed", c.speed});
    Start({note});
    StepToAudioTime(kSwipeNoteTime - c.early);
    auto* view = ViewOf<TileSwipe>(0);
    ASSERT_NE(view, nullptr);

    // The tile scrolls down while the finger moves; aim where it will be at the last move.
    const float pixelsPerFrame = config->shortTileHeight / config->shortTileDuration() * 100 / 60;
    const float lead = pixelsPerFrame * static_cast<float>(c.moves.size());
    Gesture(TileScreenPos(0) + c.start - engine::Vector2(0, lead), c.moves);

    if (c.hit) {
        EXPECT_EQ(Tile(0)->Status(), TileStatus::End);
        EXPECT_EQ(Tile(0)->stTouchDiff, 0.0f);
        EXPECT_EQ(view->realTouchDiff() > 0.0f, c.early > 0.0f);
        // Scored once, as on time whatever the swipe's own timing.
        const auto data = game->matchData();
        EXPECT_EQ(data->PerfectHits(), 1);
        EXPECT_EQ(data->GreatHits() + data->CoolHits(), 0);
        engine::HapticPulse pulse;
        ASSERT_TRUE(engine::Haptics::TryGetLast(pulse));
        EXPECT_EQ(pulse.type, engine::HapticType::Success);
    } else {
        EXPECT_EQ(Tile(0)->Status(), TileStatus::None);
        EXPECT_EQ(view->realTouchDiff(), -1.0f);
        EXPECT_EQ(engine::Haptics::totalCount(), 0);
    }
    EXPECT_EQ(game->handedMisses, c.handedAsMiss ? std::vector<int32_t>{0} : std::vector<int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TileSwipeTest,
    ::testing::Values(
        SwipeCase{"RightFromTheTile", 0.05f, {0, 0}, {{20, 0}, {20, 0}}, true, false},
        SwipeCase{"UpRightBesideTheTile", 0.05f, {-60, -100}, {{25, 25}, {25, 25}}, true, false},
        SwipeCase{"ShortLeftFromTheTile", 0.05f, {0, 0}, {{-20, 0}, {-20, 0}}, false, false},
        SwipeCase{"LongLeftOverTheTile", 0.05f, {40, 0}, {{-30, 0}, {-30, 0}, {-30, 0}}, false, true},
        SwipeCase{"Tap", 0.05f, {0, 0}, {}, false, false},
        SwipeCase{"UpRightOnAnUpTile", 0.05f, {0, 0}, {{25, 25}, {25, 25}}, true, false, "", "up"},
        SwipeCase{"LeftOnAnUpTile", 0.05f, {40, 0}, {{-30, 0}, {-30, 0}, {-30, 0}}, false, true, "", "up"},
        SwipeCase{"RightLate", -0.15f, {0, 0}, {{20, 0}, {20, 0}}, true, false},
        // Slowed down, the tile is on screen and touchable, but too far off in time for a screen-wide swipe.
        SwipeCase{"RightTooEarly", 1.65f, {0, 0}, {{20, 0}, {20, 0}}, false, false, "0.5"},
        SwipeCase{"RightJustInTime", 1.45f, {0, 0}, {{20, 0}, {20, 0}}, true, false, "0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

class TileSwipeTimingTest : public TileSwipeTest {};

TEST_F(TileSwipeTimingTest, OnlyAnEarlySwipeKeepsItsRealTimingForTheSnap) {
    for (const float early : {0.15f, -0.1f}) {
        SCOPED_TRACE(early);
        context->StopGame();
        auto note = MakeNote(kSwipeNoteTime, 2, "swipe");
        note->variant = "right";
        Start({note});
        StepToAudioTime(kSwipeNoteTime - early);
        auto* view = ViewOf<TileSwipe>(0);
        ASSERT_FALSE(view->CanSnapWithRealTiming(2));

        Gesture(TileScreenPos(0), {{20, 0}, {20, 0}});

        ASSERT_EQ(Tile(0)->Status(), TileStatus::End);
        // Judged as on time either way.
        EXPECT_EQ(Tile(0)->stTouchDiff, 0.0f);
        EXPECT_EQ(view->realTouchDiff() > 0, early > 0);
        // Taken during the gesture, a few frames before now.
        const float unit = config->shortTileDuration();
        if (early > 0)
            EXPECT_NEAR(view->realTouchDiff(), (kSwipeNoteTime - context->audioTime()) / unit,
                        3.5f / 60 / unit);
        EXPECT_EQ(view->CanSnapWithRealTiming(2), early > 0);
        if (early > 0)
            EXPECT_EQ(view->CanSnapWithRealTiming(0),
                      config->GetPerfectTolerance(view->realTouchDiff(), Tile(0).get()) == 0);
    }
}

}  // namespace
}  // namespace tile_test
