/*
 * Drives a menu scene frame by frame and reads the rewards popup's panel scale and background
 * alpha after chosen numbers of frames. SetUp swaps the transition's easing for a linear one, so
 * each expected value is a plain fraction of 18 frames. The tests cover showing, hiding halfway
 * and showing again from under another popup. Each steps the scene before it reads, since the zoom
 * advances with the frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Tween/Ease.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::ShowPopup;

// Popups zoom linearly over 0.3 s (18 frames), so a scale tells the time.
class PopupZoomTransitionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Screens::MenuScene::Settings settings;
        settings.assets = Screens::MenuAssets::CreateDefault();
        // Has to be set before the settings are moved into OpenMenu. With another curve, nine
        // frames need not give half the scale.
        settings.assets->popupTransition->easing = engine::Ease::Linear;
        OpenMenu(std::move(settings));
    }
    static float PanelScale() { return Node("KView/Popup/RewardsPopup/Panel")["scale"][0].get<float>(); }
    static float BackgroundAlpha() {
        return Node("KView/Popup/RewardsPopup/Background")["alpha"].get<float>();
    }
};

TEST_F(PopupZoomTransitionTest, AShownPopupZoomsInAndFadesItsBackgroundToItsAlpha) {
    ShowPopup::Rewards(std::vector<LocalResourceItem>{});
    Step();
    EXPECT_NEAR(PanelScale(), 1.0f / 18, 1e-3f);
    Step(17);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_NEAR(BackgroundAlpha(), 0.7f, 1e-3f);
}

TEST_F(PopupZoomTransitionTest, HiddenHalfwayItZoomsDownFromWhereItWasAndFadesFromItsCurrentAlpha) {
    ShowPopup::Rewards(std::vector<LocalResourceItem>{});
    // Nine of 18 frames give a scale of 9 / 18 = 0.5 and an alpha of 0.7 * 0.5 = 0.35.
    Step(9);
    ASSERT_NEAR(PanelScale(), 0.5f, 1e-3f);
    ASSERT_NEAR(BackgroundAlpha(), 0.35f, 1e-3f);
    Screens::PopupCloser::Close();
    Step();
    // From 0.5 down to 0 over the whole duration: a step of 0.5 / 18, not a jump to 1.
    EXPECT_NEAR(PanelScale(), 0.5f - 0.5f / 18, 1e-3f);
    EXPECT_NEAR(BackgroundAlpha(), 0.35f - 0.35f / 18, 1e-3f);
    // One frame has already run since the close, so these 17 complete the 18 and the popup is
    // switched off.
    Step(17);
    EXPECT_FALSE(ActiveAt("KView/Popup/RewardsPopup"));
}

TEST_F(PopupZoomTransitionTest, APopupShownAgainAtFullSizeZoomsInFromNothing) {
    ShowPopup::Rewards(std::vector<LocalResourceItem>{});
    Step(18);
    ShowPopup::Confirm(std::make_shared<Screens::ConfirmPopup::Data>());
    Step(18);
    ASSERT_FLOAT_EQ(PanelScale(), 1.0f);
    // Back on top while fully shown: the zoom starts over.
    ShowPopup::Rewards(std::vector<LocalResourceItem>{});
    Step();
    EXPECT_NEAR(PanelScale(), 1.0f / 18, 1e-3f);
}

}  // namespace
}  // namespace screens_testing
