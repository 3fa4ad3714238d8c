/*
 * Steps frames by hand and checks that FpsOverlay publishes its figures after a whole measuring
 * window and starts over after being hidden.
 */
#include "platform/Debug/FpsOverlay.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

namespace {

class FpsOverlayTest : public engine::testing::EngineTest {};

TEST_F(FpsOverlayTest, MeasuresWholeWindowsOfTheFixedClock) {
    auto* overlay = engine::GameObject::Create("Graphy")->AddComponent<engine::FpsOverlay>();
    // The window lies between 20 and 40 steps: nothing is published yet here, and after 20 more
    // the 60 FPS of the fixed clock appear.
    Step(20);
    EXPECT_EQ(overlay->currentFps(), 0.0f);
    Step(20);
    EXPECT_NEAR(overlay->currentFps(), 60.0f, 0.01f);
    EXPECT_EQ(overlay->text(), "60 FPS");
    EXPECT_NEAR(overlay->minFps(), 60.0f, 0.01f);
    EXPECT_NEAR(overlay->maxFps(), 60.0f, 0.01f);
}

TEST_F(FpsOverlayTest, AnInactiveOverlayMeasuresNothingAndStartsOverWhenShownAgain) {
    auto* object = engine::GameObject::Create("Graphy");
    auto* overlay = object->AddComponent<engine::FpsOverlay>();
    Step(40);
    ASSERT_GT(overlay->currentFps(), 0.0f);
    object->SetActive(false);
    Step(40);
    object->SetActive(true);
    // Read before a further step, so the old figure must already be gone once the object is active
    // again.
    EXPECT_EQ(overlay->currentFps(), 0.0f);
    EXPECT_EQ(overlay->text(), "0 FPS");
}

}  // namespace
