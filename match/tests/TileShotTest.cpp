/*
 * Plays short notes in a running song and checks what a tap, a miss, a spawn and the return to the
 * pool do to a tile's status, view and effect. Tests step frames until the song reaches a chosen
 * time, inject pointers at positions taken from the tile's view, then read the tile context, the
 * view's visual state and the haptics. The recording effect writes to a static list, which has to
 * be cleared before the song starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/TileShot.h"
#include "match/Gameplay/CVP/VFX/ICVPTileVFX.h"
#include "match/tests/TileTestScene.h"
#include "platform/Core/Prefab.h"
#include "platform/Haptics/Haptics.h"
#include "platform/Physics/BoxCollider.h"
#include "rhythm_engine/Pool/PoolEntry.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace tile_test {
namespace {

// A pooled tile effect that records what its tile tells it.
class RecordingEffect : public engine::Behaviour, public ICVPTileVFX {
public:
    // Static because the pool creates the effect from a prefab and the test holds no instance. It
    // outlives a test, hence the clear before use.
    static inline std::vector<std::string> calls;

    // A null tile gets its own entry, so an expected "default" also proves that the tile was
    // passed in.
    void OnSetDefaultState(CV3Tile2* tile) override { calls.push_back(tile ? "default" : "default(none)"); }
    void OnSetTouchState(CV3Tile2* /*tile*/) override { calls.push_back("touch"); }
    void OnSetMissState(CV3Tile2* /*tile*/) override { calls.push_back("miss"); }
    void OnSetEndState(CV3Tile2* /*tile*/) override { calls.push_back("end"); }
    void ResetVFX() override { calls.push_back("reset"); }
    engine::GameObject* sceneObject() const override { return gameObject(); }
    // Qualified, since a plain transform() here would call this override again without end.
    engine::Transform* transform() const override { return Component::transform(); }
};

class TileShotTest : public TileSceneTest {
protected:
    // One short note in lane 2 at 2 s, stepped until it is a frame before the perfect line.
    void StartAtTheLine() {
        Start({MakeNote(2.0f, 2)});
        StepToAudioTime(2.0f - 1.0f / 60);
        ASSERT_TRUE(Tile(0) && Tile(0)->hasView());
    }
};

TEST_F(TileShotTest, ATapOnTheTileOnScreenEndsItWithALightPulse) {
    StartAtTheLine();
    auto* view = ViewOf<TileShot>(0);
    ASSERT_NE(view, nullptr);
    auto* box = view->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box->enabled());
    EXPECT_FLOAT_EQ(box->size.x, config->laneWidth());
    EXPECT_FLOAT_EQ(box->size.y, config->shortTileHeight);

    // Near the tile's top edge, inside it.
    Tap(1, TileScreenPos(0, config->shortTileHeight * 0.45f));

    EXPECT_EQ(Tile(0)->Status(), TileStatus::End);
    EXPECT_EQ(view->visualState()->stateName(), "End");
    EXPECT_EQ(game->matchData()->PerfectHits(), 1);
    engine::HapticPulse pulse;
    ASSERT_TRUE(engine::Haptics::TryGetLast(pulse));
    EXPECT_EQ(pulse.type, engine::HapticType::LightImpact);
    EXPECT_EQ(engine::Haptics::totalCount(), 1);
}

TEST_F(TileShotTest, ATapBesideTheTileMissesIt) {
    StartAtTheLine();
    // The box is centred on the head and reaches half a height up, so 0.55 of the height lands
    // just above it, where 0.45 still hits.
    Tap(1, TileScreenPos(0, config->shortTileHeight * 0.55f));
    EXPECT_EQ(Tile(0)->Status(), TileStatus::None);
    EXPECT_EQ(engine::Haptics::totalCount(), 0);
}

TEST_F(TileShotTest, AnUntouchedTileShowsMissedOrLockedByTheRemoteSwitch) {
    for (const bool hideAfterMiss : {false, true}) {
        SCOPED_TRACE(hideAfterMiss);
        RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = hideAfterMiss;
        context->StopGame();
        Start({MakeNote(1.0f, 1)});
        ASSERT_TRUE(StepUntil([&] { return Tile(0) && Tile(0)->Status() == TileStatus::Missed; }));
        // The status is Missed in both passes; the switch changes just the state the view shows.
        EXPECT_EQ(ViewOf<TileShot>(0)->visualState()->stateName(), hideAfterMiss ? "Locked" : "Missed");
    }
}

TEST_F(TileShotTest, EveryAttachRaisesTheSpawnEvent) {
    std::vector<int32_t> spawned;
    CVPEventSystem::Events().OnTileSpawn += engine::Delegate<TileContext&>::Owned(
        this, [&](TileContext& tile) { spawned.push_back(tile.index); });
    Start({MakeNote(1.0f, 1), MakeNote(1.5f, 3)});
    StepToAudioTime(1.5f);
    EXPECT_EQ(spawned, (std::vector<int32_t>{0, 1}));
    // The delegate writes to a local vector through a reference. The fixture's TearDown clears the
    // events too, but runs after that vector is gone.
    CVPEventSystem::Events().OnTileSpawn.RemoveAll(this);
}

TEST_F(TileShotTest, WithoutAnEffectTemplateATileHoldsNoEffect) {
    StartAtTheLine();
    EXPECT_EQ(ViewOf<TileShot>(0)->tileVFX(), nullptr);
}

TEST_F(TileShotTest, TheEffectFollowsTheStatusAndGoesBackResetWhenTheTileLeaves) {
    engine::Prefabs::Register("RecordingEffect",
                              [](engine::GameObject& root) { root.AddComponent<RecordingEffect>(); });
    config->vfxPoolGroup->entries.push_back(
        std::make_shared<PoolEntry>("short", engine::Prefab("RecordingEffect")));
    RecordingEffect::calls.clear();
    StartAtTheLine();
    // Kept from before the tap, as ViewOf gives null once the tile has left, while the pooled view
    // lives on.
    auto* view = ViewOf<TileShot>(0);
    ASSERT_NE(view->tileVFX(), nullptr);

    Tap(1, TileScreenPos(0));
    // The tile may be dropped from the context or still be there without a view; both count as
    // gone.
    ASSERT_TRUE(StepUntil([&] { return !Tile(0) || !Tile(0)->hasView(); }));

    EXPECT_EQ(RecordingEffect::calls, (std::vector<std::string>{"default", "touch", "end", "reset"}));
    EXPECT_EQ(view->tileVFX(), nullptr);
    // Back in the pool, the view no longer catches pointers.
    EXPECT_FALSE(view->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
}  // namespace tile_test
