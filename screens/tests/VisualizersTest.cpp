/*
 * Checks the visual effects: spectrum bars, billboards with their sprite animation, small moving
 * bars, a scrolling background and the camera's depth mode. Pure calculations are called directly
 * with small numbers, while components are put on fresh objects, configured and then run with
 * Step. Settings have to be in place before the first Step, because that is where the components
 * read them and build their bars or register with their managers. Many tests read the components'
 * own fields, so the expected values follow their formulas closely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Camera.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "screens/Visualizers/BillboardAnimationManager.h"
#include "screens/Visualizers/BillboardManager.h"
#include "screens/Visualizers/BillboardOptimizer.h"
#include "screens/Visualizers/BillboardPro.h"
#include "screens/Visualizers/FixMobileDepth.h"
#include "screens/Visualizers/MiniSpectrum.h"
#include "screens/Visualizers/NSpectrumBarSpriteRenderer.h"
#include "screens/Visualizers/NSpectrumListener.h"
#include "screens/Visualizers/NSpectrumReactive.h"
#include "screens/Visualizers/RoundRobin.h"
#include "screens/Visualizers/ScrollerBGUI.h"
#include "screens/Visualizers/SimpleSpectrumCustom.h"
#include "screens/Visualizers/SpectrumBars.h"

namespace {

using NSpectrum::SpectrumBars;
using namespace Screens;

class VisualizersTest : public engine::testing::EngineTest {
protected:
    // Registered prefabs outlive a single test, so they are cleared here, or a later test could
    // pick up a "Bar" made for an earlier one.
    void TearDown() override {
        engine::Prefabs::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(VisualizersTest, TheListenerTakesTheNearestPowerOfTwo) {
    // 300 is 44 away from 256 and 212 from 512, so it goes down; 400 is 144 and 112 away, so it
    // goes up. 384 lies exactly between the two, and a tie goes up.
    const struct {
        int32_t asked;
        size_t taken;
    } cases[] = {{300, 256}, {400, 512}, {256, 256}, {384, 512}, {1, 1}};
    for (const auto& c : cases) {
        auto* listener = engine::GameObject::Create("Listener")->AddComponent<NSpectrum::NSpectrumListener>();
        listener->samplingSettings.sampleAmount = c.asked;
        Step();
        EXPECT_EQ(listener->Spectrum().size(), c.taken) << c.asked;
        EXPECT_EQ(listener->SampleAmount(), c.asked) << "the setting stays as configured";
    }
}

TEST_F(VisualizersTest, ReversedBarsMirrorTheLowEnd) {
    SpectrumBars::Band band;
    band.reverseAmount = 4;
    band.highestLogFreq = SpectrumBars::HighestLogFreq(32);
    // With 4 of 32 bars reversed, bars 28 to 31 take the positions of bars 4 to 1.
    for (int32_t i = 28; i < 32; ++i)
        EXPECT_FLOAT_EQ(SpectrumBars::BandPosition(band, i, 32), SpectrumBars::BandPosition(band, 32 - i, 32))
            << i;
    // Bar 27 is the last one before the reversed part, so it keeps its own position.
    EXPECT_NE(SpectrumBars::BandPosition(band, 27, 32), SpectrumBars::BandPosition(band, 5, 32));
    band.reverseAmount = 32;
    // Bar 31 keeps its place near the top: log2(2) is 1, so the position is one whole octave below
    // the highest log frequency, divided by that frequency.
    EXPECT_FLOAT_EQ(SpectrumBars::BandPosition(band, 31, 32),
                    (band.highestLogFreq - std::log2(2.0f)) / band.highestLogFreq)
        << "a reverse amount of every bar mirrors nothing";
}

TEST_F(VisualizersTest, BarsStandOnALineOrAnArcAndFollowTheSpectrumWithDamping) {
    engine::Prefabs::Register("Bar", [](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<NSpectrum::NSpectrumBarSpriteRenderer>();
    });
    auto* object = engine::GameObject::Create("Spectrum");
    auto* listener = object->AddComponent<NSpectrum::NSpectrumListener>();
    // The listener is switched off so that the values the test writes into its spectrum stand. The
    // bars still read from it.
    listener->isEnabled = false;
    auto* reactive = object->AddComponent<NSpectrum::NSpectrumReactive>();
    reactive->nSpectrumListener = listener;
    reactive->barTemplate = engine::Prefab("Bar");
    reactive->barAmount = 4;
    Step();
    ASSERT_EQ(reactive->bars.size(), 4u);
    // The line is centred by half the bar count: bar i stands at i - 4 / 2, which gives -2, -1, 0
    // and 1.
    EXPECT_EQ(reactive->bars[0]->transform()->localPosition(), engine::Vector3(-2, 0, 0));
    EXPECT_EQ(reactive->bars[3]->transform()->localPosition(), engine::Vector3(1, 0, 0));
    // The listener's 256 samples spread over 24000 Hz.
    EXPECT_FLOAT_EQ(reactive->frequencyScaleFactor, 256.0f / 24000.0f);

    std::fill(listener->spectrum.begin(), listener->spectrum.end(), 0.01f);
    Step();
    const float first = reactive->oldYScales[1];
    EXPECT_GT(first, reactive->barMinYScale);
    EXPECT_FLOAT_EQ(reactive->bars[1]->transform()->localScale().y, first);
    // Silence makes the bars aim for their minimum height.
    std::fill(listener->spectrum.begin(), listener->spectrum.end(), 0.0f);
    Step();
    // A falling bar covers 13 percent of the remaining way in one step. From 1.0 with a minimum of
    // 0.1 it would drop by 0.117 to 0.883, so it nears the minimum without passing it.
    EXPECT_NEAR(reactive->oldYScales[1], first + (reactive->barMinYScale - first) * 0.13f, 1e-4f) << "decay";

    const auto arc = SpectrumBars::Place({4, 0, 0, 360}, 0);
    EXPECT_TRUE(arc.onArc);
    EXPECT_NEAR(arc.position.x, -4 / (2 * 3.14159265f) * 0.0f, 1e-4f);
    // A full circle is centred on angle zero, so its first bar stands half the arc back, at -180
    // degrees, where the sideways offset is zero.
    EXPECT_FLOAT_EQ(arc.eulerAngles.y, -180.0f);
}

TEST_F(VisualizersTest, MissingListenerOrTemplateTurnsTheBarsOff) {
    engine::testing::LogCapture log;
    auto* reactive = engine::GameObject::Create("Spectrum")->AddComponent<NSpectrum::NSpectrumReactive>();
    // The missing listener is noticed when the component first runs, not when it is added.
    Step();
    EXPECT_FALSE(reactive->isEnabled);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NSpectrumListener is not assigned"));
}

TEST_F(VisualizersTest, ASpriteSheetCellIsReadRowByRowFromTheTopLeft) {
    // The first two numbers are the cell's size, the last two its offset. Frame 5 of a 4 by 4
    // sheet is column 1, row 1: x is 1 / 4 = 0.25. Offsets count from the bottom, so y is 1 - 2 /
    // 4 = 0.5.
    EXPECT_EQ(BillboardAnimationManager::FrameScaleOffset(5, 4, 4),
              engine::Vector4(0.25f, 0.25f, 0.25f, 0.5f));
    EXPECT_EQ(BillboardAnimationManager::FrameScaleOffset(0, 4, 4), engine::Vector4(0.25f, 0.25f, 0, 0.75f));
}

TEST_F(VisualizersTest, TheRoundRobinGoesOnFromWhereItStoppedAndStartsOverPastTheEnd) {
    std::vector<size_t> visited;
    size_t index = 0;
    const auto visit = [&visited](size_t i) {
        visited.push_back(i);
        return true;
    };
    // The index is passed by reference and holds the place between calls. The first sweep visits 0
    // to 2, the second 3, 4 and 0, which leaves it at 1.
    RoundRobin::Sweep(5, index, 3, visit);
    RoundRobin::Sweep(5, index, 3, visit);
    EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(index, 1u);
    visited.clear();
    // Stands for a list that shrank since the last sweep. An index past the end starts again at 0,
    // and the budget of 50 is cut to one visit per item.
    index = 7;
    RoundRobin::Sweep(3, index, 50, visit);
    EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2})) << "one pass over a shorter list";
}

TEST_F(VisualizersTest, BillboardsTurnTowardsTheCameraButNotWhenStraightAboveIt) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* optimizerObject = engine::GameObject::Create("Optimizer");
    optimizerObject->AddComponent<BillboardOptimizer>();
    Step();
    // The optimizer has to bring both managers into being, as the test has not asked for either
    // before.
    ASSERT_TRUE(BillboardManager::Existing());
    ASSERT_TRUE(BillboardAnimationManager::Existing());

    auto* side = engine::GameObject::Create("Side");
    side->transform()->setPosition({0, 0, 10});
    auto* sideBoard = side->AddComponent<BillboardPro>();
    // Random variation is off so that the rotation can be compared with an exact value.
    sideBoard->enableRandomization = false;
    auto* above = engine::GameObject::Create("Above");
    above->transform()->setPosition({0, 10, 0});
    // A tilt of 30 degrees lets the check tell a rotation left alone from one reset to zero.
    const engine::Quaternion tilted(glm::radians(engine::Vector3(0, 30, 0)));
    above->transform()->setRotation(tilted);
    auto* aboveBoard = above->AddComponent<BillboardPro>();
    aboveBoard->enableRandomization = false;
    Step(2);
    EXPECT_EQ(BillboardManager::Existing()->count(), 2u);
    const engine::Vector3 forward = side->transform()->forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f) << "faces away from the camera along the ground";
    // From here the camera has no direction along the ground, so there is nothing to turn towards
    // and the old rotation stays. A dot product of 1 means equal rotations.
    EXPECT_NEAR(glm::dot(above->transform()->rotation(), tilted), 1.0f, 1e-5f);
}

TEST_F(VisualizersTest, ABillboardWithoutACameraLogsAndTurnsItselfOff) {
    engine::testing::LogCapture log;
    auto* board = engine::GameObject::Create("Board")->AddComponent<BillboardPro>();
    Step();
    EXPECT_FALSE(board->enabled());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Billboard Script: No camera assigned"));
}

TEST_F(VisualizersTest, AnimationsStepTenTimesASecondWithinTheirBudget) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* manager = BillboardAnimationManager::Instance();
    // Two for three boards, so that one tick cannot reach them all.
    manager->maxAnimationsPerFrame = 2;
    std::vector<BillboardPro*> boards;
    for (int i = 0; i < 3; ++i) {
        auto* object = engine::GameObject::Create("Board");
        object->AddComponent<engine::SpriteRenderer>();
        auto* board = object->AddComponent<BillboardPro>();
        board->enableRandomization = false;
        boards.push_back(board);
    }
    Step();
    ASSERT_EQ(manager->animations().size(), 3u);
    std::vector<int32_t> start;
    // Progress is measured against the recorded frames, so the test does not depend on which frame
    // an animation starts with.
    for (const auto& entry : manager->animations())
        start.push_back(entry.currentFrame);
    // Just over a tenth of a second: long enough for one tick, too short for a second one.
    Step(7);
    int advanced = 0;
    for (size_t i = 0; i < 3; ++i)
        advanced += manager->animations()[i].currentFrame != start[i] ? 1 : 0;
    EXPECT_EQ(advanced, 2) << "one tick, two of three";
    // The frame is set through the renderer's property block, which leaves the material itself
    // untouched.
    EXPECT_TRUE(boards[0]->objectRenderer->HasPropertyBlock());
    engine::Object::Destroy(boards[0]->gameObject());
    // The manager drops the entry of a destroyed board during its next run.
    Step();
    EXPECT_EQ(manager->animations().size(), 2u);
}

TEST_F(VisualizersTest, MiniBarsMoveBetweenTheirHeights) {
    auto* object = engine::GameObject::Create("Mini");
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::RectTransform>();
    // The object is off while the component is added and given its bars, so that it finds the list
    // filled when it is switched on.
    object->SetActive(false);
    auto* mini = object->AddComponent<Fretvale::UI::Elements::Basic::MiniSpectrum>();
    mini->_bars = {bar};
    object->SetActive(true);
    // The height changes over time, so the limits are checked after each of 200 steps and not just
    // at the end.
    for (int i = 0; i < 200; ++i) {
        Step();
        EXPECT_GE(bar->sizeDelta().y, mini->_minHeight);
        EXPECT_LE(bar->sizeDelta().y, mini->_maxHeight);
    }
    // One state for each bar in the list.
    EXPECT_EQ(mini->_barStates.size(), 1u);
}

TEST_F(VisualizersTest, TheBackgroundScrollsAndTheCameraRendersDepth) {
    auto* object = engine::GameObject::Create("Background");
    auto* image = object->AddComponent<engine::ui::RawImage>();
    auto* scroller = object->AddComponent<ScrollerBGUI>();
    scroller->_img = image;
    Step(60);
    // 60 steps are about one second, and the picture moves by a tenth of its width in that time.
    EXPECT_NEAR(image->uvRect().x, 0.1f, 0.01f);
    // Scrolling shifts the offset and must leave the size alone, or the picture would stretch.
    EXPECT_FLOAT_EQ(image->uvRect().width, 1.0f);

    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // A mode set beforehand shows that depth is added to what is there and that undoing takes away
    // no more than that.
    camera->depthTextureMode = engine::DepthTextureMode::MotionVectors;
    auto* fix = cameraObject->AddComponent<FixMobileDepth>();
    // Holds right after the component is added, without a Step.
    EXPECT_EQ(camera->depthTextureMode,
              engine::DepthTextureMode::MotionVectors | engine::DepthTextureMode::Depth);
    fix->UndoDepthTextureMode();
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::MotionVectors);
}

TEST_F(VisualizersTest, TheCustomSpectrumSharesOneMaterialOverItsImageBarsAndColoursThemAlongTheLine) {
    engine::Prefabs::Register("ImageBar", [](engine::GameObject& root) {
        auto* child = engine::GameObject::Create("Fill", root.transform());
        // The image sits on a child and brings a material created in the builder, so the component
        // has to look below the root and put one material in place of the separate ones.
        child->AddComponent<engine::ui::Image>()->setMaterial(std::make_shared<engine::Material>("UI/Bar"));
    });
    auto* spectrum = engine::GameObject::Create("Spectrum")->AddComponent<SimpleSpectrumCustom>();
    spectrum->barPrefab = engine::Prefab("ImageBar");
    spectrum->barAmount = 4;
    spectrum->numSamples = 300;
    spectrum->useGradientHorizontal = true;
    const engine::GradientColorKey colors[] = {{engine::Color(1, 0, 0, 1), 0},
                                               {engine::Color(0, 0, 1, 1), 1}};
    const engine::GradientAlphaKey alphas[] = {{1, 0}, {1, 1}};
    spectrum->gradientHorizontal.SetKeys(colors, alphas);
    Step();
    ASSERT_EQ(spectrum->images.size(), 4u);
    // Unlike NSpectrumListener, this component writes the rounded value back into its setting: 300
    // becomes 256.
    EXPECT_EQ(spectrum->numSamples, 256);
    EXPECT_EQ(spectrum->spectrum().size(), 256u);
    ASSERT_TRUE(spectrum->sharedBarMaterial);
    for (const auto& image : spectrum->images)
        EXPECT_EQ(image->material(), spectrum->sharedBarMaterial);
    EXPECT_EQ(spectrum->images[0]->color(), engine::Color(1, 0, 0, 1));
    // Bar i takes the colour at i / 4, so bar 2 lies halfway between red and blue. The last bar is
    // at 0.75 and does not reach full blue.
    EXPECT_NEAR(spectrum->images[2]->color().b, 0.5f, 1e-4f);
    EXPECT_TRUE(spectrum->isEnabled);
    spectrum->RebuildSpectrum();
    // The children are counted after a Step, which gives the old bars time to go. Leftover ones
    // would make the count 8.
    Step();
    EXPECT_EQ(spectrum->transform()->childCount(), 4) << "a rebuild replaces the bars";
}

}  // namespace
