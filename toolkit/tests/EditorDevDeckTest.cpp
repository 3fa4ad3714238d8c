/*
 * Tests what the panel does when it is used: its resizing, sliding, match, currency and cache
 * actions, called directly and through the built controls. The fixture builds a root without the
 * start-up flag, so the panel begins hidden and empty, and tests that need controls call
 * ActiveDevDeck2(true) first. Effects are watched from outside, through the screen size, the event
 * bus, the log, a recording profile, a confirmation hook and a toast host. The base fixture
 * removes the static hooks afterwards.
 */
#include "toolkit/com.toolkit.devdeck/EditorDevDeck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/Assets/BundleCache.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"
#include "toolkit/tests/DevDeck2TestRoot.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace devdeck_testing {
namespace {

using Keltonar::Vantrel::ToastNotification;
using Keltonar::Vantrel::ToastNotificationView;

// Records what the panel asked of the profile.
class RecordingProfile final : public IDevDeckProfile {
public:
    // Each call becomes a text of kind and amount in order of arrival, so one comparison of the
    // whole list checks the values, the order and that nothing else was asked.
    void AddCoins(int32_t coins) override { calls.push_back("coins " + std::to_string(coins)); }
    void AddGems(int32_t gems) override { calls.push_back("gems " + std::to_string(gems)); }
    void AddExp(int32_t exp) override { calls.push_back("exp " + std::to_string(exp)); }
    void BlockSaves() override { calls.push_back("block saves"); }
    std::vector<std::string> calls;
};

class EditorDevDeckTest : public DevDeck2Test {
protected:
    void SetUp() override {
        DevDeck2Test::SetUp();
        // No flag is stored, so the root wakes with its panel hidden and not yet built. Actions
        // that need no controls can be called right away.
        deck = CreateRoot();
        panel = deck->editorDevDeck.get();
    }
    void TearDown() override {
        // Runs while the engine is still up, before the base class takes it down.
        engine::BundleCache::Reset();
        DevDeck2Test::TearDown();
    }

