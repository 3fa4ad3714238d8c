/*
 * Opens the confirm popup in a running menu and presses its buttons, checking the texts it writes,
 * which actions run, and that the action comes before the close. Data goes in through
 * ShowPopup::Confirm, and Step then lets the popup finish appearing before a button is tapped. Top
 * popup ids from KView show what is open at each moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::KView;
using Screens::ConfirmPopup;
using Screens::ShowPopup;
using Screens::UiDriver;

class ConfirmPopupViewTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
    }
    // Prefix for the parts of the popup's panel; the names of labels and buttons are appended to
    // it.
    static constexpr const char* kConfirm = "KView/Popup/ConfirmPopup/Panel/";
};

TEST_F(ConfirmPopupViewTest, WritesItsTextsAndKeepsTemplateLabelsForEmptyOnes) {
    // The download-failed notice: no cancel text, no cancel action.
    auto data = std::make_shared<ConfirmPopup::Data>();
    data->Title = "Download Failed";
    data->Message = "Unable to download game data.";
    data->ConfirmButtonText = "OK";
    data->CancelButtonText = "";
    bool confirmed = false;
    data->OnConfirm = [&] { confirmed = true; };
    ShowPopup::Confirm(data);
    Step(30);
    EXPECT_EQ(TextAt(std::string(kConfirm) + "Title"), "Download Failed");
    EXPECT_EQ(TextAt(std::string(kConfirm) + "Message"), "Unable to download game data.");
    EXPECT_EQ(TextAt(std::string(kConfirm) + "ConfirmButton/Label"), "OK");
    EXPECT_EQ(TextAt(std::string(kConfirm) + "CancelButton/Label"), "Close") << "the template's label";
    EXPECT_TRUE(InteractableAt(std::string(kConfirm) + "CancelButton"));

    ASSERT_TRUE(UiDriver::Tap(std::string(kConfirm) + "CancelButton"));
    EXPECT_FALSE(confirmed);
    // Checked without a Step, so the popup leaves the stack at the tap itself, while its object is
    // only checked as inactive 30 frames later.
    EXPECT_FALSE(KView::GetTopPopupId()) << "cancelling only closes";
    // The first press closed it: a press on the other button no longer lands.
    EXPECT_FALSE(UiDriver::Tap(std::string(kConfirm) + "ConfirmButton"));
    Step(30);
    EXPECT_FALSE(confirmed);
    EXPECT_FALSE(ActiveAt("KView/Popup/ConfirmPopup"));
}

TEST_F(ConfirmPopupViewTest, TheActionRunsBeforeTheCloseSoAPopupItOpensIsTheTopOneThen) {
    std::vector<std::optional<std::string>> topAtAction;
    auto data = std::make_shared<ConfirmPopup::Data>();
    // Notes the top popup before opening another one, which gives the close something newer to act
    // on.
    data->OnConfirm = [&] {
        topAtAction.push_back(KView::GetTopPopupId());
        ShowPopup::Rewards(std::vector<LocalResourceItem>{});
    };
    ShowPopup::Confirm(data);
    Step(30);
    std::optional<std::string> topAtClose;
    // Replaces the shared close action to note the top popup at that moment, then closes it as
    // usual. By then the rewards popup opened by the action is on top, so that is the one closed.
    Sorvane::UI::TapToClose::CloseMethod = [&] {
        topAtClose = KView::GetTopPopupId();
        Screens::PopupCloser::HideTopPopup();
    };
    ASSERT_TRUE(UiDriver::Tap(std::string(kConfirm) + "ConfirmButton"));
    EXPECT_EQ(topAtAction, (std::vector<std::optional<std::string>>{"ConfirmPopup"}));
    EXPECT_EQ(topAtClose, std::optional<std::string>("RewardsPopup"));
}

TEST_F(ConfirmPopupViewTest, WithoutDataBothButtonsOnlyClose) {
    Screens::ShowPopup::Confirm(nullptr);
    Step(30);
    // With null data nothing is written, and the title keeps the template's own text.
    EXPECT_EQ(TextAt(std::string(kConfirm) + "Title"), "Notice");
    EXPECT_TRUE(UiDriver::Tap(std::string(kConfirm) + "ConfirmButton"));
    EXPECT_FALSE(KView::GetTopPopupId());
}

}  // namespace
}  // namespace screens_testing
