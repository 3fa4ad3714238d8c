/*
 * Checks the tile prefabs that the templates register, without a song or a camera. Instances are
 * created by note type and inspected for their view, collider, input and theme material, and for
 * the links between them, since a tile with a missing link would look complete but not react. The
 * last test covers how the templates fill a pool group that may already hold entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/CVPTileTemplates.h"
#include "match/Gameplay/CVP/Tile/SwipeSurfaceRelay.h"
#include "match/Gameplay/CVP/Tile/ThemeMaterialSwitcher.h"
#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/Tile/TileShot.h"
#include "match/Gameplay/CVP/Tile/TileSlicer.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "platform/Core/Prefab.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Input/BaseTileInput.h"
#include "rhythm_engine/Input/HoldInput.h"
#include "rhythm_engine/Input/TouchInput.h"
#include "rhythm_engine/Pool/PoolEntry.h"
#include "rhythm_engine/Pool/PoolGroup.h"

using namespace Match;
using namespace Rhythm;

namespace {

class TileTemplatesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Instantiating by prefab name needs the templates registered first.
        CVPTileTemplates::Register();
    }
};

TEST_F(TileTemplatesTest, EachNoteTypeGetsTheViewAndInputOfItsKind) {
    struct TemplateCase {
        const char* type;
        CVPTileKind kind;
        bool tap;
        bool hold;
        bool relay;
    };
    // Two note types share the regular kind. The swipe tile has neither tap nor hold input; it
    // gets the relay instead, which hands its gestures to the surface behind.
    const TemplateCase cases[] = {
        {"short", CVPTileKind::Regular, true, false, false},
        {"default", CVPTileKind::Regular, true, false, false},
        {"long", CVPTileKind::Long, false, true, false},
        {"perfect", CVPTileKind::Spacebar, true, false, false},
        {"swipe", CVPTileKind::Swipe, false, false, true},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.type);
        engine::GameObject* tile = engine::Instantiate(engine::Prefab(CVPTileTemplates::PrefabName(c.type)));
        ASSERT_NE(tile, nullptr);
        auto* view = tile->GetComponent<CVPTile>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->TileKind(), c.kind);
        ASSERT_NE(view->visualState(), nullptr);
        EXPECT_EQ(view->visualState()->stateNames().size(), CVPTileTemplates::kStateNames.size());
        auto* box = tile->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // A new tile must not catch pointers before it is put to use; the collider is on while the
        // tile is in play and off again in the pool.
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(tile->GetComponent<TouchInput>() != nullptr, c.tap);
        EXPECT_EQ(tile->GetComponent<HoldInput>() != nullptr, c.hold);
        EXPECT_EQ(tile->GetComponent<SwipeSurfaceRelay>() != nullptr, c.relay);
        // Inputs must report to this tile's own view and watch its own collider. The swipe tile
        // has no inputs, so the loop does nothing for it.
        for (BaseTileInput* input : tile->GetComponents<BaseTileInput>()) {
            EXPECT_EQ(input->handler.get(), view);
            EXPECT_EQ(input->targetCollider.get(), box);
        }
        auto* theme = tile->GetComponentInChildren<ThemeMaterialSwitcher>();
        ASSERT_NE(theme, nullptr);
        EXPECT_NE(theme->meshRenderer()->sharedMaterial(), nullptr);
    }
}

TEST_F(TileTemplatesTest, TheLongTileStretchesItsSlicedBodyThroughItsWidget) {
    engine::GameObject* tile = engine::Instantiate(engine::Prefab(CVPTileTemplates::PrefabName("long")));
    auto* view = tile->GetComponent<TileLong>();
    ASSERT_TRUE(view->widget);
    EXPECT_EQ(view->holdInput.get(), tile->GetComponent<HoldInput>());
    auto* slicer = tile->GetComponentInChildren<TileSlicer>();
    ASSERT_NE(slicer, nullptr);
    // This link carries a height change from the widget to the slicer and on to the mesh; without
    // it the body would keep its old length.
    EXPECT_TRUE(view->widget->ContainsListener(slicer));
    EXPECT_EQ(slicer->tile.get(), view);

    view->widget->setHeight(9.0f);
    // The plain quotient is expected, with no trim by a short tile: a bound of 1.5, for example,
    // would give 6.
    EXPECT_FLOAT_EQ(slicer->_slicerController->size().y, 9.0f / slicer->boundNormalized);
}

TEST_F(TileTemplatesTest, TheSwipeTileTurnsItsArrow) {
    engine::GameObject* tile = engine::Instantiate(engine::Prefab(CVPTileTemplates::PrefabName("swipe")));
    auto* view = tile->GetComponent<TileSwipe>();
    ASSERT_TRUE(view->arrow);
    // The arrow is a child of the root, so turning it leaves the tile and its collider unturned.
    EXPECT_EQ(view->arrow->parent(), tile->transform());
}

TEST_F(TileTemplatesTest, ThePoolGroupGetsOneEntryPerNoteType) {
    PoolGroup group("tiles");
    group.entries.push_back(std::make_shared<PoolEntry>("short", engine::Prefab("Custom")));
    CVPTileTemplates::AddToPoolGroup(group);
    // Called twice on purpose: a second call must add no duplicates.
    CVPTileTemplates::AddToPoolGroup(group);

    std::vector<std::string> ids;
    for (const auto& entry : group.entries)
        ids.push_back(entry->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"short", "default", "long", "perfect", "swipe"}));
    // An entry the group already held is kept.
    EXPECT_EQ(group.entries[0]->prefab.name, "Custom");
    for (const auto& entry : group.entries) {
        // Its prefab "Custom" is never registered here, so the checks below would not hold for it.
        if (entry->id == "short") continue;
        EXPECT_TRUE(engine::Prefabs::Has(entry->prefab.name)) << entry->id;
        EXPECT_GT(entry->prewarmCount, 0) << entry->id;
    }
}

}  // namespace