    DevDeck2* deck = nullptr;
    EditorDevDeck* panel = nullptr;
};

// One row: the screen before the call, the scale, and the screen expected afterwards.
struct ResolutionCase {
    int32_t width;
    int32_t height;
    float scale;
    int32_t expectedWidth;
    int32_t expectedHeight;
};

class EditorDevDeckResolutionTest : public EditorDevDeckTest,
                                    public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(EditorDevDeckResolutionTest, ShrinksTheScreenByTheScale) {
    const ResolutionCase& c = GetParam();
    engine::Screen::SetResolution(c.width, c.height);
    // Capturing starts after the screen is prepared, so just the output of
    // UpdateScreenResolution() is compared.
    engine::testing::LogCapture log;
    panel->UpdateScreenResolution(c.scale);
    EXPECT_EQ(engine::Screen::width(), c.expectedWidth);
    EXPECT_EQ(engine::Screen::height(), c.expectedHeight);
    // The width alone decides which log is expected, which works because no row changes only the
    // height. A change must log exactly one line and an unchanged screen none.
    const bool changed = c.expectedWidth != c.width;
    EXPECT_EQ(log.messages(engine::LogType::Log),
              changed ? std::vector<std::string>{fmt::format("UpdateScreenResolution: {}x{}", c.expectedWidth,
                                                             c.expectedHeight)}
                      : std::vector<std::string>{});
}

// At scale 0.5, 1080 would become 540, so the width is held at 640 and the height follows in
// proportion: 1920 * 640 / 1080 = 1137.8, giving 1138. The height uses the rounded width: 1285
// becomes 642, and 1920 * 642 / 1285 = 959.3, giving 959 and not 960. For 1200 x 1610 at 0.67 the
// width is 804 and the height about 1079, 1 away from 1080, so it snaps; 1200 x 1500 at 0.7 gives
// 1050, 30 away, and stays.
INSTANTIATE_TEST_SUITE_P(Scales, EditorDevDeckResolutionTest,
                         ::testing::Values(ResolutionCase{1080, 1920, 0.5f, 640, 1138},
                                           ResolutionCase{1080, 1920, 0.75f, 810, 1440},
                                           // Never enlarges, and never below 640 wide.
                                           ResolutionCase{1080, 1920, 1.0f, 1080, 1920},
                                           ResolutionCase{1080, 1920, 1.5f, 1080, 1920},
                                           ResolutionCase{1080, 1920, 0.2f, 640, 1138},
                                           ResolutionCase{640, 1136, 0.5f, 640, 1136},
                                           // Halves go to the even neighbour: 642.5 -> 642, 1000.5 -> 1000.
                                           ResolutionCase{1285, 1920, 0.5f, 642, 959},
                                           ResolutionCase{1280, 2001, 0.5f, 640, 1000},
                                           // Within 4 pixels of the scaled height (at least 1080) it snaps.
                                           ResolutionCase{1200, 1610, 0.67f, 804, 1080},
                                           ResolutionCase{1200, 1500, 0.7f, 840, 1050}));

TEST_F(EditorDevDeckTest, TogglingSlidesThePanelByItsHorizontalPivot) {
    // The x value starts at neither end, so both 1 and 0 must come from the toggle, while y must
    // be left alone.
    panel->_rectTransform->setPivot({0.3f, 0.7f});
    panel->DoToggleShow();
    EXPECT_TRUE(panel->isShowPanel);
    EXPECT_EQ(panel->_rectTransform->pivot(), engine::Vector2(1.0f, 0.7f));
    panel->DoToggleShow();
    EXPECT_FALSE(panel->isShowPanel);
    EXPECT_EQ(panel->_rectTransform->pivot(), engine::Vector2(0.0f, 0.7f));
}

TEST_F(EditorDevDeckTest, TheOpenButtonCanBeMadeInvisibleKeepingItsColour) {
    auto* image = panel->_btnDevDeck->GetComponent<engine::ui::Image>();
    image->setColor({0.2f, 0.4f, 0.6f, 0.8f});
    panel->DoToggleInvisibleButton();
    EXPECT_TRUE(panel->isInvisibleButton);
    // Only alpha changes. It goes to 0 and comes back as 1, not as the 0.8 it started with, so the
    // earlier alpha is not remembered.
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    panel->DoToggleInvisibleButton();
    EXPECT_FALSE(panel->isInvisibleButton);
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(EditorDevDeckTest, ForceButtonsAskTheRunningMatchForARankAndHideThePanel) {
    using Baseplex::Utility::KelEventBus;
    using Baseplex::Utility::KelEventHook;
    // Outside a match nobody listens and nothing happens.
    panel->ForceWin1st();
    // The press toggles the panel even though nobody listens. The panel starts hidden, so this
    // first toggle shows it.
    EXPECT_TRUE(panel->isShowPanel);

    std::vector<int32_t> ranks;
    // Kept in a variable because Unregister() below is given the same delegate.
    const auto handler =
        engine::Delegate<int32_t>::Owned(this, [&ranks](int32_t rank) { ranks.push_back(rank); });
    KelEventBus::Register<int32_t>(KelEventHook("FORCE_END_GAME"), handler);
    panel->ForceWin1st();
    panel->ForceLose2nd();
    panel->ForceWin3rd();
    // Taken off before ranks goes out of scope, since the handler writes to it by reference.
    KelEventBus::Unregister<int32_t>(KelEventHook("FORCE_END_GAME"), handler);
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3}));
    // One press came before the handler was registered and three after it: hidden, shown, hidden,
    // shown, hidden.
    EXPECT_FALSE(panel->isShowPanel) << "four toggles";
}

TEST_F(EditorDevDeckTest, CurrencyAndExperienceGoToTheInstalledProfile) {
    engine::testing::LogCapture log;
    // Without a profile the amount is dropped with a warning, not stored for later: the recorded
    // list below has one coins entry although AddCoins(500) is called twice.
    panel->AddCoins(500);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[DevDeck2] AddCoins: no profile is installed"));
    auto profile = std::make_shared<RecordingProfile>();
    DevDeckProfileHook::Install(profile);
    panel->AddCoins(500);
    panel->AddGems(7);
    panel->AddExp(30);
    EXPECT_EQ(profile->calls, (std::vector<std::string>{"coins 500", "gems 7", "exp 30"}));
}

