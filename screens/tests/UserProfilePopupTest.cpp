/*
 * Opens the user profile popup on a prepared player and checks its avatar and frame grids, the
 * equip and rename buttons, and the rename tutorial. The player has a free avatar equipped, a gift
 * avatar owned but unseen, and a paid one locked. The tests tap cells by path, then compare each
 * grid as a list of picture and state, along with the saved progression, the unseen badge and the
 * top bar. SetUp must prepare the gift before the menu opens, and Open waits until the popup takes
 * taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Popups/UserProfilePopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Toolbar/CurrencyBar.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "screens/tests/MenuTest.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::BadgeNotification;
using Keltonar::Vantrel::KView;
using Screens::ShowPopup;
using Screens::UiDriver;

// Ends in a slash, so a child's name can be added directly.
constexpr const char* kProfilePanel = "KView/Popup/UserProfilePopup/Panel/";
// Cells of one grid share this name, and Cell adds the number that picks one of them.
const std::string kAvatarCells =
    std::string(kProfilePanel) + "AvatarGrid/Viewport/Content/UserProfileAvatarItem(Clone)";
const std::string kFrameCells =
    std::string(kProfilePanel) + "FrameGrid/Viewport/Content/UserProfileFrameItem(Clone)";
const std::string kEquip = std::string(kProfilePanel) + "AvatarGrid/EquipButton";

// Index 1 gives a path ending in "#1", the second cell. Index 0 names the first one.
std::string Cell(const std::string& cells, int index) {
    return cells + "#" + std::to_string(index);
}

class UserProfilePopupTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A gift avatar owned but not equipped, and not seen yet.
        progression().UnlockAvatarByResourceItem("av_gift");
        // The path ends in the avatar's id. Selecting that avatar must bring this count back to
        // zero.
        BadgeNotification::Set("avatars/unseen/av_gift", 1);
        OpenMenu();
    }
    // Called without data, it passes a fresh default object and not null. The 20 steps let the
    // popup finish showing, as taps on it are refused before that.
    void Open(std::shared_ptr<Screens::UserProfilePopup::Data> data = nullptr) {
        ShowPopup::UserProfile(data ? data : std::make_shared<Screens::UserProfilePopup::Data>());
        Step(20);
    }
    // Each cell's picture and state, in grid order.
    static std::vector<std::string> Grid(const std::string& cells) {
        std::vector<std::string> grid;
        // Walks the numbered cells until a path finds nothing, so the grid needs no known length.
        for (int i = 0; UiDriver::Find(Cell(cells, i)); ++i) {
            // Inactive cells are skipped but do not end the walk, because active ones may follow
            // them.
            if (!ActiveAt(Cell(cells, i))) continue;
            grid.push_back(Node(Cell(cells, i) + "/Picture")["sprite"].get<std::string>() + ":" +
                           Node(Cell(cells, i))["state"].get<std::string>());
        }
        return grid;
    }
    using Cells = std::vector<std::string>;
};

TEST_F(UserProfilePopupTest, TheEquippedRecordComesFirstThenTheUnlockedOnesThenTheLockedOnes) {
    Open();
    EXPECT_EQ(TextAt(std::string(kProfilePanel) + "Name"), progression().UserName);
    EXPECT_EQ(Node(std::string(kProfilePanel) + "Avatar")["sprite"], "av_free");
    // The state joins two facts: SelectUsed is both selected and equipped, so on opening the
    // equipped avatar is also the selected one.
    EXPECT_EQ(Grid(kAvatarCells), (Cells{"av_free:SelectUsed", "av_gift:Default", "av_paid:Locked"}));
    EXPECT_EQ(Grid(kFrameCells), (Cells{"fr_free:SelectUsed", "fr_paid:Locked"}));
    // The selected avatar is already equipped, so there is nothing to equip and the mark is shown
    // instead.
    EXPECT_FALSE(InteractableAt(kEquip));
    EXPECT_TRUE(ActiveAt(kEquip + "/EquippedMark"));
    EXPECT_TRUE(ActiveAt(Cell(kAvatarCells, 1) + "/RedDot/Dot")) << "the gift is not seen yet";
    EXPECT_TRUE(InteractableAt(std::string(kProfilePanel) + "RenameButton"));
}

TEST_F(UserProfilePopupTest, ALockedCellOnlyTellsWhereItUnlocksAndTheEquippedOneChangesNothing) {
    Open();
    ASSERT_TRUE(UiDriver::Tap(Cell(kAvatarCells, 2)));
    EXPECT_EQ(ToastsSaying("This Avatar unlocks in Level Pass"), 1);
    ASSERT_TRUE(UiDriver::Tap(Cell(kFrameCells, 1)));
    EXPECT_EQ(ToastsSaying("This Frame unlocks in Level Pass"), 1);
    ASSERT_TRUE(UiDriver::Tap(Cell(kAvatarCells, 0)));
    // Taps on the locked cell and on the equipped one leave the selection where it was.
    EXPECT_EQ(Grid(kAvatarCells), (Cells{"av_free:SelectUsed", "av_gift:Default", "av_paid:Locked"}));
    EXPECT_FALSE(InteractableAt(kEquip));
    EXPECT_TRUE(ActiveAt(kEquip + "/EquippedMark"));
}

TEST_F(UserProfilePopupTest, SelectingMarksTheRecordSeenAndEquippingUpdatesEveryCardAndCell) {
    Open();
    ASSERT_TRUE(UiDriver::Tap(Cell(kAvatarCells, 1)));
    // Selection and equipment now lie on different cells: Used is equipped but not selected,
    // Selected is the reverse.
    EXPECT_EQ(Grid(kAvatarCells), (Cells{"av_free:Used", "av_gift:Selected", "av_paid:Locked"}));
    EXPECT_TRUE(InteractableAt(kEquip));
    EXPECT_FALSE(ActiveAt(kEquip + "/EquippedMark"));
    // Selecting is enough to count as seen; the avatar is not equipped yet.
    EXPECT_EQ(BadgeNotification::Count("avatars/unseen/av_gift"), 0);
    EXPECT_FALSE(ActiveAt(Cell(kAvatarCells, 1) + "/RedDot/Dot"));

    ASSERT_TRUE(UiDriver::Tap(kEquip));
    EXPECT_EQ(progression().UserAvatar, "av_gift");
    // Equipping frees the old avatar, which falls back to Default. The order stays as it was while
    // the popup is open.
    EXPECT_EQ(Grid(kAvatarCells), (Cells{"av_free:Default", "av_gift:SelectUsed", "av_paid:Locked"}));
    EXPECT_FALSE(InteractableAt(kEquip));
    EXPECT_TRUE(ActiveAt(kEquip + "/EquippedMark"));
    EXPECT_EQ(Node(std::string(kProfilePanel) + "Avatar")["sprite"], "av_gift");
    EXPECT_EQ(Node("KView/TopBar/UserBar/Avatar")["sprite"], "av_gift");
    // One equip sends one event, and the selection before it sent none.
    EXPECT_EQ(SentNamed("profile_change").size(), 1u);
}

TEST_F(UserProfilePopupTest, ShownAgainItReusesItsCellsInTheNewOrder) {
    Open();
    ASSERT_TRUE(UiDriver::Tap(Cell(kAvatarCells, 1)));
    ASSERT_TRUE(UiDriver::Tap(kEquip));
    ASSERT_TRUE(UiDriver::Tap(std::string(kProfilePanel) + "BackButton"));
    Step(20);
    EXPECT_FALSE(KView::GetTopPopupId());
    Open();
    // The order is worked out anew on opening, so the equipped gift now leads.
    EXPECT_EQ(Grid(kAvatarCells), (Cells{"av_gift:SelectUsed", "av_free:Default", "av_paid:Locked"}));
    // Grid skips inactive cells, so this looks for the object itself and would also find a spare
    // one that is switched off.
    EXPECT_FALSE(UiDriver::Find(Cell(kAvatarCells, 3))) << "no cell more than the records";
}

TEST_F(UserProfilePopupTest, WithoutAFreeRenameTheRenameButtonIsOffAndAutoShowOpensTheRenamePopup) {
    progression().RenameFreeTimesRemaining = 0;
    Open();
    EXPECT_FALSE(InteractableAt(std::string(kProfilePanel) + "RenameButton"));
    // The popup must be gone before the second half, which opens it anew with a free rename and
    // other data.
    KView::HidePopup();
    Step(20);
    progression().RenameFreeTimesRemaining = 1;
    auto data = std::make_shared<Screens::UserProfilePopup::Data>();
    data->AutoShowRename = true;
    data->TypeOpen = "force";
    Open(data);
    ASSERT_EQ(KView::GetTopPopupId(), std::optional<std::string>("RenamePopup"));
    // The rename popup has data of its own, and TypeOpen must be carried over from the profile's
    // data.
    const auto rename = KView::GetTopPopup()->viewData.Get<std::shared_ptr<Screens::RenamePopup::Data>>();
    EXPECT_EQ(rename->TypeOpen, "force");
}

TEST_F(UserProfilePopupTest, TheRenameTutorialGoesOnInThePopupWithoutMarkingItsTopic) {
    // The home screen's step: open the popup as the tutorial does, and stay on.
    auto* overlay = Screens::TutorialOverlay::Instance();
    Screens::TutorialStep home;
    home.FocusTarget = Screens::CurrencyBar::Instance()->AvatarRect;
    home.Callback = [] {
        auto data = std::make_shared<Screens::UserProfilePopup::Data>();
        data->TypeOpen = "force";
        ShowPopup::UserProfile(data);
    };
    // Staying on keeps the sequence open after the home step, so that the popup can add its step
    // under the same topic.
    auto tutorial = overlay->PlayStepsAndStayOn(TutorialTopic::ProfileRenamed, {home});
    Step();
    ASSERT_TRUE(UiDriver::Tap("TutorialOverlay/Content/FocusArea/FocusButton"));
    Step(20);
    ASSERT_EQ(KView::GetTopPopupId(), std::optional<std::string>("UserProfilePopup"));
    // Nothing in this test sets the flag, so it has to come from the way the popup was opened.
    EXPECT_TRUE(overlay->SkipMarkDoneTopic());
    // Its own step points at the rename button and opens the rename popup.
    Step(40);
    ASSERT_TRUE(UiDriver::Tap("TutorialOverlay/Content/FocusArea/FocusButton"));
    EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>("RenamePopup"));
    EXPECT_EQ(KView::GetTopPopup()->viewData.Get<std::shared_ptr<Screens::RenamePopup::Data>>()->TypeOpen,
              "force");
    Step(40);
    // The task from the home screen completes once the popup's step is done, which shows that both
    // ran as one sequence.
    EXPECT_TRUE(tutorial.IsCompletedSuccessfully());
    EXPECT_FALSE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed))
        << "the rename marks it, not the overlay";
}

}  // namespace
}  // namespace screens_testing
