/*
 * Exercises the shared drop-down control that runs panel commands from typed text. The base
 * fixture supplies the panel, DoUIInit builds its controls, and SetUp then takes the control from
 * the static GMCommandParent. A test picks an option, fills the input field and clicks the button;
 * the panel records the resulting call as text, and failures show in the input field and the log.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMCommandActionable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "toolkit/tests/GMToUITestFixture.h"

namespace Toolkit::testing {
namespace {

using DevDeck2::GMCommandActionable;

class GMCommandTest : public GMToUITestFixture {
protected:
    // The base SetUp must come first, because DoUIInit needs its panel and in turn creates the
    // shared control. A fatal failure here keeps the test body from running, so tests can use
    // command without a null check.
    void SetUp() override {
        GMToUITestFixture::SetUp();
        panel->DoUIInit();
        command = GMCommandActionable::GMCommandParent.get();
        ASSERT_NE(command, nullptr);
    }

    std::vector<std::string> Options() const {
        std::vector<std::string> texts;
        for (const auto& option : command->_dropdown->options())
            texts.push_back(option.text);
        return texts;
    }

    // Borrowed from GMCommandParent, not owned.
    GMCommandActionable* command = nullptr;
};

TEST_F(GMCommandTest, TheDropDownHoldsNoneAndTheNumberedCommands) {
    EXPECT_EQ(Options(), (std::vector<std::string>{"NONE", "1. Set Resolution", "2. Add Coins", "3. Greet",
                                                   "4. Reset"}));
    // Four commands are bound, and NONE takes option 0, so option n is command n and the next
    // binding becomes option 5.
    EXPECT_EQ(command->index(), 4);
    EXPECT_EQ(command->gameObject()->name(), "Set Resolution");
}

TEST_F(GMCommandTest, ChoosingACommandShowsItsParameterNames) {
    command->_dropdown->setValue(3);
    EXPECT_EQ(command->_placeholder->text(), "name times");
    command->_dropdown->setValue(2);
    EXPECT_EQ(command->_placeholder->text(), "coins");
}

struct InvokeCase {
    int32_t option;
    std::string input;
    // The call recorded, or empty when the input must read "Error".
    std::string call;
};

void PrintTo(const InvokeCase& c, std::ostream* os) {
    *os << c.option << " \"" << c.input << "\"";
}

class GMCommandInvokeTest : public GMCommandTest, public ::testing::WithParamInterface<InvokeCase> {};

// A successful call leaves the typed text as it was, outer spaces included. A failed one records
// no call, logs one error and overwrites the text.
TEST_P(GMCommandInvokeTest, RunsTheChosenCommandWithTheConvertedArguments) {
    engine::testing::LogCapture log;
    command->_dropdown->setValue(GetParam().option);
    command->_inputField->setText(GetParam().input);
    ASSERT_TRUE(command->_button->Click());
    if (GetParam().call.empty()) {
        EXPECT_TRUE(panel->calls.empty());
        EXPECT_EQ(command->_inputField->text(), "Error");
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    } else {
        EXPECT_EQ(panel->calls, std::vector<std::string>{GetParam().call});
        EXPECT_EQ(command->_inputField->text(), GetParam().input);
    }
}

// Outer spaces and surplus tokens are ignored, but a doubled inner space is not collapsed, so "bob
// 2" fails. 99999999999 exceeds the 32-bit maximum of 2147483647. "bob" alone takes the default of
// 3, and options 0 and -1 select no command.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GMCommandInvokeTest,
    ::testing::Values(InvokeCase{2, "250", "AddCoins 250"}, InvokeCase{2, "  -4  ", "AddCoins -4"},
                      InvokeCase{2, "12 extra tokens", "AddCoins 12"}, InvokeCase{2, "", ""},
                      InvokeCase{2, "abc", ""}, InvokeCase{2, "99999999999", ""}, InvokeCase{2, "1.5", ""},
                      InvokeCase{1, "0.5", "SetResolution 0.500000"}, InvokeCase{3, "bob", "Greet bob 3"},
                      InvokeCase{3, "bob 2", "Greet bob 2"}, InvokeCase{3, "bob  2", ""},
                      InvokeCase{4, "ignored input", "Reset"}, InvokeCase{0, "250", ""},
                      InvokeCase{-1, "250", ""}));

TEST_F(GMCommandTest, AMappedEmptyMethodIsReportedAndLeavesTheInput) {
    // A null method still adds an entry, which is why option 5 exists. Clicking it gives a plain
    // log message instead of "Error" in the field.
    command->Binding("Empty", panel, nullptr, std::nullopt);
    command->_dropdown->setValue(5);
    command->_inputField->setText("1");
    engine::testing::LogCapture log;
    ASSERT_TRUE(command->_button->Click());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Method is Empty!!!"));
    EXPECT_EQ(command->_inputField->text(), "1");
}

TEST_F(GMCommandTest, AParameterWithoutTokenOrDefaultGetsTheZeroValue) {
    // Edits a local copy, which lives until the test ends, so the pointer given to Binding stays
    // valid through the click. Without the default, times becomes 0 instead of 3.
    DevDeck2::GMMethodInfo greet = *TestPanel::GMStaticMembers().FindMethod("Greet");
    greet.parameters[1].defaultValue.reset();
    command->Binding("Greet Without Default", panel, &greet, std::nullopt);
    command->_dropdown->setValue(5);
    command->_inputField->setText("bob");
    ASSERT_TRUE(command->_button->Click());
    EXPECT_EQ(panel->calls, std::vector<std::string>{"Greet bob 0"});
}

TEST_F(GMCommandTest, AClearedPanelMakesANewSharedControl) {
    engine::testing::LogCapture log;
    panel->RefreshUIState();
    // Made once for the first command; the later ones log the shared control's name.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Create new "));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Set Resolution"));
    ASSERT_TRUE(GMCommandActionable::GMCommandParent);
    // The old pointer is only compared, not dereferenced. The new control's index is 4 again, so
    // counting restarted.
    EXPECT_NE(GMCommandActionable::GMCommandParent.get(), command);
    EXPECT_EQ(GMCommandActionable::GMCommandParent->index(), 4);
}

}  // namespace
}  // namespace Toolkit::testing
