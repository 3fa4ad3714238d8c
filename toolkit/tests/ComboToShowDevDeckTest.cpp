/*
 * Drives the opener with timed button taps and checks whether the panel of DevDeck2 becomes
 * active. The parameterized cases click real buttons through a built hierarchy, which also tests
 * how buttons are numbered; the last test calls OnButtonClick directly to look at the log, the
 * input buffer and the counter. Time passes only through Step, so each case fixes its position in
 * the window by frame counts.
 */
#include "toolkit/com.toolkit.devdeck/ComboToShowDevDeck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "toolkit/tests/DevDeck2TestRoot.h"

namespace devdeck_testing {
namespace {

// The button is a number from 1 to 9, not an index.
struct Tap {
    int button;
    // Frames stepped (at 60 fps) before this tap.
    int framesBefore;
};

struct OpenerCase {
    const char* name;
    std::vector<Tap> taps;
    bool opens;
};

// Turns a digit string into taps. The first tap waits framesBeforeFirst and each later one
// framesBetween: Code("147", 50) waits 0, 50 and 50 frames. Digits must be 1 to 9, as the test
// subtracts one to index the buttons.
std::vector<Tap> Code(const std::string& digits, int framesBetween, int framesBeforeFirst = 0) {
    std::vector<Tap> taps;
    for (const char digit : digits)
        taps.push_back({digit - '0', taps.empty() ? framesBeforeFirst : framesBetween});
    return taps;
}

// The second list's first tap keeps its own wait, which becomes the pause between the two parts.
std::vector<Tap> Join(std::vector<Tap> first, const std::vector<Tap>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class ComboToShowDevDeckTest : public DevDeck2Test, public ::testing::WithParamInterface<OpenerCase> {
protected:
    void SetUp() override {
        DevDeck2Test::SetUp();
        deck = CreateRoot();
        auto* opener = engine::GameObject::Create("Opener");
        combo = opener->AddComponent<ComboToShowDevDeck>();
        // Hierarchy order numbers the buttons, not their names; an inactive button gets no number.
        auto* hidden = engine::GameObject::Create("Hidden", opener->transform());
        hidden->AddComponent<engine::ui::Button>();
        hidden->SetActive(false);
        for (int number = 1; number <= 9; ++number) {
            // The fifth button sits under the fourth (index 3), so numbering has to go depth
            // first: the child comes after its parent and before the parent's next sibling.
            auto* parent = number == 5 ? buttons[3]->gameObject()->transform() : opener->transform();
            auto* object = engine::GameObject::Create("Button", parent);
            buttons.push_back(object->AddComponent<engine::ui::Button>());
        }
        Step();
    }

    bool PanelShown() const { return deck->editorDevDeck->gameObject()->activeSelf(); }

    DevDeck2* deck = nullptr;
    ComboToShowDevDeck* combo = nullptr;
    std::vector<engine::ui::Button*> buttons;
};

// The tap at 50-frame spacing ends 8 * 50 = 400 frames after the first, inside 420. The pausing
// case waits 400 frames before the 5, but 3 * 10 + 400 = 430 have passed since the first tap, so a
// tap does not restart the window. A leading 9 spoils the code because the whole buffer must
// match, not just its end.
TEST_P(ComboToShowDevDeckTest, TheCodeOpensThePanelOnlyWithinItsWindow) {
    const std::string code = combo->passWord;
    // Only the length is checked here; the cases spell out the digits themselves.
    ASSERT_EQ(code.size(), 9u);
    for (const Tap& tap : GetParam().taps) {
        Step(tap.framesBefore);
        ASSERT_TRUE(buttons[tap.button - 1]->Click());
    }
    EXPECT_EQ(PanelShown(), GetParam().opens);
    EXPECT_FALSE(engine::Prefs::HasKey(DevDeck2::Key)) << "the opener never changes the start-up flag";
}

// The default code is "147258369"; 420 frames are the 7 s window.
INSTANTIATE_TEST_SUITE_P(Codes, ComboToShowDevDeckTest,
                         ::testing::Values(OpenerCase{"Quickly", Code("147258369", 1), true},
                                           OpenerCase{"JustWithinTheWindow", Code("147258369", 50), true},
                                           OpenerCase{"PausingAcrossTheWindow",
                                                      Join(Code("1472", 10), Code("58369", 10, 400)), false},
                                           OpenerCase{"AWrongDigitSpoilsTheWindow", Code("9147258369", 5),
                                                      false},
                                           OpenerCase{"AgainAfterTheWindowEnded",
                                                      Join(Code("9", 0), Code("147258369", 1, 430)), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevDeck2Test, TheOpenerLogsEachTapAndKeepsItsBufferAfterASuccess) {
    engine::testing::LogCapture log;
    CreateRoot();
    auto* combo = engine::GameObject::Create("Opener")->AddComponent<ComboToShowDevDeck>();
    // A two-digit code keeps the test short; no buttons are needed because the taps are direct
    // calls.
    combo->passWord = "12";
    EXPECT_FALSE(combo->input.has_value()) << "the buffer is made by the first tap";
    combo->OnButtonClick(1);
    combo->OnButtonClick(2);
    std::vector<std::string> taps;
    // Keeps the opener's own lines, as other code may log too.
    for (const std::string& line : log.messages(engine::LogType::Log))
        if (line.starts_with("[ComboToShowDevDeck]")) taps.push_back(line);
    EXPECT_EQ(taps, (std::vector<std::string>{"[ComboToShowDevDeck] OnButtonClick | 1",
                                              "[ComboToShowDevDeck] OnButtonClick | 2"}));
    EXPECT_TRUE(DevDeck2::Instance()->editorDevDeck->gameObject()->activeSelf());
    EXPECT_EQ(combo->input, "12");
    // The buffer only empties when the window ends.
    combo->OnButtonClick(1);
    // After a success further taps are still appended, so the code cannot match again until the
    // window ends.
    EXPECT_EQ(combo->input, "121");
    // 430 frames run past the 420 of the window, which clears both the buffer and the counter.
    Step(430);
    EXPECT_EQ(combo->input, "");
    EXPECT_EQ(combo->counter, 0.0f);
}

}  // namespace
}  // namespace devdeck_testing
