/*
 * Types names into the rename popup, taps its buttons and checks the error line, the button state,
 * the profile, the toasts and the popup on top. The fixture starts with a known user name, and
 * Open sets the number of free renames before it shows the popup, so each test picks its own
 * starting point. Typing is checked without stepping, because validation answers at once, while
 * fades, popup changes and timeouts are measured in frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::KView;
using Screens::UiDriver;

constexpr const char* kRenamePanel = "KView/Popup/RenamePopup/Panel/";

std::string At(const char* child) {
    return std::string(kRenamePanel) + child;
}

class RenamePopupTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        progression().UserName = "Dancer1";
        OpenMenu();
    }
    // Writes the free renames into the profile first, because the popup's texts are derived from
    // them when it shows. The 20 frames outlast the popup's opening zoom of 18.
    void Open(int freeRenames = 2) {
        progression().RenameFreeTimesRemaining = freeRenames;
        auto data = std::make_shared<Screens::RenamePopup::Data>();
        data->OnRenameSuccess = [this] { ++successes; };
        Screens::ShowPopup::Rename(data);
        Step(20);
    }
    // An inactive error line reads as an empty string, so comparing with "" checks that no message
    // is displayed, whatever text the hidden node still holds.
    static std::string Error() { return ActiveAt(At("Error")) ? TextAt(At("Error")) : std::string(); }
    // Counts the calls of OnRenameSuccess, so a test can tell one call from a repeated one.
    int successes = 0;
};

TEST_F(RenamePopupTest, EachTypedNameGetsItsRulesMessage) {
    // Here typed goes into the input, kept is what the input holds afterwards, and renamable is
    // the state of the button. The cut at twelve counts characters and the validation counts
    // units: in the last case the first character takes two units, so 2 + 11 = 13 passes the cut
    // and is still refused.
    const struct {
        const char* name;
        const char* typed;
        const char* kept;
        const char* error;
        bool renamable;
    } cases[] = {
        {"five characters before any valid name", "abcde", "abcde", "", false},
        {"thirteen characters, cut at the limit", "abcdefghijklm", "abcdefghijkl", "", true},
        {"a space", "ab cdef", "abcdef", "This character is not supported!", true},
        {"an underscore and a hyphen", "ab_cd-ef", "abcdef", "This character is not supported!", true},
        {"an accented letter", "abcdeé", "abcdeé", "Invalid name format!", false},
        {"the current name in other case", "DANCER1", "DANCER1",
         "New name must be different from current name!", false},
        {"twelve letters that are thirteen units long",
         "\xF0\x9D\x90\x80"
         "bcdefghijkl",
         "\xF0\x9D\x90\x80"
         "bcdefghijkl",
         "Name must be less than 12 characters long!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_TRUE(UiDriver::Type(At("NameInput"), c.typed));
        EXPECT_EQ(TextAt(At("NameInput")), c.kept);
        EXPECT_EQ(Error(), c.error);
        EXPECT_EQ(InteractableAt(At("RenameButton")), c.renamable);
        // The popup is hidden and given 30 frames, more than its 18 of zooming, so the next case
        // does not open one that is still closing.
        KView::HidePopup();
        Step(30);
    }
}

TEST_F(RenamePopupTest, TooShortIsToldOnlyOnceAValidNameWasTyped) {
    Open();
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "abcdef"));
    EXPECT_EQ(Error(), "");
    // A backspace takes the valid six characters down to five. The same length gave no message in
    // the table above, where no valid name had come before.
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "\b"));
    EXPECT_EQ(Error(), "Name must be at least 6 characters long!");
    EXPECT_FALSE(InteractableAt(At("RenameButton")));
    // No frame has run since the edit, so the message is set and active while its alpha is still
    // at the start of the fade.
    EXPECT_FLOAT_EQ(Node(At("Error"))["alpha"].get<float>(), 0.0f) << "it fades in";
    // 18 frames are 0.3 s: enough for the fade to finish, but not for the punch on the scale.
    Step(18);
    EXPECT_FLOAT_EQ(Node(At("Error"))["alpha"].get<float>(), 1.0f);
    EXPECT_NE(Node(At("Error"))["scale"][0].get<float>(), 1.0f) << "while it punches";
    // The validation line fades in with its punch, stays two seconds, then fades out.
    Step(130);
    EXPECT_EQ(Error(), "Name must be at least 6 characters long!");
    Step(10);
    EXPECT_EQ(Error(), "");
}

TEST_F(RenamePopupTest, TheUnsupportedCharacterNoticeOutlivesTheValidationOfTheSameEdit) {
    Open();
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "abcdefg"));
    // The filter's notice, then a valid name: the validation clears only its own errors.
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "!"));
    EXPECT_EQ(TextAt(At("NameInput")), "abcdefg");
    EXPECT_EQ(Error(), "This character is not supported!");
    // The notice lasts 0.4 + 1.5 + 0.2 = 2.1 s, which is 126 frames: it is still there after 120
    // and gone after 130.
    Step(120);
    EXPECT_EQ(Error(), "This character is not supported!");
    Step(10);
    EXPECT_EQ(Error(), "") << "gone after its time, 0.4 + 1.5 + 0.2 s";
    // A validation error replaces a notice.
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "-"));
    // Three backspaces leave four of the seven characters, below the minimum of six, while the
    // notice of the refused hyphen is still up.
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "\b\b\b"));
    EXPECT_EQ(Error(), "Name must be at least 6 characters long!");
}

TEST_F(RenamePopupTest, TheLastFreeRenameConfirmsRenamesAndClosesBothPopups) {
    // With one free rename left, the count reads 1/2 and the description speaks of one chance. The
    // tap on the rename button only asks; the profile changes when the confirmation is tapped.
    Open(1);
    EXPECT_EQ(TextAt(At("Title")), "Rename");
    EXPECT_EQ(TextAt(At("RenameCount")), "Free renames: 1/2");
    EXPECT_EQ(TextAt(At("Description")), "You have one chance to change your name!");
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "NewName1"));
    ASSERT_TRUE(UiDriver::Tap(At("RenameButton")));
    Step(20);
    ASSERT_EQ(KView::GetTopPopupId(), std::optional<std::string>("ConfirmPopup"));
    EXPECT_EQ(TextAt("KView/Popup/ConfirmPopup/Panel/Title"), "Confirmation");
    EXPECT_EQ(TextAt("KView/Popup/ConfirmPopup/Panel/Message"),
              "Are you sure you want to change your name to: <color=#4ECDC4><b>NewName1</b></color>?");
    EXPECT_EQ(progression().UserName, "Dancer1") << "nothing changes before the confirmation";

    ASSERT_TRUE(UiDriver::Tap("KView/Popup/ConfirmPopup/Panel/ConfirmButton"));
    // Read without a step in between: the confirmation renames, uses up the free rename and closes
    // both popups within the tap itself.
    EXPECT_EQ(progression().UserName, "NewName1");
    EXPECT_EQ(progression().RenameFreeTimesRemaining, 0);
    EXPECT_TRUE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ToastsSaying("Name changed successfully!"), 1);
    EXPECT_FALSE(KView::GetTopPopupId()) << "the confirmation and the rename popup both closed";
}

TEST_F(RenamePopupTest, WithNoFreeRenameLeftTheRenameCardIsRequired) {
    Open(0);
    EXPECT_EQ(TextAt(At("RenameCount")), "Rename Card required");
    EXPECT_EQ(TextAt(At("Description")), "You have 0 chances to change your name!");
    ASSERT_TRUE(UiDriver::Type(At("NameInput"), "NewName1"));
    ASSERT_TRUE(UiDriver::Tap(At("RenameButton")));
    Step(20);
    EXPECT_EQ(ToastsSaying("Rename Card required"), 1);
    // The refusal leaves the rename popup on top and the name as it was, so the player can still
    // close it or try again.
    EXPECT_EQ(KView::GetTopPopupId(), std::optional<std::string>("RenamePopup"));
    EXPECT_EQ(progression().UserName, "Dancer1");
}

TEST_F(RenamePopupTest, ClosingMarksTheRenameTutorialOnlyAfterEnoughFinishedMatches) {
    // Two finished matches are not enough and three are, so the two halves of this test sit on
    // either side of the threshold.
    progression().GameEndCount = 2;
    Open();
    ASSERT_TRUE(UiDriver::Tap(At("CloseButton")));
    Step(20);
    EXPECT_FALSE(KView::GetTopPopupId());
    EXPECT_FALSE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed));
    progression().GameEndCount = 3;
    Open();
    ASSERT_TRUE(UiDriver::Tap(At("CloseButton")));
    EXPECT_TRUE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed));
}

}  // namespace
}  // namespace screens_testing
