/*
 * Provides the fixture shared by the panel tests: it registers a hand-built root as a template,
 * which a test wakes once its preferences and hooks are ready. SetUp() saves the GameConfig
 * statics before a panel can change them, and TearDown() restores them and empties the static
 * hooks, so one test's state does not reach the next. The helpers create the root, stand in for
 * the ad adapter and look up built controls by type and label.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Debug/FpsOverlay.h"
#include "platform/Debug/LogViewer.h"
#include "platform/Storage/Prefs.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/com.toolkit.devdeck/AdTestSuiteHook.h"
#include "toolkit/com.toolkit.devdeck/BotMatchmakingDebugHook.h"
#include "toolkit/com.toolkit.devdeck/Builder/ButtonActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMCommandActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMGuiConcept.h"
#include "toolkit/com.toolkit.devdeck/Builder/InputFieldActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/ToggleActionable.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"
#include "toolkit/com.toolkit.devdeck/DevDeckConfirmHook.h"
#include "toolkit/com.toolkit.devdeck/DevDeckProfileHook.h"
#include "toolkit/com.toolkit.devdeck/EditorDevDeck.h"

namespace devdeck_testing {

// The adapter's two test switches, as start-up's installed hook sets them.
struct AdTestSwitches {
    bool launchTestSuite = false;
    bool validateIntegration = false;
};

// A fresh engine with the panel's root as a registered template: the root, its sliding panel with the
// open button, the FPS overlay and the log viewer. GameConfig is put back after each test.
class DevDeck2Test : public engine::testing::EngineTest {
protected:
    static constexpr const char* kRoot = "DevDeck2";

    void SetUp() override {
        // The engine comes up first, then GameConfig is read before any panel can push into it.
        // The templates are registered before a root can be built, since BuildRoot() asks for the
        // default concept.
        EngineTest::SetUp();
        _gameConfig = Switches::Read();
        Toolkit::DevDeck2::GMGuiConcept::RegisterDefaultTemplates();
        engine::Prefabs::Register(kRoot, BuildRoot);
    }
    void TearDown() override {
        _gameConfig.Write();
        // The hooks are static and may hold lambdas that refer to a finished test's locals, so
        // they are not left in place for the next test.
        BotMatchmakingDebugHook::Uninstall();
        AdTestSuiteHook::Uninstall();
        DevDeckConfirmHook::Uninstall();
        DevDeckProfileHook::Uninstall();
        // This static refers to a control in the test's own object tree and would otherwise
        // outlive it.
        Toolkit::DevDeck2::GMCommandActionable::GMCommandParent = nullptr;
        engine::Prefabs::Clear();
        EngineTest::TearDown();
    }

    // Builds the root; it wakes (and reads its start-up preference) once its whole tree exists.
    static DevDeck2* CreateRoot() { return engine::Instantiate<DevDeck2>(engine::Prefab(kRoot)); }

    // Stands in for the mediation adapter that start-up registers and reaches through the hook.
    static std::shared_ptr<AdTestSwitches> RegisterIronSource() {
        // Shared by the hook and the test, so the switches stay valid whichever of the two lets go
        // first.
        auto adapter = std::make_shared<AdTestSwitches>();
        AdTestSuiteHook::Install([adapter](bool enabled) {
            adapter->launchTestSuite = enabled;
            adapter->validateIntegration = enabled;
        });
        return adapter;
    }

    // The built control whose label is label, or null.
    template <typename TControl>
    static TControl* FindControl(const EditorDevDeck& panel, const std::string& label) {
        for (const auto& control : panel.gmActionables()) {
            // The cast skips controls of other types, and the label check skips those without a
            // label object. Labels must match exactly, case included, and the first match in panel
            // order wins. The returned pointer is borrowed from the panel.
            auto* typed = dynamic_cast<TControl*>(control.get());
            if (typed && typed->uiLable && typed->uiLable->text() == label) return typed;
        }
        return nullptr;
    }

    // The presentation switches a panel may push.
    struct Switches {
        // The tests fill these by position, so the order matters: {0, true, true, true} means
        // theme 0 with all three flags on. Read() lists the statics in the same order.
        int32_t themeId;
        bool danceAtSpace;
        bool comboAtSpace;
        bool isAutoPlay;
        bool operator==(const Switches&) const = default;
        static Switches Read() {
            return {GameSettings::GameConfig::ThemeId, GameSettings::GameConfig::DanceAtSpace,
                    GameSettings::GameConfig::ComboAtSpace, GameSettings::GameConfig::IsAutoPlay};
        }
        void Write() const {
            GameSettings::GameConfig::ThemeId = themeId;
            GameSettings::GameConfig::DanceAtSpace = danceAtSpace;
            GameSettings::GameConfig::ComboAtSpace = comboAtSpace;
            GameSettings::GameConfig::IsAutoPlay = isAutoPlay;
        }
    };

private:
    static void BuildRoot(engine::GameObject& root) {
        auto* deck = root.AddComponent<DevDeck2>();
        // The panel object is left active here, so a test that finds it hidden sees the deck's own
        // decision.
        auto* panelObject = engine::GameObject::Create("Panel", root.transform());
        auto* rect = panelObject->AddComponent<engine::RectTransform>();
        auto* panel = panelObject->AddComponent<EditorDevDeck>();
        panel->_rectTransform = rect;
        panel->_gmConcept = Toolkit::DevDeck2::GMGuiConcept::CreateDefault();
        auto* openButton = engine::GameObject::Create("BtnDevDeck", root.transform());
        openButton->AddComponent<engine::RectTransform>();
        openButton->AddComponent<engine::ui::Image>();
        panel->_btnDevDeck = openButton->AddComponent<engine::ui::Button>();
        deck->editorDevDeck = panel;
        auto* graphy = engine::GameObject::Create("Graphy", root.transform());
        graphy->AddComponent<engine::FpsOverlay>();
        // Starts inactive, like the log viewer below, so a test that finds it active knows that a
        // switch did it.
        graphy->SetActive(false);
        deck->graphyObj = graphy;
        auto* reporter = engine::GameObject::Create("Reporter", root.transform());
        deck->reporter = reporter->AddComponent<engine::LogViewer>();
        reporter->SetActive(false);
    }

    Switches _gameConfig{};
};

}  // namespace devdeck_testing
