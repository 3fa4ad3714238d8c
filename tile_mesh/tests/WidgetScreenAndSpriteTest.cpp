/*
 * Checks a widget that fits its size to the screen and one that draws a sprite at its own size.
 * The screen tests set a global resolution, build a widget around a design size and step a frame
 * to let it notice changes. The sprite tests set size, pivot and flags on the widget and read the
 * results from the renderer on its child object. Public fields take effect at the next refresh, so
 * some steps call Refresh explicitly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/tests/support/EngineTest.h"
#include "tile_mesh/Widget2D/Screen2D.h"
#include "tile_mesh/Widget2D/SpriteRendererWidget.h"

namespace TileMesh {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The tolerance of 0.001 leaves room for expected values written with four decimals, such as
// 17.7778.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class WidgetScreenTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The resolution is global state; without the reset it would carry over into the next
        // test.
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

    // The design size is what the widget holds when it wakes.
    Screen2D* MakeScreen(Vector2 design, float fit) {
        auto* object = GameObject::Create("Screen");
        // The object is inactive while the component is added, which holds back its waking until
        // the design size and the fit are in place. Added to an active object, it would wake with
        // its default size as the design.
        object->SetActive(false);
        auto* screen = object->AddComponent<Screen2D>();
        screen->sizeRecord().SetSize(design);
        screen->fitWidthToHeight = fit;
        object->SetActive(true);
        return screen;
    }
};

TEST_F(WidgetScreenTest, FitsTheDesignSizeToTheAspectRatio) {
    struct Case {
        Vector2 screen;
        float fit;
        Vector2 size;
    };
    // The aspect 900 / 1600 is 0.5625. Fit 1 keeps the height: 16 * 0.5625 = 9 wide. Fit 0 keeps
    // the width: 10 / 0.5625 = 17.7778 high. Fit 0.5 takes the middle of both results, 9.5 x
    // 16.8889.
    const Case cases[] = {
        {{900, 1600}, 1, {9, 16}},   {{900, 1600}, 0, {10, 17.7778f}}, {{900, 1600}, 0.5f, {9.5f, 16.8889f}},
        {{900, 1600}, 3, {9, 16}},  // clamped to 1
        {{1600, 1600}, 1, {16, 16}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Screen2D* screen = MakeScreen({10, 16}, c.fit);
        ExpectNear(screen->size(), c.size);
        ExpectNear(screen->CalculateNewSize(c.screen), c.size);
        // The design size must survive fitting, since later fits start from it.
        EXPECT_EQ(screen->originalSize(), Vector2(10, 16));
    }
}

TEST_F(WidgetScreenTest, RefitsOnTheNextFrameAfterTheScreenTurns) {
    engine::Screen::SetResolution(900, 1600);
    Screen2D* screen = MakeScreen({10, 16}, 1);
    ExpectNear(screen->size(), {9, 16});

    engine::Screen::SetResolution(900, 1601);  // within a pixel: kept
    Step();
    ExpectNear(screen->size(), {9, 16});

    // The new width comes from the design height: 16 * 1600 / 900 = 28.4444.
    engine::Screen::SetResolution(1600, 900);
    Step();
    ExpectNear(screen->size(), {28.4444f, 16});
}

TEST_F(WidgetScreenTest, NoDesignSizeLeavesTheWidgetAlone) {
    engine::Screen::SetResolution(900, 1600);
    // A zero design size has no proportions to fit, so the widget must stay at zero and not pick
    // up the screen's shape.
    Screen2D* screen = MakeScreen({0, 0}, 1);
    EXPECT_EQ(screen->size(), Vector2(0, 0));
}

class WidgetSpriteTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 100 x 200 pixels at 100 pixels per unit, with a 10-pixel transparent border all round.
        auto texture = std::make_shared<engine::Texture2D>(100, 200);
        auto* object = GameObject::Create("Widget");
        // The renderer sits on a child that exists before the widget component is added, so the
        // widget can find it without being told.
        auto* child = GameObject::Create("Sprite", object->transform());
        renderer = child->AddComponent<engine::SpriteRenderer>();
        renderer->setSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 200)));
        widget = object->AddComponent<SpriteRendererWidget>();
        widget->sizePaddingPixels = {10, 10};
    }

    engine::SpriteRenderer* renderer = nullptr;
    SpriteRendererWidget* widget = nullptr;
};

TEST_F(WidgetSpriteTest, FindsItsRendererAndDrawsItSlicedAtTheWidgetSize) {
    ASSERT_EQ(widget->spriteRenderer(), renderer);
    widget->setPivot({0.5f, 0});
    widget->setSize({1.6f, 3.6f});
    // k = 1.6 / ((100 - 20) / 100) = 2 (fit to width).
    EXPECT_EQ(renderer->drawMode(), engine::SpriteDrawMode::Sliced);
    EXPECT_NEAR(renderer->transform()->localScale().x, 2, 1e-5f);
    // The wanted size is divided by k, 1.6 / 2 = 0.8 and 3.6 / 2 = 1.8. The border of 10 pixels on
    // both sides, 0.2 units, is added so the visible part fills the widget.
    ExpectNear(renderer->size(), {0.8f + 0.2f, 1.8f + 0.2f});
    EXPECT_NEAR(renderer->transform()->localPosition().y, 1.8f, 1e-5f);  // grows up from the pivot

    widget->fitWidth = false;  // k = min(2, 3.6 / 1.8)
    // k is 2 here as well, and the adjustment halves it to a scale of 1, so the drawn size before
    // the border equals the widget size.
    widget->pixelScaleAdjust = 0.5f;
    widget->Refresh();
    EXPECT_NEAR(renderer->transform()->localScale().x, 1, 1e-5f);
    ExpectNear(renderer->size(), {1.6f + 0.2f, 3.6f + 0.2f});

    widget->setUseZ(true);
    widget->Refresh();
    EXPECT_NEAR(renderer->transform()->localPosition().z, 1.8f, 1e-5f);
    // Lying flat means turning the renderer by 90 degrees about x; its offset of 1.8 moves from y
    // to z with it.
    EXPECT_NEAR(renderer->transform()->localEulerAngles().x, 90, 1e-3f);
}

TEST_F(WidgetSpriteTest, ProgressHidesAtZeroAndScalesTheDrawnHeight) {
    widget->scalePixel = false;
    widget->setSize({1, 4});
    struct Case {
        float progress;
        bool visible;
        float height;
    };
    // Half of 4 plus the 0.2 border gives 2.2. At zero the renderer is switched off and the height
    // keeps a floor of 0.01. Full progress comes after zero to show that the renderer is switched
    // on again.
    for (const Case& c :
         {Case{0.5f, true, 2 + 0.2f}, Case{0, false, 0.01f + 0.2f}, Case{1, true, 4 + 0.2f}}) {
        widget->SetProgress(c.progress);
        EXPECT_EQ(renderer->enabled(), c.visible) << c.progress;
        EXPECT_NEAR(renderer->size().y, c.height, 1e-5f) << c.progress;
    }
}

}  // namespace
}  // namespace TileMesh
