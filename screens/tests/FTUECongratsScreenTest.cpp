/*
 * Checks the congratulation screen in the real menu: the rewards it falls back to when opened
 * without data, and that opening it twice does not make its button act twice. Tests navigate, step
 * frames until the screen is up, then read its data and the logged events.
 */
#include "screens/UI/Screens/FTUECongratsScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Core/GameObject.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::KView;
using Screens::FTUECongratsScreen;
using Screens::UiDriver;

constexpr const char* kCongratsScreen = "KView/Screen/FTUECongratsScreen";

class FTUECongratsScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
    }
    // Looked up afresh on each call, and null while the screen is missing, so tests assert on it
    // first.
    static FTUECongratsScreen* Screen() {
        engine::GameObject* object = UiDriver::Find(kCongratsScreen);
        return object ? object->GetComponent<FTUECongratsScreen>() : nullptr;
    }
};

TEST_F(FTUECongratsScreenTest, WithoutDataItShowsTheDebutRewards) {
    // Passes no payload, so the screen has to supply its own rewards: 200 coins and 20 Exp.
    KView::Goto(FTUECongratsScreen::ViewId);
    Step(20);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->data(), nullptr);
    const auto& rewards = Screen()->data()->Rewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Type, LiveContent::ResourceType::Coin);
    EXPECT_EQ(rewards[0].Amount, 200);
    EXPECT_EQ(rewards[1].Type, LiveContent::ResourceType::Exp);
    EXPECT_EQ(rewards[1].Amount, 20);
    EXPECT_EQ(SentNamed("fn_s1_welcome_popup_show").size(), 1u);
}

TEST_F(FTUECongratsScreenTest, SetUpTwiceTheButtonStillActsOnce) {
    auto data = std::make_shared<FTUECongratsScreen::Data>();
    data->Rewards = {LocalResourceItem(LiveContent::ResourceType::Coin, 50)};
    Screens::GoToScreen::FTUECongrats(data);
    Step(20);
    // Opens the screen again with the same data object, so its setup runs a second time. A
    // listener added twice would show up below as two click events.
    Screens::GoToScreen::FTUECongrats(data);
    Step(20);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->data()->Rewards.size(), 1u);
    // The click's start of the next match is the flow's own business.
    Screen()->_gameFlowController = nullptr;
    ASSERT_TRUE(UiDriver::Tap(std::string(kCongratsScreen) + "/LetsGoButton"));
    EXPECT_EQ(SentNamed("fn_s1_welcome_popup_click").size(), 1u);
}

}  // namespace
}  // namespace screens_testing
