/*
 * Drives the swipe surface with simulated pointers and checks which tile, if any, is handed each
 * gesture. The fixture swaps the pool's swipe prefab for a probe that records what it receives,
 * and places the surface behind the playfield to catch the presses. Most tests start a chart,
 * pause it just before the first note so that tiles keep their screen positions, and then swipe
 * relative to ScreenOf. The probe never judges a tile, so the same one can be swiped at again and
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "match/tests/CV3Tile2TestScene.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Input/Input.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Input/DirectionUtil.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Match;
using namespace Rhythm;

namespace match_test {
namespace {

using engine::Input;
using engine::Vector2;

// One delivery to a tile: which tile, the direction of the gesture, and the game state at that
// moment.
struct Handed {
    int32_t index;
    uint8_t direction;
    std::string gameState;
};

// A swipe tile without a collider of its own, so that every press lands on the swipe surface; it records the
// swipe records it is handed instead of judging them, so one tile serves many gestures.
class SwipeTileProbe : public TileSwipe {
public:
    void OnInputEnd(const InputData& data) override {
        // With no list attached, as after TearDown, the delivery is dropped.
        if (handed) handed->push_back({tileContext()->index, data.direction(), context()->GameState()});
    }

    // Static because the probes are created from a prefab by the tile pool, which leaves the test
    // no chance to hand each one a pointer.
    static inline std::vector<Handed>* handed = nullptr;
};

// The variant names the direction the tile asks for.
std::shared_ptr<SongNote> SwipeNote(float time, int32_t lane, std::string variant) {
    auto note = rhythm_test::MakeNote(time, lane, "swipe");
    note->variant = std::move(variant);
    return note;
}

class GlobalSwipeInputManagerTest : public CV3TileSceneTest {
protected:
    void SetUp() override {
        CV3TileSceneTest::SetUp();
        SwipeTileProbe::handed = &handed;
        engine::Prefabs::Register("SwipeProbe",
                                  [](engine::GameObject& root) { root.AddComponent<SwipeTileProbe>(); });
        // Has to happen before a test calls Start, so that the swipe tiles of its chart are built
        // from the probe.
        for (const auto& entry : config->tilePoolGroup->entries) {
            if (entry->id == "swipe") entry->prefab = engine::Prefab("SwipeProbe");
        }
        // The surface behind the playfield.
        auto* surface = engine::GameObject::Create("SwipeSurface");
        // Kept inactive while its parts are added, so that the manager already has its collider
        // and context when it becomes active.
        surface->SetActive(false);
        surface->transform()->setPosition({0, 0, 5});
        surface->AddComponent<engine::BoxCollider>()->size = {40, 40, 0.1f};
        manager = surface->AddComponent<GlobalSwipeInputManager>();
        manager->setContext(context);
        surface->SetActive(true);
        Step();
    }

    void TearDown() override {
        // The list is a member of the fixture, so the static pointer to it must not outlive the
        // test.
        SwipeTileProbe::handed = nullptr;
        CV3TileSceneTest::TearDown();
    }

    // Starts the notes and holds the clock `ahead` seconds before the first one, so that tiles stand still.
    void StartAndHold(const std::vector<std::shared_ptr<SongNote>>& notes, float ahead) {
        Start(notes);
        StepToNote(0, ahead);
        // A paused clock keeps the tiles where they are, so a screen position read once stays
        // valid over several swipes.
        context->PauseGame();
        Step();
    }

    // Press, one move per point (each a frame), then release.
    void Swipe(const std::vector<Vector2>& points, int32_t pointer = 0) {
        // Needs at least one point. Each action gets its own frame so that the surface sees them
        // as separate events; a tap is simply two equal points.
        Input::PressPointer(pointer, points.front());
        Step();
        for (size_t i = 1; i < points.size(); ++i) {
            Input::MovePointer(pointer, points[i]);
            Step();
        }
        Input::ReleasePointer(pointer);
        Step();
    }

    std::vector<Handed> handed;
    GlobalSwipeInputManager* manager = nullptr;
};

TEST_F(GlobalSwipeInputManagerTest, MatchingSwipesCountShorterAndFartherThanOthers) {
    StartAndHold({SwipeNote(4, 2, "up")}, 0.1f);
    const Vector2 s = ScreenOf(0);
    struct Case {
        const char* name;
        Vector2 from, to;
        bool handed;
        uint8_t direction;
    };
    // The tile asks for up. A matching swipe is taken at 40 pixels long and 100 to the side, while
    // a left swipe of 40 is not and needs to be longer and closer: 90 long at 30 beside works. The
    // up-right case moves by (28, 28), about 39.6 pixels, and counts as matching.
    const Case cases[] = {
        {"40 up, 100 beside", s + Vector2(100, -20), s + Vector2(100, 20), true, DirectionUtil::Up},
        {"40 left, 100 beside", s + Vector2(20, 100), s + Vector2(-20, 100), false, 0},
        {"90 left, 30 beside", s + Vector2(45, 30), s + Vector2(-45, 30), true, DirectionUtil::Left},
        {"40 up, 160 beside", s + Vector2(160, -20), s + Vector2(160, 20), false, 0},
        {"20 up, on the tile", s + Vector2(0, -10), s + Vector2(0, 10), false, 0},
        {"70 right, 40 beside", s + Vector2(-35, 40), s + Vector2(35, 40), false, 0},
        {"40 up-right, 100 beside", s + Vector2(86, -14), s + Vector2(114, 14), true, DirectionUtil::UpRight},
        {"tap on the tile", s, s, false, 0},
    };
    for (const Case& c : cases) {
        handed.clear();
        Swipe({c.from, c.to});
        ASSERT_EQ(handed.size(), c.handed ? 1u : 0u) << c.name;
        if (c.handed) {
            EXPECT_EQ(handed[0].index, 0) << c.name;
            // The tile receives the direction of the gesture, not its own, so a left swipe arrives
            // at an up tile as Left.
            EXPECT_EQ(handed[0].direction, c.direction) << c.name;
        }
        EXPECT_EQ(manager->ActiveSwipesCount(), 0) << c.name;
    }
}

TEST_F(GlobalSwipeInputManagerTest, TileNearerInTimeTakesTheSwipe) {
    // Two tiles in one lane, 0.1 s apart, both on the path.
    StartAndHold({SwipeNote(4.1f, 2, "up"), SwipeNote(4.2f, 2, "up")}, 0.1f);
    // The swipe begins at the later tile and ends past the earlier one. Tile 0 wins although it is
    // met last, being 0.1 s away against 0.2 s.
    Swipe({ScreenOf(1) + Vector2(0, 20), ScreenOf(0) - Vector2(0, 20)});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].index, 0);
}

TEST_F(GlobalSwipeInputManagerTest, EqualCandidatesResolveByNoteOrder) {
    // Both notes share one time, and the lanes are listed in reverse so that note order and lane
    // order differ.
    StartAndHold({SwipeNote(4, 3, "left"), SwipeNote(4, 2, "left")}, 0.1f);
    for (int i = 0; i < 3; ++i) {
        Swipe({ScreenOf(0) + Vector2(20, 0), ScreenOf(1) - Vector2(20, 0)});
        // The list is not cleared between rounds, so it grows by one each time, and the choice has
        // to come out the same in every round.
        ASSERT_EQ(handed.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(handed[i].index, 0);
    }
}

TEST_F(GlobalSwipeInputManagerTest, GestureHandsOutOneSwipeAndPointersAreTrackedApart) {
    StartAndHold({SwipeNote(4, 1, "right"), SwipeNote(4.05f, 3, "right"), SwipeNote(4.05f, 4, "right")},
                 0.1f);
    const Vector2 first = ScreenOf(0);
    const Vector2 second = ScreenOf(1);
    // Triggers on tile 0 at its first drag, then sweeps over tile 1: nothing more.
    Input::PressPointer(0, first - Vector2(40, 0));
    // The second pointer starts 140 pixels above tile 2 and stays still while the first one
    // swipes.
    Input::PressPointer(1, ScreenOf(2) + Vector2(0, 140));
    Step();
    Input::MovePointer(0, first + Vector2(10, 0));
    Step();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].index, 0);
    EXPECT_TRUE(manager->activeSwipes().at(0).swipeTriggered);
    // The gesture remembers the tiles it has handled by their index.
    EXPECT_EQ(manager->activeSwipes().at(0).processedTiles, std::set<int32_t>{0});
    Input::MovePointer(0, second + Vector2(40, 0));
    Step();
    EXPECT_EQ(handed.size(), 1u);
    // A triggered gesture stays open until its pointer is released, so both are still listed.
    EXPECT_EQ(manager->ActiveSwipesCount(), 2);

    // The other pointer's gesture is its own: released after moving right past tile 2.
    Input::MovePointer(1, ScreenOf(2) + Vector2(60, 120));
    // The second pointer has now moved by (60, -20), about 63 pixels and mostly to the right,
    // which matches tile 2.
    Step();
    Input::ReleasePointer(0);
    Input::ReleasePointer(1);
    Step();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].index, 2);
    EXPECT_EQ(manager->ActiveSwipesCount(), 0);
}

TEST_F(GlobalSwipeInputManagerTest, OnlyTilesLessThanTheThresholdAwayInTimeTakePart) {
    // Touchable far ahead, and scrolled slowly enough to stay on screen.
    config->earlyTap = 20;
    config->shortTileHeight = 1;
    // Held at the first note's time, 4 s. Tile 1 is then 1.45 s away and tile 2 is 1.52 s away, on
    // either side of the limit.
    StartAndHold({SwipeNote(4, 2, "up"), SwipeNote(5.45f, 3, "up"), SwipeNote(5.52f, 4, "up")}, 0);
    for (int32_t index : {1, 2}) {
        const Vector2 s = ScreenOf(index);
        Swipe({s - Vector2(0, 20), s + Vector2(0, 20)});
    }
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].index, 1);  // under 1.5 s away; the other is 1.5 s or more
}

TEST_F(GlobalSwipeInputManagerTest, SwipeAfterAReviveResumesBeforeTheTileIsJudged) {
    Start({SwipeNote(4, 2, "down")});
    StepToNote(0, 0.05f);
    // Dying and reviving leaves the game waiting to be resumed; the swipe itself is what sets it
    // going again.
    context->DieGame();
    context->ReviveGame();
    Step();
    const Vector2 s = ScreenOf(0);
    Swipe({s + Vector2(0, 20), s - Vector2(0, 20)});
    ASSERT_EQ(handed.size(), 1u);
    // The state was recorded as the tile received the swipe, so play had already resumed by then
    // and not just afterwards.
    EXPECT_EQ(handed[0].gameState, GameEvent::GAME_PLAY);
    EXPECT_TRUE(context->IsPlaying());
}

TEST_F(GlobalSwipeInputManagerTest, SecondPressOfAnOpenGestureIsIgnored) {
    engine::PointerEventData press(7);
    // Calls the handlers directly, so that the same pointer can be pressed twice without a release
    // in between.
    press.position = {100, 200};
    manager->OnPointerDown(press);
    press.position = {500, 500};
    manager->OnPointerDown(press);
    ASSERT_EQ(manager->ActiveSwipesCount(), 1);
    // The second press moves neither the start nor the current point of the open gesture.
    EXPECT_EQ(manager->activeSwipes().at(7).startScreenPos, Vector2(100, 200));
    EXPECT_EQ(manager->activeSwipes().at(7).currentScreenPos, Vector2(100, 200));
    manager->OnPointerUp(press);
    EXPECT_EQ(manager->ActiveSwipesCount(), 0);
}

TEST_F(GlobalSwipeInputManagerTest, PathSamplingAndMatchingDirectionLookup) {
    const auto path = manager->GetSwipePath({0, 0}, {200, 0});  // ceil(200 / 75) = 3 steps
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front(), Vector2(0, 0));
    // A path includes both of its ends, so it has one point more than it has steps.
    EXPECT_EQ(path.back(), Vector2(200, 0));
    // Three equal steps over 200 pixels put the second point at 200 / 3.
    EXPECT_NEAR(path[1].x, 66.667f, 1e-3f);
    // A gesture without length still gets two steps, and so three equal points.
    EXPECT_EQ(manager->GetSwipePath({5, 5}, {5, 5}).size(), 3u);  // at least two steps

    StartAndHold({SwipeNote(4, 2, "up")}, 0.1f);
    const Vector2 s = ScreenOf(0);
    // An up tile is found from 140 pixels away but not from 160. A neighbouring diagonal, UpLeft,
    // also counts as matching, while the opposite direction does not, even right on the tile.
    EXPECT_TRUE(manager->HasTileMatchingDirection(DirectionUtil::Up, s + Vector2(140, 0)));
    EXPECT_TRUE(manager->HasTileMatchingDirection(DirectionUtil::UpLeft, s));
    EXPECT_FALSE(manager->HasTileMatchingDirection(DirectionUtil::Down, s));
    EXPECT_FALSE(manager->HasTileMatchingDirection(DirectionUtil::Up, s + Vector2(0, 160)));
    EXPECT_EQ(GlobalSwipeInputManager::GetTileWorldPosition(*Tile(0)), Tile(0)->viewTrans()->position());
}

TEST_F(GlobalSwipeInputManagerTest, DebugLogAndPanelDescribeTheGestures) {
    engine::testing::LogCapture log;
    manager->LogActiveSwipes();
    EXPECT_TRUE(log.Contains("=== Active Swipes Count: 0 ==="));
    EXPECT_TRUE(log.Contains("No active swipes"));

    StartAndHold({SwipeNote(4, 2, "up")}, 0.1f);
    const Vector2 s = ScreenOf(0);
    Input::PressPointer(3, s + Vector2(100, -20));
    Step();
    Input::MovePointer(3, s + Vector2(100, 20));
    Step();
    // Drops the lines logged for the empty list, so that the checks below see only the second
    // call.
    log.Clear();
    manager->LogActiveSwipes();
    // The log writes coordinates with two decimals, whereas the panel further down uses one.
    const std::string start = fmt::format("({:.2f}, {:.2f})", s.x + 100, s.y - 20);
    const std::string current = fmt::format("({:.2f}, {:.2f})", s.x + 100, s.y + 20);
    EXPECT_TRUE(log.Contains("=== Active Swipes Count: 1 ==="));
    // The swipe runs 40 pixels up at 100 beside an up tile, enough for a matching direction, so
    // the gesture is already triggered and lists tile 0.
    EXPECT_TRUE(log.Contains("[Pointer 3] Start: " + start + ", Current: " + current +
                             ", Delta: (0.00, 40.00), Distance: 40.00, Direction: Up, Triggered: True, "
                             "Processed Tiles: [0]"));

    // The panel has content only once its switch is on, even with a gesture open.
    EXPECT_TRUE(manager->GetDebugPanel().lines.empty());
    manager->debugShowData = true;
    const auto panel = manager->GetDebugPanel();
    std::vector<std::string> texts;
    for (const auto& line : panel.lines)
        texts.push_back(line.text);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "=== Active Swipes Debug ===");
    EXPECT_TRUE(panel.lines[0].bold);
    EXPECT_EQ(panel.lines[0].fontSize, 24);
    EXPECT_EQ(texts[1], "Pointer ID: 3");
    EXPECT_EQ(texts[4], "Delta: (0.0, 40.0) | Distance: 40.0");
    EXPECT_EQ(texts[5], "Direction: Up (1)");
    EXPECT_EQ(texts[6], "Triggered: True");
    EXPECT_EQ(texts[7], "Processed Tiles: [0]");
    EXPECT_EQ(panel.lines[2].y - panel.lines[1].y, 30);
    EXPECT_EQ(panel.area.width, 820);
    EXPECT_FLOAT_EQ(panel.background.a, 0.7f);

    manager->debugDraw = true;
    const auto paths = manager->GetDebugPaths();
    ASSERT_EQ(paths.size(), 1u);
    // ceil(40 / 75) gives 1, which is raised to the minimum of two steps, hence three points.
    EXPECT_EQ(paths[0].points.size(), 3u);

    Input::ReleasePointer(3);
    Step();
    engine::Application::setIsPlaying(false);
    log.Clear();
    manager->LogActiveSwipes();
    EXPECT_TRUE(log.Contains("Cannot log active swipes - not in play mode"));
    // The switch is still on, so it is leaving play mode that empties the panel.
    EXPECT_TRUE(manager->GetDebugPanel().lines.empty());
    // Restores the application-wide flag for the tests that follow.
    engine::Application::setIsPlaying(true);
}

}  // namespace
}  // namespace match_test
