/*
 * Checks which object receives a pointer when a tile lies in front of the playfield-wide swipe
 * surface. A swipe tile catches the pointer with its own collider and its relay passes the whole
 * gesture on to the surface, leaving the tile unjudged. A short tile keeps the press for itself.
 * The surface here just records, so no swipe is recognised and no tile ends because of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/SwipeSurfaceRelay.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "match/tests/TileTestScene.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Physics/BoxCollider.h"

using namespace Match;
using namespace Rhythm;

namespace tile_test {
namespace {

// The playfield-wide surface behind the tiles; records the gestures it receives.
class RecordingSurface : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    std::vector<std::string> events;

    void OnPointerDown(engine::PointerEventData& e) override { Add("down", e); }
    void OnDrag(engine::PointerEventData& e) override { Add("drag", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Add("up", e); }

private:
    // The pointer id is part of the entry, so a gesture relayed under another id would fail the
    // comparison.
    void Add(const char* what, const engine::PointerEventData& e) {
        events.push_back(std::string(what) + " " + std::to_string(e.pointerId));
    }
};

class TileSwipeRelayTest : public TileSceneTest {
protected:
    void SetUp() override {
        // Runs first, because the surface takes its size from the configuration created there.
        TileSceneTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("SwipeSurface");
        // The camera looks from z = -10 and the tiles sit at z = 0, so at z = 1 the surface is
        // behind them and a ray meets the tile first.
        object->transform()->setPosition({0, 0, 1});
        object->AddComponent<engine::BoxCollider>()->size = {config->screenWidth, config->screenHeight, 0.1f};
        surface = object->AddComponent<RecordingSurface>();
    }

    RecordingSurface* surface = nullptr;
};

TEST_F(TileSwipeRelayTest, AGestureOnASwipeTileGoesOnToTheSurfaceBehindIt) {
    Start({MakeNote(2.0f, 2, "swipe", 0), MakeNote(2.0f, 3)});
    StepToAudioTime(1.9f);
    ASSERT_NE(ViewOf<TileSwipe>(0), nullptr);
    const engine::Vector2 at = TileScreenPos(0);

    // Each change gets its own frame, so the two moves arrive as two drags between the down and
    // the up.
    engine::Input::PressPointer(4, at);
    Step();
    engine::Input::MovePointer(4, at + engine::Vector2(30, 0));
    Step();
    engine::Input::MovePointer(4, at + engine::Vector2(60, 0));
    Step();
    engine::Input::ReleasePointer(4);
    Step();

    EXPECT_EQ(surface->events, (std::vector<std::string>{"down 4", "drag 4", "drag 4", "up 4"}));
    EXPECT_EQ(Tile(0)->Status(), TileStatus::None);
    // The relay keeps a target per pointer and has to forget it on release, or a later gesture
    // with the same id could go to a stale one.
    EXPECT_EQ(Tile(0)->GetView<TileSwipe>()->GetComponent<SwipeSurfaceRelay>()->RelayTarget(4), nullptr);
}

TEST_F(TileSwipeRelayTest, ATapOnASwipeTileLeavesItAlone) {
    Start({MakeNote(2.0f, 2, "swipe", 0)});
    // The same moment at which a tap ends a short tile, so the timing is not what keeps this tile
    // unjudged.
    StepToAudioTime(2.0f - 1.0f / 60);
    Tap(1, TileScreenPos(0));
    EXPECT_EQ(surface->events, (std::vector<std::string>{"down 1", "up 1"}));
    EXPECT_EQ(Tile(0)->Status(), TileStatus::None);
}

TEST_F(TileSwipeRelayTest, TapTilesStillTakeTheirOwnPresses) {
    Start({MakeNote(2.0f, 3)});
    StepToAudioTime(2.0f - 1.0f / 60);
    Tap(1, TileScreenPos(0));
    EXPECT_TRUE(surface->events.empty());
    EXPECT_EQ(Tile(0)->Status(), TileStatus::End);
}

}  // namespace
}  // namespace tile_test
