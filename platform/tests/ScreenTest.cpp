/*
 * Checks the static screen description: drawing size, display modes, safe area and orientation.
 * The host sets these values and the game reads them back. The drawing size and the display mode
 * are separate, but the mode list falls back to the current resolution when no list has been
 * given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/App/Screen.h"

namespace {

using engine::Rect;
using engine::Resolution;
using engine::Screen;
using engine::ScreenOrientation;

// Screen state is static, so it is reset before each test for known defaults and afterwards for
// other tests in the program.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, DefaultsToAPortraitPhone) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 420.0f);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1080, 1920, 60.0}));
    EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{{1080, 1920, 60.0}}));
    EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(ScreenTest, SetResolutionResizesAndMakesTheWholeScreenSafe) {
    // A safe area smaller than the screen is set first, since only then can the resize be seen to
    // replace it.
    Screen::setSafeArea(Rect(0.0f, 100.0f, 1080.0f, 1700.0f));
    EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 100.0f, 1080.0f, 1700.0f));
    Screen::SetResolution(1170, 2532);
    EXPECT_EQ(Screen::width(), 1170);
    EXPECT_EQ(Screen::height(), 2532);
    // Only the size was passed, so the refresh rate stays at 60.
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1170, 2532, 60.0}));
    EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 0.0f, 1170.0f, 2532.0f));
}

TEST_F(ScreenTest, DisplayModesAreSetByTheHost) {
    Screen::setCurrentResolution({1080, 2400, 59.94});
    // No list has been set yet, so the one mode is the current resolution.
    EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{{1080, 2400, 59.94}}));
    EXPECT_EQ(Screen::width(), 1080) << "the drawing area is separate from the display mode";
    // Two modes of the same size count separately because their refresh rates differ.
    Screen::setResolutions({{1080, 2400, 60.0}, {1080, 2400, 120.0}});
    EXPECT_EQ(Screen::resolutions().size(), 2u);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
