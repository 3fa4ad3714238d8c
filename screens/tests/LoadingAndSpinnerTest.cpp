/*
 * Checks two kinds of waiting display: the spinner, which counts pushes against pops, and the
 * loading screen, which is reachable through Instance only while it is shown. Each test calls
 * BuildMenu itself, so the spinner can also be used before any menu exists.
 */
#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "screens/UI/Screens/GameScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/LoadingScreen.h"
#include "screens/UI/TopLoading/TopLoading.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::TopLoading;

class LoadingAndSpinnerTest : public MenuTest {};

constexpr const char* kSpinner = "KView/TopLoading/Content";

TEST_F(LoadingAndSpinnerTest, TheSpinnerShowsWhileAPushIsOutstandingAndIgnoresAnExtraPop) {
    // Before any spinner exists pushes and pops change nothing.
    TopLoading::Push();
    TopLoading::Pop();
    BuildMenu();
    EXPECT_FALSE(ActiveAt(kSpinner));
    EXPECT_EQ(TopLoading::instance()->count(), 0);
    TopLoading::Push();
    TopLoading::Push();
    // Two pushes less one pop leaves one outstanding, so the spinner stays up until the next pop.
    TopLoading::Pop();
    EXPECT_TRUE(ActiveAt(kSpinner));
    TopLoading::Pop();
    EXPECT_FALSE(ActiveAt(kSpinner));
    // The count stops at 0 instead of going to -1; otherwise the push below would only bring it
    // back to 0 and show nothing.
    TopLoading::Pop();
    EXPECT_FALSE(ActiveAt(kSpinner));
    EXPECT_EQ(TopLoading::instance()->count(), 0);
    TopLoading::Push();
    EXPECT_TRUE(ActiveAt(kSpinner)) << "a pop too many is not owed";
}

TEST_F(LoadingAndSpinnerTest, TheLoadingScreenIsReachableWhileShownAndStartsEachShowingEmpty) {
    BuildMenu();
    EXPECT_FALSE(Screens::LoadingScreen::Instance());
    Screens::GoToScreen::Loading();
    Step();
    ASSERT_TRUE(Screens::LoadingScreen::Instance());
    Screens::LoadingScreen::Instance()->ShowProgress(0.6f, 0.5f);
    Step(31);
    // This pointer is used again after the screen has been left and reopened, so the test relies
    // on the view being kept, not rebuilt.
    const auto* fill = menu->root()->transform()->Find("Screen/LoadingScreen/LoadingBar/Fill");
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->GetComponent<engine::ui::Image>()->fillAmount(), 0.6f);

    auto game = std::make_shared<Screens::GameScreen::Data>();
    game->SongName = "Song";
    Screens::GoToScreen::Game(game);
    Step(30);
    EXPECT_FALSE(Screens::LoadingScreen::Instance());
    auto* gameScreen =
        menu->root()->transform()->Find("Screen/GameScreen")->GetComponent<Screens::GameScreen>();
    ASSERT_TRUE(gameScreen->data());
    EXPECT_EQ(gameScreen->data()->SongName, "Song");

    Screens::GoToScreen::Loading();
    // Without a reset the bar would still stand at the 0.6 of its first showing.
    Step();
    EXPECT_FLOAT_EQ(fill->GetComponent<engine::ui::Image>()->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace screens_testing
