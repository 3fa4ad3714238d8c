/*
 * Covers a line renderer's colours, points and widths on a component that the fixture creates anew
 * for each test. Colours go in as a whole gradient, whose two ends are read back as start and end
 * colour. Points are held in a resizable list with checked indexes, and widths are blended along
 * the line and then scaled.
 */
#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Gradient.h"
#include "platform/Rendering/LineRenderer.h"
#include "platform/tests/support/EngineTest.h"

using engine::Color;
using engine::LineRenderer;
using engine::Vector3;

namespace {

class LineRendererTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the engine fixture is ready before an object is created.
        EngineTest::SetUp();
        line = engine::GameObject::Create("line")->AddComponent<LineRenderer>();
    }

    LineRenderer* line = nullptr;
};

}  // namespace

TEST_F(LineRendererTest, IsARendererWithItsOwnGradientCopy) {
    EXPECT_EQ(line->gameObject()->GetComponent<engine::Renderer>(), line);
    EXPECT_EQ(line->startColor(), Color(1, 1, 1, 1));

    engine::Gradient gradient;
    const engine::GradientColorKey colours[] = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
    const engine::GradientAlphaKey alphas[] = {{0, 0}, {1, 1}};
    ASSERT_TRUE(gradient.SetKeys(colours, alphas));
    line->setColorGradient(gradient);
    EXPECT_EQ(line->startColor(), Color(1, 0, 0, 0));
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 1));

    // Changing the caller's gradient afterwards does not reach the line until it is set again.
    ASSERT_TRUE(gradient.SetKeys({}, {}));
    EXPECT_EQ(line->colorGradient().colorKeys().size(), 2u);
    // Halfway between red with alpha 0 and blue with alpha 1, each channel is the mean of the two
    // keys.
    EXPECT_EQ(line->colorGradient().Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
}

TEST_F(LineRendererTest, PositionsAndWidths) {
    EXPECT_EQ(line->positionCount(), 0);
    line->setPositionCount(2);
    line->SetPosition(1, {3, 4, 5});
    EXPECT_EQ(line->GetPosition(0), Vector3(0));
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 5));

    engine::testing::LogCapture log;
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    // A bad read logs an error too and returns zero, so with the two refused writes the count is
    // three.
    EXPECT_EQ(line->GetPosition(5), Vector3(0));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(line->positionCount(), 2);

    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    // Setting the whole array also resizes the line, here from two points to three.
    line->SetPositions(points);
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->positions()[2], Vector3(2, 1, 0));
    // A negative count is treated as zero.
    line->setPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);

    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->widthMultiplier = 2;
    EXPECT_FLOAT_EQ(line->WidthAt(0), 0.4f);
    // Halfway the width is (0.2 + 0.6) / 2 = 0.4, doubled by the multiplier to 0.8. Position 3
    // lies past the end and is clamped to 1, giving 0.6 * 2 = 1.2.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.8f);
    EXPECT_FLOAT_EQ(line->WidthAt(3), 1.2f);
}
