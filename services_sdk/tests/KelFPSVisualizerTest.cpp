/*
 * Tests the on-screen frame rate display piece by piece and then as a component. A graph gathers
 * frames into groups, keeps the latest rates in a ring and turns them into vertices and triangles,
 * which the tests compare by position, colour and index. The text and the drop flash are driven
 * directly through their Update calls, and the last test runs the whole component on stepped
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "services_sdk/Fps/KelFPSVisualizer.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using Graph = KelFPSVisualizer::FPSGraph;

class KelFPSVisualizerTest : public testing::SdkTest {
protected:
    // With one frame per group, each frame fed becomes one bar, so a test can name its bars
    // directly.
    static FPSConfig OneFramePerGroup() {
        FPSConfig config;
        config.frameGroup = 1;
        return config;
    }
    static void Feed(Graph& graph, std::initializer_list<float> rates) {
        for (const float rate : rates)
            graph.UpdateFrame(1.0f / rate);
    }
};

TEST_F(KelFPSVisualizerTest, FewGroupsAreDrawnFromTheRightAsAFadingAreaAndThreeLines) {
    Graph graph(OneFramePerGroup());
    Feed(graph, {60, 40, 20});
    std::vector<KelFPSVisualizer::Vertex> vertices;
    std::vector<int32_t> triangles;
    // The ring's 64 slots span 63 gaps, so a width of 630 puts them 10 apart. Three groups take
    // the last slots, 61 to 63, and leave the left side empty.
    graph.BuildMesh(630, 90, vertices, triangles);
    // Three bars of two vertices, then three quads.
    ASSERT_EQ(vertices.size(), 3u * 2 + 3 * 4);
    ASSERT_EQ(triangles.size(), 2u * 6 + 3 * 6);
    const float barWidth = 10;
    // Each bar has its bottom vertex at an even index and its top at the odd one after it. Heights
    // run from 15 to 60 fps: 40 gives (40 - 15) / 45 of the height.
    EXPECT_NEAR(vertices[0].position.x, barWidth * 61, 1e-3f);
    EXPECT_NEAR(vertices[5].position.x, barWidth * 63, 1e-3f);
    EXPECT_NEAR(vertices[1].position.y, 90, 1e-3f);
    EXPECT_NEAR(vertices[3].position.y, 90 * 25.0f / 45, 1e-2f);
    EXPECT_NEAR(vertices[5].position.y, 90 * 5.0f / 45, 1e-2f);
    EXPECT_EQ(vertices[1].color, graph.colors[3]);
    EXPECT_EQ(vertices[3].color, graph.colors[1]);
    EXPECT_EQ(vertices[5].color, graph.colors[0]);
    // The bottom vertices are fully transparent, which makes the area fade out downwards.
    EXPECT_EQ(vertices[0].color.a, 0.0f);
    // The first pair joins the second.
    EXPECT_EQ(std::vector<int32_t>(triangles.begin(), triangles.begin() + 6),
              (std::vector<int32_t>{0, 1, 3, 0, 3, 2}));
    // The good-rate line, 2 units thick at 40/45 of the height, in yellow.
    EXPECT_NEAR(vertices[6].position.y, 90 * 40.0f / 45 - 1, 1e-2f);
    EXPECT_NEAR(vertices[8].position.x, 630, 1e-3f);
    EXPECT_EQ(vertices[6].color, graph.colors[2]);
}

TEST_F(KelFPSVisualizerTest, AFullRingStartsAtTheOldestGroup) {
    Graph graph(OneFramePerGroup());
    for (int i = 0; i < 70; ++i)
        graph.UpdateFrame(1.0f / static_cast<float>(20 + i));
    std::vector<KelFPSVisualizer::Vertex> vertices;
    std::vector<int32_t> triangles;
    graph.BuildMesh(630, 45, vertices, triangles);
    ASSERT_EQ(vertices.size(), 64u * 2 + 12);
    EXPECT_EQ(vertices[0].position.x, 0.0f);
    // The oldest kept group is the seventh (26 fps); the newest is 89 fps.
    EXPECT_NEAR(vertices[1].position.y, 11, 1e-2f);
    // 89 fps is above the top of the scale, so the bar is held at the full height of 45.
    EXPECT_NEAR(vertices[127].position.y, 45, 1e-3f);
    // The graph draws from its ring alone; the history list stays empty, so it does not grow while
    // the display runs.
    EXPECT_TRUE(graph.fpsHistory.empty());
}

// A colour band includes its upper limit: 30, 45 and 55 still belong to the lower band. Heights
// outside 15 to 60 are held at 0 and 1, and 37.5 lies halfway.
TEST_F(KelFPSVisualizerTest, BandsOfColourAndHeight) {
    const Graph graph(FPSConfig{});
    const std::pair<float, int> colours[] = {{30, 0}, {30.5f, 1}, {45, 1}, {50, 2}, {55, 2}, {55.1f, 3}};
    for (const auto& [fps, index] : colours)
        EXPECT_EQ(graph.ColorOf(fps), graph.colors[static_cast<size_t>(index)]) << fps;
    EXPECT_EQ(graph.HeightOf(10), 0);
    EXPECT_EQ(graph.HeightOf(75), 1);
    EXPECT_FLOAT_EQ(graph.HeightOf(37.5f), 0.5f);
}

TEST_F(KelFPSVisualizerTest, TheTextShowsTenthsEverySixtyFirstFrame) {
    auto* text = engine::GameObject::Create("Text")->AddComponent<engine::ui::Text>();
    KelFPSVisualizer::FPSTextUpdate update;
    update.text = text;
    // The first call writes at once and the next 60 leave the text alone. Both 12.25 and 12.75 are
    // exact halves of a tenth, and each goes to the even digit: 12.2 and 12.8.
    update.Update(12.25f);
    EXPECT_EQ(text->text(), "12.2");
    for (int i = 0; i < 60; ++i)
        update.Update(12.75f);
    EXPECT_EQ(text->text(), "12.2");
    update.Update(12.75f);
    EXPECT_EQ(text->text(), "12.8");
}

TEST_F(KelFPSVisualizerTest, ADropFlashesAndTheFlashFades) {
    KelFPSVisualizer::FlashOnDrop flash;
    flash.Flash();
    EXPECT_FLOAT_EQ(flash.alpha, 0.5f);
    flash.Update(0.02f);
    EXPECT_NEAR(flash.alpha, 0.3f, 1e-5f);
    // A step far longer than the fade has to stop at exactly 0 and not go negative.
    flash.Update(1);
    EXPECT_EQ(flash.alpha, 0.0f);
}

TEST_F(KelFPSVisualizerTest, TheComponentSitsInTheSafeAreaAndGraphsTheFramesWhilePlaying) {
    QTXDebug::setLogLevel(LogLevel::Verbose);
    engine::Screen::setCurrentResolution({720, 1280, 59.94});
    engine::Screen::setSafeArea({72, 120, 720, 1200});
    auto* object = engine::GameObject::Create("FPS");
    object->AddComponent<engine::RectTransform>()->setSizeDelta({630.0f, 90.0f});
    auto* visualizer = object->AddComponent<KelFPSVisualizer>();
    // The target is set as soon as the component is added, before any frame, and 59.94 is cut down
    // to 59, not rounded up.
    EXPECT_EQ(engine::Application::targetFrameRate(), 59);
    EXPECT_TRUE(_log.Contains(engine::LogType::Log, "Target FrameRate: 59"));

    // Two groups of 20 frames at the fixed 60 fps.
    Step(40);
    const auto position = object->GetComponent<engine::RectTransform>()->anchoredPosition();
    // The offsets scale with the graph's own size: 72 / 720 is a tenth of the 630 width, and 120 /
    // 1200 a tenth of the 90 height, taken downwards.
    EXPECT_NEAR(position.x, 63, 1e-3f);
    EXPECT_NEAR(position.y, -9, 1e-3f);
    ASSERT_EQ(visualizer->graph->vCount, 2);
    EXPECT_EQ(visualizer->vertices().size(), 2u * 2 + 12);
    EXPECT_NEAR(visualizer->vertices()[3].position.x, 630, 1e-3f);
    EXPECT_NEAR(visualizer->vertices()[3].position.y, 90, 1e-2f);

    engine::Application::setIsPlaying(false);
    // Another 20 frames would complete a third group, so an unchanged count shows that nothing is
    // measured while not playing.
    Step(20);
    EXPECT_EQ(visualizer->graph->vCount, 2);
}

}  // namespace
}  // namespace QTX