// The built panel, top to bottom: what each control shows.
std::vector<std::string> Contents(const EditorDevDeck& panel) {
    using namespace Toolkit::DevDeck2;
    std::vector<std::string> shown;
    for (const auto& control : panel.gmActionables()) {
        // The first cast that succeeds names the control, so a type derived from an earlier one in
        // this chain would be listed as that one. Other types are left out, so a new kind of
        // control needs its own branch to be seen here.
        if (auto* button = dynamic_cast<ButtonActionable*>(control.get())) {
            shown.push_back("button " + button->uiLable->text());
        } else if (dynamic_cast<GMCommandActionable*>(control.get())) {
            shown.push_back("command");
        } else if (auto* toggle = dynamic_cast<ToggleActionable*>(control.get())) {
            shown.push_back("toggle " + toggle->uiLable->text());
        } else if (auto* input = dynamic_cast<InputFieldActionable*>(control.get())) {
            shown.push_back("input " + input->uiLable->text());
        }
    }
    return shown;
}

TEST_F(EditorDevDeckTest, ThePanelHoldsItsButtonsCommandsTogglesAndInputsInOrder) {
    // The first showing builds the controls; until then there is nothing to list.
    deck->ActiveDevDeck2(true);
    EXPECT_EQ(Contents(*panel), (std::vector<std::string>{"button Invisible Button",
                                                          "button Force Win 1st",
                                                          "button Force Lose 2nd",
                                                          "button Force Lose 3rd",
                                                          "button Clear Cache",
                                                          "command",
                                                          "command",
                                                          "command",
                                                          "command",
                                                          "toggle AllWay Show DevDeck2",
                                                          "toggle ENABLE FPS",
                                                          "toggle ENABLE LOGGER UI",
                                                          "toggle LIGHT THEME",
                                                          "toggle SPACE TO DANCE",
                                                          "toggle SPACE TO COMBO",
                                                          "toggle IS AUTO PLAY",
                                                          "toggle DEBUG BOT MATCHMAKING",
                                                          "toggle DEBUG SCORE",
                                                          "toggle DEBUG DANCER",
                                                          "toggle ENABLE FIREBASE DEBUG",
                                                          "toggle SKIP ADS",
                                                          "toggle ENABLE AD TEST SUITE",
                                                          "toggle SHOW DEBUG LOGS",
                                                          "input Song List ID",
                                                          "input Dancer List ID"}));
    // The fixture resets this static after each test, so a value here comes from the panel just
    // built.
    auto* command = Toolkit::DevDeck2::GMCommandActionable::GMCommandParent.get();
    ASSERT_NE(command, nullptr);
    std::vector<std::string> options;
    for (const auto& option : command->_dropdown->options())
        options.push_back(option.text);
    // NONE sits at index 0, so the number in each text equals its dropdown index.
    EXPECT_EQ(options, (std::vector<std::string>{"NONE", "1. Set Resolution", "2. Add Coins", "3. Add Gems",
                                                 "4. Add Exp"}));
    // Choosing a command shows its parameter's name.
    const std::vector<std::string> placeholders = {"scale", "coins", "gems", "exp"};
    for (int32_t option = 1; option <= 4; ++option) {
        command->_dropdown->setValue(option);
        // Options count from 1 and the vector from 0: option 1 reads placeholders[0], "scale", and
        // option 4 reads placeholders[3], "exp".
        EXPECT_EQ(command->_placeholder->text(), placeholders[option - 1]);
    }
}

// One row: the dropdown index, the typed text, the calls the profile should receive, and the text
// left in the input field.
struct CommandCase {
    int32_t option;
    const char* input;
    std::vector<std::string> profileCalls;
    const char* inputAfter;
};

class EditorDevDeckCommandTest : public EditorDevDeckTest,
                                 public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EditorDevDeckCommandTest, CommandsParseTheirInputOrShowError) {
    // The profile is in place before the click, so a row without calls shows that the command
    // refused the input, not that a profile was missing.
    auto profile = std::make_shared<RecordingProfile>();
    DevDeckProfileHook::Install(profile);
    deck->ActiveDevDeck2(true);
    auto* command = Toolkit::DevDeck2::GMCommandActionable::GMCommandParent.get();
    ASSERT_NE(command, nullptr);
    engine::testing::LogCapture log;
    command->_dropdown->setValue(GetParam().option);
    command->_inputField->setText(GetParam().input);
    ASSERT_TRUE(command->_button->Click());
    EXPECT_EQ(profile->calls, GetParam().profileCalls);
    EXPECT_EQ(command->_inputField->text(), GetParam().inputAfter);
}

