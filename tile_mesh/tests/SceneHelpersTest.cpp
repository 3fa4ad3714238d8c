/*
 * Checks the jump curve and three scene components: a strip of recycled cells, a following camera
 * and a sorter for mesh renderers. The curve is plain arithmetic and runs without the engine,
 * while the components live in the engine's test world. Some effects are asked for directly, such
 * as Refresh on the strip or the sorter's setters; others appear only when Step advances the
 * world, as with the camera and a strip that tracks a source.
 */
#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/tests/support/EngineTest.h"
#include "tile_mesh/CurvyTile/CameraFollow.h"
#include "tile_mesh/CurvyTile/MeshSpriteSorter.h"
#include "tile_mesh/CurvyTile/Parabol.h"
#include "tile_mesh/CurvyTile/RecycleLayoutZ.h"
#include "tile_mesh/tests/TestGeometry.h"

namespace TileMesh {
namespace {

using engine::Vector3;
using testing::Near;

class SceneHelpersTest : public engine::testing::EngineTest {};

TEST(ParabolTest, JumpsBetweenTwoHeightsOverItsPeak) {
    struct Case {
        float hA, hB, hJump;
        float v0, g;
        float peak;
    };
    // Time runs from 0 to 1 and hJump counts from the higher end, so going from 0 to 2 with a jump
    // of 1 peaks at 3. Landing on hB at time 1 fixes g = 2 * (hB - hA - v0). For the first case v0
    // = 4 and g = -8, which gives 4 * 0.5 - 4 * 0.25 = 1 halfway.
    const Case cases[] = {
        {0, 0, 1, 4, -8, 1},
        {0, 2, 1, 6 + 2 * std::sqrt(3.0f), 2 * (2 - 6 - 2 * std::sqrt(3.0f)), 3},
        {2, 0, 1, 2 + 2 * std::sqrt(3.0f), 2 * (-2 - 2 - 2 * std::sqrt(3.0f)), 3},
    };
    for (const auto& c : cases) {
        const Parabol curve = Parabol::Calculate(c.hA, c.hB, c.hJump);
        EXPECT_NEAR(curve.v0, c.v0, 1e-4f);
        EXPECT_NEAR(curve.g, c.g, 1e-4f);
        EXPECT_FLOAT_EQ(curve.GetY(0), c.hA);
        EXPECT_NEAR(curve.GetY(1), c.hB, 1e-4f);
        // The peak is where the vertical speed is zero.
        const float top = -curve.v0 / curve.g;
        EXPECT_GT(top, 0.0f);
        EXPECT_LT(top, 1.0f);
        EXPECT_NEAR(curve.GetVY(top), 0.0f, 1e-4f);
        EXPECT_NEAR(curve.GetY(top), c.peak, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Parabol::Calculate(0, 0, 1).GetY(0.5f), 1.0f);
    // A dip is flattened to the higher end instead of giving an undefined speed.
    EXPECT_FALSE(std::isnan(Parabol::Calculate(0, 2, -1).v0));
}

TEST_F(SceneHelpersTest, RecycleLayoutCoversTheCellsFromTheViewPoint) {
    auto* root = engine::GameObject::Create("Strip");
    auto* layout = root->AddComponent<RecycleLayoutZ>();
    for (int i = 0; i < 4; ++i)
        engine::GameObject::Create("Cell" + std::to_string(i), root->transform());
    // The component was added before the cells existed, so the list is collected once they are in
    // place.
    layout->GetChildren();
    ASSERT_EQ(layout->children.size(), 4u);
    layout->childSizeZ = 10;

    struct Case {
        const char* what;
        float viewZ, offsetZ;
        float z[4];  // of children 0..3
    };
    // The first cell is the view point plus offset, divided by 10 and rounded down, and a cell
    // belongs to the child given by its index modulo 4. View 25 starts at cell 2, so children 2,
    // 3, 0, 1 take 20, 30, 40, 50. Below zero both steps must round downward: -105 starts at cell
    // -11, which belongs to child 1 at -110.
    const Case cases[] = {
        {"view at 25", 25, 0, {40, 50, 20, 30}},
        {"offset moves the start", 25, 10, {40, 50, 60, 30}},
        {"slightly behind zero", -5, 0, {0, 10, 20, -10}},
        {"far behind zero", -105, 0, {-80, -110, -100, -90}},
    };
    for (const auto& c : cases) {
        layout->viewPointZ = c.viewZ;
        layout->offsetZ = c.offsetZ;
        layout->Refresh();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(layout->children[i]->localPosition(), {0, 0, c.z[i]}))
                << c.what << " child " << i;
    }

    auto* viewer = engine::GameObject::Create("Viewer");
    viewer->transform()->setLocalPosition({0, 0, 31});
    layout->source = viewer->transform();
    layout->offsetZ = 0;
    Step();
    EXPECT_FLOAT_EQ(layout->viewPointZ, 31.0f);
    EXPECT_TRUE(Near(layout->children[3]->localPosition(), {0, 0, 30}));
}

TEST_F(SceneHelpersTest, CameraFollowSmoothsAndSnapsWhenFarBehind) {
    auto* target = engine::GameObject::Create("Target");
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<CameraFollow>();
    camera->target = target->transform();
    // The camera is placed before the first step because the offset it keeps from the target, here
    // (0, 3, -6), is the one found then.
    camera->transform()->setPosition({0, 3, -6});
    Step();
    EXPECT_TRUE(Near(camera->transform()->position(), {0, 3, -6}));

    target->transform()->setPosition({0, 0, 2});
    Step();
    const float z = camera->transform()->position().z;
    EXPECT_GT(z, -6.0f);
    EXPECT_LT(z, -4.0f);
    EXPECT_GT(camera->velocity.z, 0.0f);
    Step(240);
    EXPECT_TRUE(Near(camera->transform()->position(), {0, 3, -4}, 1e-3f));

    target->transform()->setPosition({6, 0, 2});
    Step();
    // A gap of 2 was smoothed above, but one of 6 is closed in a single step. The velocity is
    // cleared too, or the camera would drift on past its goal.
    EXPECT_TRUE(Near(camera->transform()->position(), {6, 3, -4}));
    EXPECT_EQ(camera->velocity, Vector3(0));
}

TEST_F(SceneHelpersTest, MeshSpriteSorterRaisesQueuesAndSorts) {
    auto* object = engine::GameObject::Create("Sorted");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto opaque = std::make_shared<engine::Material>();
    auto overlay = std::make_shared<engine::Material>();
    overlay->setRenderQueue(4000);
    renderer->setSharedMaterials({opaque, overlay});
    engine::GameObject* holder = object;
    {
        engine::CreationBatch batch;  // fields are set before the component wakes, as in a scene
        auto* sorter = holder->AddComponent<MeshSpriteSorter>();
        sorter->sortingLayer = "Tiles";
        sorter->orderInLayer = 3;
    }
    // The sorter acts when the batch closes and changes the shared material itself. It only raises
    // queues, so 4000 stays.
    EXPECT_EQ(opaque->renderQueue(), engine::Material::TransparentQueue);
    EXPECT_EQ(overlay->renderQueue(), 4000);
    EXPECT_EQ(renderer->sortingLayerName(), "Tiles");
    EXPECT_EQ(renderer->sortingOrder(), 3);
    auto* sorter = object->GetComponent<MeshSpriteSorter>();
    // Once awake, the setters reach the renderer at once, with no step in between.
    sorter->SetOrder(7);
    sorter->SetLayer("Front");
    EXPECT_EQ(renderer->sortingOrder(), 7);
    EXPECT_EQ(renderer->sortingLayerName(), "Front");
}

}  // namespace
}  // namespace TileMesh
