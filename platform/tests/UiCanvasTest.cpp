/*
 * Checks Canvas as a component: default state, setters, the limits on its sorting order, its
 * sorting layer, and how it finds its root. Tests create GameObjects through the EngineTest
 * fixture, attach canvases and read the state back through getters. Layer names and ids belong to
 * SortingLayer, which the canvases share, so a name introduced through one canvas is visible to
 * another and to direct SortingLayer calls. Root lookup depends on the Transform parents, so the
 * hierarchy is built before it is queried.
 */
#include "platform/UI/Canvas.h"
#include "platform/UI/SortingLayer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SortingLayer;
using engine::ui::AdditionalCanvasShaderChannels;
using engine::ui::Canvas;

class UiCanvasTest : public engine::testing::EngineTest {};

TEST_F(UiCanvasTest, DefaultsAndSettersKeepTheCanvasState) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode(), Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->worldCamera(), nullptr);
    EXPECT_EQ(canvas->sortingLayerName(), "Default");
    EXPECT_EQ(canvas->sortingOrder(), 0);
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(canvas->additionalShaderChannels(), AdditionalCanvasShaderChannels::None);

    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
    canvas->setSortingLayerName("UI");
    canvas->setOverrideSorting(true);
    canvas->setAdditionalShaderChannels(AdditionalCanvasShaderChannels::TexCoord1 |
                                        AdditionalCanvasShaderChannels::Normal);
    EXPECT_EQ(canvas->renderMode(), Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_TRUE(HasChannel(canvas->additionalShaderChannels(), AdditionalCanvasShaderChannels::TexCoord1));
    EXPECT_TRUE(HasChannel(canvas->additionalShaderChannels(), AdditionalCanvasShaderChannels::Normal));
    EXPECT_FALSE(HasChannel(canvas->additionalShaderChannels(), AdditionalCanvasShaderChannels::TexCoord2));
    // HasChannel needs every requested bit. Normal is set but Tangent is not, so the pair gives
    // false.
    EXPECT_FALSE(HasChannel(canvas->additionalShaderChannels(), AdditionalCanvasShaderChannels::Normal |
                                                                    AdditionalCanvasShaderChannels::Tangent));

    engine::Object::Destroy(camera->gameObject());
    // The camera pointer is read only after a frame has run, which gives the destruction time to
    // finish.
    Step(1);
    EXPECT_EQ(canvas->worldCamera(), nullptr);  // a destroyed camera is gone, not dangling
}

TEST_F(UiCanvasTest, SortingOrderIsClampedToSixteenBits) {
    struct Case {
        int32_t given;
        int32_t kept;
    };
    // Values inside the signed 16-bit range pass through. One step beyond, 32768 becomes 32767
    // instead of wrapping to -32768, and -40000 stops at -32768.
    const Case cases[] = {{0, 0},           {-5, -5},         {32767, 32767},    {32768, 32767},
                          {-32768, -32768}, {-40000, -32768}, {INT32_MAX, 32767}};
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    for (const Case& c : cases) {
        canvas->setSortingOrder(c.given);
        EXPECT_EQ(canvas->sortingOrder(), c.kept) << c.given;
    }
}

TEST_F(UiCanvasTest, SortingLayerNamesAndIdsStayInStep) {
    auto* first = GameObject::Create("First")->AddComponent<Canvas>();
    auto* second = GameObject::Create("Second")->AddComponent<Canvas>();
    EXPECT_EQ(first->sortingLayerID(), 0);

    // Setting the name is enough to obtain an id, with no Define call first. Id 0 belongs to
    // "Default", so a new name must get another one.
    first->setSortingLayerName("Popups");
    const int32_t popups = first->sortingLayerID();
    EXPECT_NE(popups, 0);
    second->setSortingLayerName("Popups");
    EXPECT_EQ(second->sortingLayerID(), popups) << "one id per name";

    struct Case {
        int32_t id;
        const char* name;
    };
    // Ids without a layer fall back to "Default". The -1 case follows popups, so reading "Default"
    // there shows a real fallback and not a value left unchanged.
    const Case cases[] = {{0, "Default"}, {popups, "Popups"}, {-1, "Default"}, {9999, "Default"}};
    for (const Case& c : cases) {
        second->setSortingLayerID(c.id);
        EXPECT_EQ(second->sortingLayerName(), c.name) << c.id;
    }
    first->setSortingLayerName("Default");
    EXPECT_EQ(first->sortingLayerID(), 0);

    // The canvases' layers are the engine's.
    EXPECT_EQ(SortingLayer::NameToID("Popups"), popups);
    // Defining an existing name returns its present id and adds no second layer.
    EXPECT_EQ(SortingLayer::Define("Popups"), popups);
    EXPECT_EQ(SortingLayer::IDToName(popups), "Popups");
    EXPECT_EQ(SortingLayer::layers().front(), "Default");
    // Looking a name up does not create it, unlike setting it on a canvas.
    EXPECT_EQ(SortingLayer::NameToID("Never used"), std::nullopt);
    EXPECT_FALSE(SortingLayer::IsValid(-1));
    // Ids are positions in layers(), so the list's size is the first id past the end.
    EXPECT_FALSE(SortingLayer::IsValid(static_cast<int32_t>(SortingLayer::layers().size())));
}

TEST_F(UiCanvasTest, NestedCanvasFindsItsRoot) {
    auto* root = GameObject::Create("Root")->AddComponent<Canvas>();
    // This object has no Canvas, so the search from nested must pass over it to reach root.
    auto* plain = GameObject::Create("Plain");
    plain->transform()->SetParent(root->transform());
    auto* nested = GameObject::Create("Nested")->AddComponent<Canvas>();
    nested->transform()->SetParent(plain->transform());
    auto* inner = GameObject::Create("Inner")->AddComponent<Canvas>();
    inner->transform()->SetParent(nested->transform());

    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(root->rootCanvas(), root);
    EXPECT_EQ(nested->rootCanvas(), root);
    // The search goes on past the nearest canvas above, nested, up to the topmost one.
    EXPECT_EQ(inner->rootCanvas(), root);

    root->gameObject()->SetActive(false);  // inactive canvases still count
    EXPECT_EQ(inner->rootCanvas(), root);
}

}  // namespace