// Accepted input stays in the field, while refused input is replaced by "Error" and nothing
// reaches the profile. Refused are text that is no number, an empty field, and a valid number with
// option 0, NONE. Option 1 is tested apart, since it acts on the screen and not on the profile.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EditorDevDeckCommandTest,
    ::testing::Values(CommandCase{2, "500", {"coins 500"}, "500"}, CommandCase{3, "25", {"gems 25"}, "25"},
                      CommandCase{4, "120", {"exp 120"}, "120"}, CommandCase{2, "abc", {}, "Error"},
                      CommandCase{2, "", {}, "Error"}, CommandCase{0, "500", {}, "Error"}));

TEST_F(EditorDevDeckTest, SetResolutionFromTheCommandControl) {
    // The result depends on the current screen, so that is fixed first. The numbers match the
    // first resolution row: 540 is raised to 640, and the height becomes 1138.
    engine::Screen::SetResolution(1080, 1920);
    deck->ActiveDevDeck2(true);
    auto* command = Toolkit::DevDeck2::GMCommandActionable::GMCommandParent.get();
    ASSERT_NE(command, nullptr);
    command->_dropdown->setValue(1);
    command->_inputField->setText("0.5");
    ASSERT_TRUE(command->_button->Click());
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 1138);
}

TEST_F(EditorDevDeckTest, TheForceLose3rdButtonPassesRankThree) {
    using Baseplex::Utility::KelEventBus;
    using Baseplex::Utility::KelEventHook;
    deck->ActiveDevDeck2(true);
    std::vector<int32_t> ranks;
    const auto handler =
        engine::Delegate<int32_t>::Owned(this, [&ranks](int32_t rank) { ranks.push_back(rank); });
    KelEventBus::Register<int32_t>(KelEventHook("FORCE_END_GAME"), handler);
    // Goes through the built button and not the method, so it checks the link between label and
    // action. The label can be found only once the panel is built.
    auto* button = FindControl<Toolkit::DevDeck2::ButtonActionable>(*panel, "Force Lose 3rd");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->me->Click());
    KelEventBus::Unregister<int32_t>(KelEventHook("FORCE_END_GAME"), handler);
    EXPECT_EQ(ranks, std::vector<int32_t>{3});
}

// Adds what clearing the cache touches besides preferences and files: a toast host that shows the
// outcome, and a profile that records the request to block saves.
class ClearCacheTest : public EditorDevDeckTest {
protected:
    void SetUp() override {
        EditorDevDeckTest::SetUp();
        // The name must equal the one given to host->toastTemplate below. The view's text field is
        // wired by hand, because the tests read the toast's message through it.
        engine::Prefabs::Register("Toast", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* text = root.AddComponent<engine::ui::Text>();
            root.AddComponent<ToastNotificationView>()->text = text;
        });
        auto* toasts = engine::GameObject::Create("Toasts");
        host = toasts->AddComponent<ToastNotification>();
        host->toastTemplate = engine::Prefab("Toast");
        host->container = toasts->transform();
        profile = std::make_shared<RecordingProfile>();
        DevDeckProfileHook::Install(profile);
    }

    std::filesystem::path SaveFile() const {
        // Worked out on each call from the engine's current data folder, so it follows the folder
        // of the running test.
        return std::filesystem::path(engine::Application::persistentDataPath()) / "p.dat";
    }

    ToastNotification* host = nullptr;
    std::shared_ptr<RecordingProfile> profile;
};

