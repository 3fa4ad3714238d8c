/*
 * Checks how a match start picks the target frame rate and render size from the display and
 * processor, and how the match end undoes the size. The display and processor values are set
 * first, since OnGameStart is judged by what it then leaves in Application and Screen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "match/Gameplay/CVPGamePerformance.h"
#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/App/SystemInfo.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;

namespace {

struct StartCase {
    double refreshRate;
    int32_t processorMHz;
    int32_t expectedFrameRate;
    int32_t expectedWidth;
    int32_t expectedHeight;
};

// Lets GoogleTest print a failing case as rates instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.refreshRate << " Hz, " << c.processorMHz << " MHz";
}

class CVPGamePerformanceTest : public engine::testing::EngineTest {
protected:
    // A display whose first supported mode is 1080 x 2400 at the given rate, currently in that mode.
    static void SetDisplay(double refreshRate) {
        const engine::Resolution full{1080, 2400, refreshRate};
        // The smaller mode is a decoy: a reduced match runs at half of the first mode, 540 x 1200,
        // not at 720 x 1600.
        engine::Screen::setResolutions({full, {720, 1600, refreshRate}});
        engine::Screen::setCurrentResolution(full);
        engine::Screen::SetResolution(full.width, full.height);
    }
};

class CVPGamePerformanceStartTest : public CVPGamePerformanceTest,
                                    public ::testing::WithParamInterface<StartCase> {};

TEST_P(CVPGamePerformanceStartTest, TargetsTheRefreshRateAndHalvesOnlyFastDisplaysOnSlowProcessors) {
    const StartCase& c = GetParam();
    SetDisplay(c.refreshRate);
    engine::SystemInfo::setProcessorFrequency(c.processorMHz);

    CVPGamePerformance::OnGameStart();

    EXPECT_EQ(engine::Application::targetFrameRate(), c.expectedFrameRate);
    EXPECT_EQ(engine::Screen::width(), c.expectedWidth);
    EXPECT_EQ(engine::Screen::height(), c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, CVPGamePerformanceStartTest,
    ::testing::Values(StartCase{60.0, 1000, 60, 1080, 2400}, StartCase{60.0, 3000, 60, 1080, 2400},
                      StartCase{120.0, 2000, 120, 540, 1200}, StartCase{120.0, 2400, 120, 1080, 2400},
                      StartCase{90.0, 2399, 90, 540, 1200}, StartCase{59.94, 1000, 59, 1080, 2400}));

TEST_F(CVPGamePerformanceTest, EndRestoresTheFirstSupportedResolutionOnce) {
    SetDisplay(120.0);
    engine::SystemInfo::setProcessorFrequency(2000);
    CVPGamePerformance::OnGameStart();
    // Without a halved size here the restore below would prove nothing.
    ASSERT_EQ(engine::Screen::width(), 540);

    CVPGamePerformance::OnGameEnd();
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 2400);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);

    // Already at full resolution: the second end touches nothing.
    engine::Application::setTargetFrameRate(30);
    // The 30 is a marker: a second end that set the rate again would overwrite it.
    CVPGamePerformance::OnGameEnd();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::Screen::width(), 1080);
}

}  // namespace
