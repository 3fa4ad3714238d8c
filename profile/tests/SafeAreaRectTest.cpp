/*
 * Checks that a panel stretched over its canvas is shortened at the top by the unsafe band of the
 * screen. Each case sets the screen and its safe area, builds a canvas with a panel, steps one
 * frame and reads the resulting rectangle.
 */
#include "profile/Sorvane/UI/SafeAreaRect.h"

#include <gtest/gtest.h>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

namespace Sorvane::UI {
namespace {

struct NotchCase {
    const char* name;
    int32_t screenWidth;
    int32_t screenHeight;
    engine::Rect safeArea;
    // The canvas's layout size, which scales pixels to layout units.
    engine::Vector2 layout;
    // Height of the band above the safe area, in layout units rather than pixels.
    float cut;
};

class SafeAreaRectTest : public engine::testing::EngineTest,
                         public ::testing::WithParamInterface<NotchCase> {};

// A panel stretched over the canvas: its top edge moves down to the safe area's top, its bottom stays.
TEST_P(SafeAreaRectTest, TopEdgeMovesBelowTheUnsafeBand) {
    const NotchCase& c = GetParam();
    engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
    engine::Screen::setSafeArea(c.safeArea);
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<engine::RectTransform>();
    canvasRect->setSizeDelta(c.layout);
    auto* panel = engine::GameObject::Create("Panel", canvas->transform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Full anchors with no extra size make the panel fill the canvas, so both offsets start at
    // zero.
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setSizeDelta({0.0f, 0.0f});
    auto* safe = panel->AddComponent<SafeAreaRect>();
    Step();

    EXPECT_FLOAT_EQ(safe->defaultSize().x, c.layout.x);
    EXPECT_FLOAT_EQ(safe->defaultSize().y, c.layout.y);
    EXPECT_NEAR(rect->offsetMax().y, -c.cut, 1e-3f);
    EXPECT_NEAR(rect->offsetMin().y, 0.0f, 1e-3f);
    // The bottom edge stays put, so the centre moves down by only half the cut.
    EXPECT_NEAR(rect->anchoredPosition().y, -c.cut / 2.0f, 1e-3f);
    EXPECT_NEAR(rect->rect().height, c.layout.y - c.cut, 1e-3f);
    EXPECT_FLOAT_EQ(rect->rect().width, c.layout.x);
}

// The safe area's y counts from the bottom. NotchAndHomeBar gives 2436 - (102 + 2202) = 132.
// ScaledCanvas loses 200 pixels, which at half scale is 100 units.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaRectTest,
    ::testing::Values(NotchCase{"FullySafe", 1080, 1920, {0, 0, 1080, 1920}, {1080, 1920}, 0.0f},
                      NotchCase{"NotchAndHomeBar", 1125, 2436, {0, 102, 1125, 2202}, {1125, 2436}, 132.0f},
                      NotchCase{"ScaledCanvas", 2160, 4680, {0, 0, 2160, 4480}, {1080, 2340}, 100.0f},
                      NotchCase{"BottomBarIsLeft", 1080, 1920, {0, 100, 1080, 1700}, {1080, 1920}, 120.0f}),
    [](const auto& info) { return std::string(info.param.name); });

void PrintTo(const NotchCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace
}  // namespace Sorvane::UI