TEST_F(ClearCacheTest, ClearingDeletesEveryPreferenceTheSaveFileAndTheBundles) {
    engine::Prefs::SetInt(DevDeck2::Key, 1);
    engine::Prefs::SetFloat("volume", 0.5f);
    engine::Prefs::SetString("GM_LOCAL_CACHE_DATA", R"({"skipAds":true})");
    // Written to disk first, so that clearing has to remove the stored copy as well as the one in
    // memory.
    ASSERT_TRUE(engine::Prefs::Save());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before clearing starts.
    std::ofstream(SaveFile()) << "{}";
    ASSERT_TRUE(engine::BundleCache::Store("songs", "bytes"));
    engine::testing::LogCapture log;

    EditorDevDeck::ClearAllCache();

    // Drops the values in memory, so HasKey() answers from what is left on disk; a clear that only
    // emptied the memory would show here.
    engine::Prefs::Unload();
    for (const char* key : {DevDeck2::Key, "volume", "GM_LOCAL_CACHE_DATA"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "p.dat deleted"));
    EXPECT_TRUE(engine::BundleCache::CachedBundles().empty());
    // The whole list is compared: clearing asks for the block exactly once and does not touch
    // coins, gems or experience.
    EXPECT_EQ(profile->calls, std::vector<std::string>{"block saves"});
    ASSERT_EQ(host->queue.size(), 1u);
    EXPECT_EQ(host->queue.back()->text->text(), "Cache cleared successfully");
    EXPECT_EQ(host->queue.back()->seconds, 1.0f);
}

TEST_F(ClearCacheTest, WithoutASaveFileNothingIsReportedDeletedButSavesAreStillBlocked) {
    engine::testing::LogCapture log;
    EditorDevDeck::ClearAllCache();
    EXPECT_FALSE(log.Contains("p.dat deleted"));
    // A missing file counts as nothing to do, not as a failure; the block on saves and the toast
    // come all the same.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(profile->calls, std::vector<std::string>{"block saves"});
    EXPECT_EQ(host->queue.size(), 1u);
}

TEST_F(ClearCacheTest, ASaveFileThatCannotBeDeletedIsAnErrorNotADeletion) {
    // A folder in the save file's place, with something in it, cannot be removed as a file.
    std::filesystem::create_directories(SaveFile() / "kept");
    engine::testing::LogCapture log;
    EditorDevDeck::ClearAllCache();
    EXPECT_TRUE(std::filesystem::exists(SaveFile() / "kept"));
    EXPECT_FALSE(log.Contains("p.dat deleted"));
    const auto errors = log.messages(engine::LogType::Error);
    // Fatal, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Cannot delete ")) << errors[0];
    // A failed deletion does not stop the rest: saves are still blocked and the toast is still
    // shown.
    EXPECT_EQ(profile->calls, std::vector<std::string>{"block saves"});
    EXPECT_EQ(host->queue.size(), 1u);
}

TEST_F(ClearCacheTest, TheButtonHidesThePanelAndClearsOnlyOnceConfirmed) {
    // One recorded request. onConfirm is kept so that the test can give the user's answer later,
    // after checking that nothing has been deleted yet.
    struct Asked {
        std::string title, message, confirmText, cancelText;
        std::function<void()> onConfirm;
    };
    std::vector<Asked> asked;
    DevDeckConfirmHook::Install([&asked](const std::string& title, const std::string& message,
                                         const std::string& confirmText, const std::string& cancelText,
                                         std::function<void()> onConfirm) {
        asked.push_back({title, message, confirmText, cancelText, std::move(onConfirm)});
    });
    std::ofstream(SaveFile()) << "{}";
    // Set by hand so that the panel counts as shown, which makes the hidden state after
    // ClearCache() meaningful.
    panel->isShowPanel = true;
    panel->ClearCache();
    EXPECT_FALSE(panel->isShowPanel);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Clear Cache");
    EXPECT_EQ(asked[0].confirmText, "Clear");
    EXPECT_EQ(asked[0].cancelText, "Cancel");
    EXPECT_FALSE(asked[0].message.empty());
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "nothing is deleted before the confirmation";
    // Calling an empty std::function would throw, so it is checked first.
    ASSERT_TRUE(asked[0].onConfirm);
    asked[0].onConfirm();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(ClearCacheTest, WithoutAConfirmationPopupNothingIsCleared) {
    std::ofstream(SaveFile()) << "{}";
    panel->isShowPanel = true;
    // No confirmation hook is installed here, as the base fixture removes it after each test. The
    // panel is hidden all the same, but without an answer the save file must stay.
    panel->ClearCache();
    EXPECT_FALSE(panel->isShowPanel);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

}  // namespace
}  // namespace devdeck_testing
