/*
 * Keeps track of the live roots and swaps the data object that the rest of the game reads. Awake
 * registers a root and applies the stored preference; OnDestroy removes it, and the next IsNull
 * call promotes the newest root left. The setters pass switch values on to preferences, overlay
 * objects and game settings.
 */
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

#include "game_settings/Gameplay/GameConfig.h"
#include "platform/Core/SceneManager.h"
#include "platform/Log/Debug.h"
#include "platform/Storage/Prefs.h"
#include "toolkit/com.toolkit.devdeck/BotMatchmakingDebugHook.h"
#include "toolkit/com.toolkit.devdeck/EditorDevDeck.h"

bool DevDeck2::IsNull() {
    if (singleton) return false;
    std::erase_if(_roots, [](const engine::Ref<DevDeck2>& root) { return !root; });
    if (_roots.empty()) return true;
    singleton = _roots.back();
    return false;
}

DevDeck2* DevDeck2::Instance() {
    if (!IsNull()) return singleton.get();
    if (auto* found = engine::FindObjectOfType<DevDeck2>(true)) {
        // Only the singleton is set here; a root joins _roots in its own Awake.
        singleton = found;
        return found;
    }
    return engine::GameObject::Create("[@DevDeck2]")->AddComponent<DevDeck2>();
}

void DevDeck2::Awake() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    _roots.emplace_back(this);
    singleton = this;
    // Activation comes after registration, so code that calls Instance() while the panel is being
    // built finds this root.
    ActiveDevDeck2(engine::Prefs::GetInt(Key, 0) > 0);
}

void DevDeck2::OnDestroy() {
    std::erase_if(_roots, [this](const engine::Ref<DevDeck2>& root) { return !root || root.get() == this; });
    // Destroying an older root leaves the newer registration in place.
    if (singleton.get() == this) singleton = nullptr;
}

void DevDeck2::ActiveDevDeck2(bool isActive) {
    EditorDevDeck* panel = editorDevDeck.get();
    if (panel) panel->gameObject()->SetActive(isActive);
    if (!isActive) {
        // A new object instead of a reset one: the panel's own data keeps its values while readers
        // fall back to the defaults.
        gmData = std::make_shared<GMData>();
        return;
    }
    // A root made on demand has no panel: its readers keep the default switches.
    if (!panel) {
        engine::Debug::LogWarning("[DevDeck2] no panel to show");
        return;
    }
    panel->DoUIInit();
    // The object is shared, not copied, so later changes in the panel reach readers directly.
    gmData = panel->gmData;
}

void DevDeck2::SetAllwayShowGM(bool value) {
    // Only stores the choice for the next Awake; the panel's present visibility does not change.
    engine::Prefs::SetInt(Key, value ? 1 : 0);
}

void DevDeck2::ShowGraphyFPS(bool value) {
    if (graphyObj) graphyObj->SetActive(value);
}

void DevDeck2::ShowLogUIPanel(bool value) {
    engine::LogViewer* viewer = reporter.get();
    if (!viewer) return;
    viewer->gameObject()->SetActive(value);
    viewer->show = value;
}

void DevDeck2::LightTheme(bool value) {
    GameSettings::GameConfig::ThemeId = value ? 1 : 0;
}

void DevDeck2::SpaceToDance(bool value) {
    GameSettings::GameConfig::DanceAtSpace = value;
}

void DevDeck2::SpaceToCombo(bool value) {
    GameSettings::GameConfig::ComboAtSpace = value;
}

void DevDeck2::IsAutoPlay(bool value) {
    GameSettings::GameConfig::IsAutoPlay = value;
}

void DevDeck2::DebugBotMatchmaking(bool value) {
    if (BotMatchmakingDebugHook::SetVisible(value)) return;
    engine::Debug::LogWarning("[DevDeck2] DebugBotMatchmaking: no bot-matchmaking debug view is installed");
}
