/*
 * Plays short songs through a real match scene and checks what the tile effects show, in which
 * order and where. The fixture hooks the tile spawn event, finds the spawned tile's effect and
 * subscribes to its state events, writing one text per event into maps keyed by note index. The
 * tests then start notes, let them run by autoplay, by simulated touches or untouched, and compare
 * those maps with the expected texts, positions and arrow directions. Colours and subscriptions
 * have to be in place before a song starts, because spawning is the first thing recorded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Tile/CVPTile.h"
#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPTileLongScaleVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXMeshRenderer.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXSwipeArrow.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/NineSliceMesh.h"
#include "rhythm_engine/Pool/PoolGroup.h"

using namespace Match;
using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

// Distinct colours, so that each state's tint is told apart.
const engine::Color kDefault{0, 0, 1, 1};
const engine::Color kTouch{1, 1, 0, 1};
const engine::Color kMiss{1, 0, 0, 1};

// Gives a tint a readable name for the recorded texts. A colour that equals none of the three
// falls through to its channels, so a half faded touch colour reads "(1.00,1.00,0.00,0.50)" in a
// failed comparison and not as a wrong name.
std::string Name(const engine::Color& c) {
    if (c == kDefault) return "blue";
    if (c == kTouch) return "yellow";
    if (c == kMiss) return "red";
    return fmt::format("({:.2f},{:.2f},{:.2f},{:.2f})", c.r, c.g, c.b, c.a);
}

// Follows every tile's effect from its spawn: each state it is told about, with the tint it then shows.
// It listens after the effect's own behaviours, so it sees what they made of the state.
class TileVFXMatchSceneTest : public match_test::MatchSceneFixture {
protected:
    // The base set-up comes first because the scene, and with it the effect configuration, is
    // reached through it. The colours are written before any test calls Start, so the first tile
    // already spawns with them.
    void SetUp() override {
        MatchSceneFixture::SetUp();
        CVPGameplayVFXConfig& vfx = *scene->vfxConfig();
        vfx.tileVFXDefaultColor = kDefault;
        vfx.tileVFXTouchColor = kTouch;
        vfx.tileVFXMissColor = kMiss;
        CVPEventSystem::Events().OnTileSpawn +=
            engine::Delegate<TileContext&>::Owned(this, [this](TileContext& tile) { OnSpawn(tile); });
    }

    // The delegate captures this fixture and sits on an event reached through a static call, so it
    // is taken off before the fixture goes away. Otherwise a later spawn could call into a
    // destroyed test.
    void TearDown() override {
        CVPEventSystem::Events().OnTileSpawn.RemoveAll(this);
        MatchSceneFixture::TearDown();
    }

    // What one note's effect went through, stored under the note's index. The texts are in the
    // order the events arrived, starting with the spawn.
    struct Seen {
        std::vector<std::string> states;
        CVPTileVFX* effect = nullptr;
    };

    // Ties the spawned tile's effect to its note and records the tint it starts with. The ASSERT
    // macros leave just this handler, not the running test, so after a failure here the note has
    // no complete record and the test's own checks run on.
    void OnSpawn(TileContext& tile) {
        auto* view = dynamic_cast<CVPTile*>(tile.view());
        ASSERT_NE(view, nullptr);
        auto* effect = dynamic_cast<CVPTileVFX*>(view->tileVFX());
        ASSERT_NE(effect, nullptr) << "note " << tile.index;
        Seen& seen = seenByNote[tile.index];
        seen.effect = effect;
        // Written on every spawn, also for an effect seen before: a pooled effect that returns for
        // note 4 after serving note 1 must have its next states filed under 4. The listeners look
        // the index up here when they fire.
        effectNote[effect] = tile.index;
        seen.states.push_back("Spawn " + Tint(*effect));
        // Subscribes once per effect object. Without this a reused effect would get a second set
        // of listeners and write each of its states twice.
        if (!listening.insert(effect).second) return;
        Listen(effect->onTouchState, effect, "Touch");
        Listen(effect->onMissState, effect, "Miss");
        Listen(effect->onEndState, effect, "End");
        Listen(effect->onDefaultState, effect, "Default");
    }

    // Subscribes one recorder to one of the effect's events. The state name is captured by value
    // since the delegate runs long after this call has returned, while the note index is looked up
    // at the time of the event.
    void Listen(engine::Event<CV3Tile2*>& event, CVPTileVFX* effect, std::string state) {
        event += engine::Delegate<CV3Tile2*>::Owned(this, [this, effect, state](CV3Tile2* tile) {
            Seen& seen = seenByNote[effectNote[effect]];
            // A null tile marks the reset on return to the pool, whatever event carried it, so a
            // default state without a tile is written "Reset blue" and one with a tile "Default
            // blue". For a swipe the parts join to, for example, "End yellow arrow".
            seen.states.push_back((tile ? state : "Reset") + " " + Tint(*effect) +
                                  Extra(*effect, tile, state));
            // The positions below are read from the tile, which a reset does not have.
            if (!tile) return;
            const int32_t index = effectNote[effect];
            if (state == "End")
                endPositions[index] = {effect->transform()->localPosition(), ViewPosition(*tile)};
            // Kept from the moment of the touch because the view moves on afterwards; the glow
            // test measures from this position.
            if (state == "Touch") touchPositions[index] = ViewPosition(*tile);
            if (const auto* arrow = effect->GetComponent<CVPTileVFXSwipeArrow>(); arrow && state == "End")
                arrowForward[index] = arrow->GetArrowForwardDirection();
            if (state == "Miss")
                missPositions[index] = {effect->transform()->localPosition(), ViewPosition(*tile)};
        });
    }

    // Reads the tint through the mesh renderer behaviour; an effect without one gives "none", so
    // the text still shows that the state arrived.
    static std::string Tint(const CVPTileVFX& effect) {
        const auto* tint = effect.GetComponent<CVPTileVFXMeshRenderer>();
        return tint ? Name(tint->color()) : "none";
    }

    // What the kind's own behaviour shows: the glow's object, the swipe arrow.
    static std::string Extra(const CVPTileVFX& effect, CV3Tile2* tile, const std::string& state) {
        // A reset carries no suffix, which is why the expected lists end in a bare "Reset blue"
        // for the long and swipe kinds too.
        if (!tile) return "";
        if (effect.GetComponent<CVPTileLongScaleVFX>())
            return effect.gameObject()->activeSelf() ? " glow" : " dark";
        // The arrow is looked at for the end state alone, so a swipe's touch and miss texts read
        // the same as those of a tap.
        if (const auto* arrow = effect.GetComponent<CVPTileVFXSwipeArrow>(); arrow && state == "End")
            return arrow->_swipeArrow->gameObject()->activeSelf() ? " arrow" : " no-arrow";
        return "";
    }

    // The qualified call picks Component's own transform(), whatever a derived tile class declares
    // under that name.
    static engine::Vector3 ViewPosition(const CV3Tile2& tile) {
        return tile.Component::transform()->localPosition();
    }

    // The perfect line's height in local units, with zero at the middle of the screen. A
    // perfectPos of 0.25 on a screen 10 high gives (0.25 - 0.5) * 10 = -2.5, and 0.5 gives 0.
    float PerfectY() const { return (config().perfectPos - 0.5f) * config().screenHeight; }

    std::map<int32_t, Seen> seenByNote;
    std::map<const CVPTileVFX*, int32_t> effectNote;
    std::set<const CVPTileVFX*> listening;
    // The effect's and the view's local positions when the tile ended.
    std::map<int32_t, std::pair<engine::Vector3, engine::Vector3>> endPositions;
    std::map<int32_t, std::pair<engine::Vector3, engine::Vector3>> missPositions;
    // The view's local position when the tile was touched.
    std::map<int32_t, engine::Vector3> touchPositions;
    // Where the swipe arrow flies when its tile ends.
    std::map<int32_t, engine::Vector3> arrowForward;
};

// One kind of note, how it is played, and the full list of texts its effect must produce. Without
// autoplay nobody touches the note, so those cases end in a miss.
struct KindCase {
    const char* name;
    const char* type;
    bool autoplay;
    std::vector<std::string> states;
};

class TileVFXKindTest : public TileVFXMatchSceneTest, public ::testing::WithParamInterface<KindCase> {};

// Plays a single note to the end of the song and compares its whole record, so an extra, missing
// or swapped state fails as much as a wrong tint. Only the long note gets a duration; the variant
// is set on all kinds.
TEST_P(TileVFXKindTest, EachEffectShowsItsTilesStatesInOrderAndIsResetWhenReturned) {
    const KindCase& c = GetParam();
    context().isAutoPlay = c.autoplay;
    auto note = MakeNote(1.5f, 2, c.type, std::string(c.type) == "long" ? 0.8f : 0.0f);
    note->variant = "up";
    Start({note});
    ASSERT_TRUE(PlayToEnd());

    const Seen& seen = seenByNote.at(0);
    EXPECT_EQ(seen.states, c.states);
    // Every tile and effect is back in the pool.
    EXPECT_EQ(scene->pool()->lentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TileVFXKindTest,
    ::testing::Values(
        KindCase{"TapHit", "short", true, {"Spawn blue", "Touch yellow", "End yellow", "Reset blue"}},
        KindCase{"TapMissed", "short", false, {"Spawn blue", "Miss red", "Reset blue"}},
        KindCase{"PlainNoteHit", "default", true, {"Spawn blue", "Touch yellow", "End yellow", "Reset blue"}},
        KindCase{"SpacebarHit", "perfect", true, {"Spawn blue", "Touch yellow", "End yellow", "Reset blue"}},
        KindCase{"SwipeHit", "swipe", true, {"Spawn blue", "Touch yellow", "End yellow arrow", "Reset blue"}},
        KindCase{"SwipeMissed", "swipe", false, {"Spawn blue", "Miss red", "Reset blue"}},
        // The glow shows while held and goes dark the moment the tile ends; the long view refreshes its
        // status once more after its attach.
        KindCase{"LongHeld",
                 "long",
                 true,
                 {"Spawn blue", "Default blue dark", "Touch yellow glow", "End yellow dark", "Reset blue"}},
        KindCase{
            "LongMissed", "long", false, {"Spawn blue", "Default blue dark", "Miss red dark", "Reset blue"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing plays these notes, so they run past and are missed. Both positions are taken inside the
// miss event, after the effect placed itself, which makes an exact comparison possible although
// the tiles keep moving.
TEST_F(TileVFXMatchSceneTest, MissedEffectsStayAtTheirTile) {
    Start({MakeNote(1, 1), MakeNote(1.6f, 3, "perfect"), MakeNote(2.2f, 2, "swipe")});
    ASSERT_TRUE(PlayToEnd());
    // Without the count the loop below would pass on an empty map.
    ASSERT_EQ(missPositions.size(), 3u);
    for (const auto& [index, positions] : missPositions) {
        SCOPED_TRACE(index);
        EXPECT_EQ(positions.first, positions.second);
    }
}

// With autoplay the effect leaves its tile vertically at the end and goes to the perfect line,
// keeping the tile's x and z.
TEST_F(TileVFXMatchSceneTest, HitEffectsSnapToThePerfectLine) {
    context().isAutoPlay = true;
    Start({MakeNote(1, 1), MakeNote(1.6f, 3, "perfect"), MakeNote(2.2f, 2, "default")});
    ASSERT_TRUE(PlayToEnd());
    ASSERT_EQ(endPositions.size(), 3u);
    for (const auto& [index, positions] : endPositions) {
        SCOPED_TRACE(index);
        const auto& [effect, view] = positions;
        EXPECT_NEAR(effect.y, PerfectY(), 1e-4f);
        // Shows that the tile itself was off the line when it ended. If both had the same height,
        // the check above could pass without any snapping.
        EXPECT_NE(view.y, effect.y);
        EXPECT_EQ(effect.x, view.x);
        EXPECT_EQ(effect.z, view.z);
    }
}

struct GlowCase {
    const char* name;
    // Short-tile durations before the note's time that the hold begins.
    float diff;
    // Selects the glow's lower edge: the perfect line when true, the touched point on the tile
    // when false.
    bool fromPerfectLine;
};

class TileVFXGlowTest : public TileVFXMatchSceneTest, public ::testing::WithParamInterface<GlowCase> {};

// Holds a long note by a simulated finger and recomputes the glow's expected size and centre from
// the moving tile on each frame. The clock is set first, so that the press lands at the chosen
// distance before the note's time.
TEST_P(TileVFXGlowTest, TheGlowReachesFromItsBottomToTheTilesTopWhileHeld) {
    const GlowCase& c = GetParam();
    Start({MakeNote(2, 2, "long", 1.5f)});
    HoldClockAt(0, c.diff);
    engine::Input::PressPointer(0, ScreenOf(0));
    Step();
    auto* view = dynamic_cast<TileLong*>(context().GetTileContext(0)->view());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(context().GetTileContext(0)->Status(), TileStatus::Touching);
    auto* effect = dynamic_cast<CVPTileVFX*>(view->tileVFX());
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->GetComponent<CVPTileLongScaleVFX>()->IsScaling());
    ASSERT_EQ(touchPositions.count(0), 1u);
    // Taken from the touch event and not from the view now, as the lower edge has to stay where
    // the hold began.
    const float p0 = touchPositions[0].y;
    const float h = config().shortTileHeight;
    // The lower edge lies half a short tile below the start of the hold. With the perfect line at
    // -2 and h = 1 it is -2.5; it is worked out once, while the top is taken anew each frame.
    const float bottom = c.fromPerfectLine ? PerfectY() - h / 2 : p0 + view->TouchLocalPos().y - h / 2;
    const float length = view->tileData()->tileSize.y;

    for (int frame = 0; frame < 20; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        ASSERT_EQ(context().GetTileContext(0)->Status(), TileStatus::Touching);
        const auto* glow = effect->GetComponentInChildren<engine::NineSliceMesh>();
        ASSERT_NE(glow, nullptr);
        // The tile's upper end. With the view at 0, a length of 4 and h = 1 the top is 3.5; with a
        // bottom of -2.5 the glow is 6 high and centred at 0.5.
        const float top = view->Component::transform()->localPosition().y + length - h / 2;
        // The glow does not shrink below the height of a short tile, even when top and bottom lie
        // closer together than h.
        EXPECT_NEAR(glow->size().y, std::max(h, top - bottom), 1e-3f);
        EXPECT_NEAR(glow->size().x, view->widget->width(), 1e-4f);
        EXPECT_NEAR(effect->transform()->localPosition().y, (top + bottom) / 2, 1e-3f);
        EXPECT_NEAR(effect->transform()->localPosition().x, view->Component::transform()->localPosition().x,
                    1e-4f);
    }
    // The hold ends a moment after the release; the glow goes dark in that same frame.
    engine::Input::ReleasePointer(0);
    ASSERT_TRUE(StepUntil([&] { return context().GetTileContext(0)->Status() != TileStatus::Touching; }, 30));
    // Leaving the touching state could also mean a miss, so the end state is asked for by name.
    ASSERT_EQ(context().GetTileContext(0)->Status(), TileStatus::End);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(effect->GetComponent<CVPTileLongScaleVFX>()->IsScaling());
}

// Holds begun 0.3 and 0.1 durations early grow from the perfect line, while one begun 0.6 early
// grows from the finger.
INSTANTIATE_TEST_SUITE_P(Starts, TileVFXGlowTest,
                         ::testing::Values(GlowCase{"Great", 0.3f, true}, GlowCase{"Perfect", 0.1f, true},
                                           GlowCase{"Cool", 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes the same swipe twice, once started slightly early and once slightly late, and compares
// where the effect stood at the end.
TEST_F(TileVFXMatchSceneTest, OnlyAnEarlyEnoughSwipeSnapsItsEffectToThePerfectLine) {
    struct Case {
        // Short-tile durations before the note's time that the finger goes down.
        float startDiff;
        bool snaps;
    };
    for (const Case& c : {Case{0.2f, true}, Case{-0.05f, false}}) {
        SCOPED_TRACE(c.startDiff);
        // Both rounds use note index 0. The game is stopped and the record cleared, so the count
        // checked below cannot come from the round before.
        context().StopGame();
        endPositions.clear();
        auto swipe = MakeNote(2, 2, "swipe");
        swipe->variant = "right";
        Start({swipe});
        HoldClockAt(0, c.startDiff);
        // A swipe to the right on the tile, as a finger makes it: twice the recogniser's minimum, in three
        // moves.
        engine::Vector2 at = ScreenOf(0);
        // A third of twice the minimum distance. For a minimum of 30 each move is 20, so the
        // finger has gone 40 after the second move and 60 after the third.
        const float move = 2 * scene->swipeInput()->correctDirectionMinDistance / 3;
        engine::Input::PressPointer(0, at);
        Step();
        for (int i = 0; i < 3; ++i) {
            at.x += move;
            engine::Input::MovePointer(0, at);
            Step();
        }
        engine::Input::ReleasePointer(0);
        Step();

        ASSERT_EQ(context().GetTileContext(0)->Status(), TileStatus::End);
        const auto* view = dynamic_cast<TileSwipe*>(context().GetTileContext(0)->view());
        ASSERT_NE(view, nullptr);
        // Perfect by its real timing when early, none when late.
        if (c.snaps) {
            // The difference is positive for a touch before the note's time and negative after it,
            // matching the sign of startDiff.
            EXPECT_GT(view->realTouchDiff(), 0);
            EXPECT_LE(view->realTouchDiff(), config().perfectOffsetTolerance[0]);
        } else {
            EXPECT_LT(view->realTouchDiff(), 0);
        }
        ASSERT_EQ(endPositions.count(0), 1u);
        const auto& [effect, tile] = endPositions[0];
        // The late swipe's effect has to be at the height its tile had in that same event, not at
        // the line.
        EXPECT_NEAR(effect.y, c.snaps ? PerfectY() : tile.y, 1e-4f);
        EXPECT_EQ(effect.x, tile.x);
    }
}

TEST_F(TileVFXMatchSceneTest, TheSwipeArrowFliesAlongItsVariantsRotation) {
    // The sine and cosine of 45 degrees, the parts of a diagonal direction of length one.
    constexpr float d = 0.70710677f;
    struct Case {
        const char* variant;
        engine::Vector2 forward;
    };
    context().isAutoPlay = true;
    // The arrow table turns "upleft" by 45 and "downright" by -135 degrees, so those two arrows fly along
    // the other diagonal than the swipe they ask for; the table's angles are kept as they are.
    for (const Case& c : {Case{"up", {0, 1}}, Case{"down", {0, -1}}, Case{"left", {-1, 0}},
                          Case{"right", {1, 0}}, Case{"upright", {d, d}}, Case{"downleft", {-d, -d}},
                          Case{"upleft", {d, -d}}, Case{"downright", {-d, d}}, Case{"Right-Up", {0, -1}}}) {
        // The last case is spelled unlike the others and expects straight down, which is where an
        // arrow with no rotation points.
        SCOPED_TRACE(c.variant);
        context().StopGame();
        arrowForward.clear();
        auto swipe = MakeNote(1.5f, 2, "swipe");
        swipe->variant = c.variant;
        Start({swipe});
        ASSERT_TRUE(PlayToEnd());
        ASSERT_EQ(arrowForward.count(0), 1u);
        EXPECT_NEAR(arrowForward[0].x, c.forward.x, 1e-5f);
        EXPECT_NEAR(arrowForward[0].y, c.forward.y, 1e-5f);
    }
}

}  // namespace
