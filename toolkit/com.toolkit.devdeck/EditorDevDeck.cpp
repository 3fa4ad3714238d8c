/*
 * Implements the panel's commands and registers them with their labels and parameter names. Coins,
 * gems and experience go to the installed profile, forced results go out on the event bus, and
 * clearing the cache waits for a confirmation. Without a profile the three profile commands only
 * log a warning.
 */
#include "toolkit/com.toolkit.devdeck/EditorDevDeck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/Assets/BundleCache.h"
#include "platform/Log/Debug.h"
#include "platform/Storage/Prefs.h"
#include "platform/UI/Image.h"
#include "toolkit/com.toolkit.devdeck/DevDeckConfirmHook.h"
#include "toolkit/com.toolkit.devdeck/DevDeckProfileHook.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace {

// Rounds to the nearest integer, halves to even, as the resolution rules ask.
int32_t RoundToInt(float value) {
    // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int32_t>(std::nearbyint(value));
}

// Returns null after a warning that names the action, so a caller only has to skip its work.
IDevDeckProfile* InstalledProfile(const char* action) {
    IDevDeckProfile* profile = DevDeckProfileHook::Get();
    if (!profile) engine::Debug::LogWarning(fmt::format("[DevDeck2] {}: no profile is installed", action));
    return profile;
}

}  // namespace

GM_MEMBERS(EditorDevDeck) {
    // Registered without a button or command attribute, unlike the entries below.
    GM_METHOD(DoToggleShow);
    GM_METHOD(DoToggleInvisibleButton, GMButton({.label = "Invisible Button"}));
    GM_METHOD(UpdateScreenResolution, GMCommand({.label = "Set Resolution"}), GMParameter("scale"));
    GM_METHOD(AddCoins, GMCommand({.label = "Add Coins"}), GMParameter("coins"));
    GM_METHOD(AddGems, GMCommand({.label = "Add Gems"}), GMParameter("gems"));
    GM_METHOD(AddExp, GMCommand({.label = "Add Exp"}), GMParameter("exp"));
    GM_METHOD(ForceWin1st, GMButton({.label = "Force Win 1st"}));
    GM_METHOD(ForceLose2nd, GMButton({.label = "Force Lose 2nd"}));
    // Labelled "Lose", yet it ends the match at rank 3 as the method says; testers know the button by this
    // label.
    GM_METHOD(ForceWin3rd, GMButton({.label = "Force Lose 3rd"}));
    GM_METHOD(ClearCache, GMButton({.label = "Clear Cache"}));
}

void EditorDevDeck::DoToggleShow() {
    isShowPanel = !isShowPanel;
    engine::RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    // Only the horizontal pivot moves; the vertical one is written back unchanged.
    rect->setPivot({isShowPanel ? 1.0f : 0.0f, rect->pivot().y});
}

void EditorDevDeck::DoToggleInvisibleButton() {
    isInvisibleButton = !isInvisibleButton;
    engine::ui::Button* button = _btnDevDeck.get();
    auto* image = button ? button->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    engine::Color color = image->color();
    // Only the image's alpha changes. The button component is not disabled, and its colour
    // survives for when it is shown again.
    color.a = isInvisibleButton ? 0.0f : 1.0f;
    image->setColor(color);
}

void EditorDevDeck::UpdateScreenResolution(float scale) {
    // The scale applies to the current size, with a floor of 640: a 1080x2400 screen at 0.5 gets
    // 640 instead of 540, and its height then follows the width as 1422, not 1200.
    const int32_t width = std::max(640, RoundToInt(static_cast<float>(engine::Screen::width()) * scale));
    // Equal widths stop here too, so a scale of 1, or a screen already 640 wide or less, changes
    // nothing.
    if (width >= engine::Screen::width()) return;
    const float currentWidth = static_cast<float>(engine::Screen::width());
    const float currentHeight = static_cast<float>(engine::Screen::height());
    const int32_t fromWidth = RoundToInt(static_cast<float>(width) * currentHeight / currentWidth);
    // The 1080 floor applies only to this snap candidate, not to the result: 1920x1080 at 0.5
    // compares 540 with 1080 and ends as 960x540.
    const int32_t scaled = std::max(1080, RoundToInt(currentHeight * scale));
    // Rounding the width first can shift the height slightly: 1179x2556 at 0.75 gives 884 wide and
    // 1916 from the width, so the directly scaled 1917 is taken.
    const int32_t height = std::abs(fromWidth - scaled) < 4 ? scaled : fromWidth;
    engine::Debug::Log(fmt::format("UpdateScreenResolution: {}x{}", width, height));
    // The engine's screen has no windowed mode: the new size is the full screen.
    engine::Screen::SetResolution(width, height);
}

void EditorDevDeck::AddCoins(int32_t coins) {
    if (IDevDeckProfile* profile = InstalledProfile("AddCoins")) profile->AddCoins(coins);
}

void EditorDevDeck::AddGems(int32_t gems) {
    if (IDevDeckProfile* profile = InstalledProfile("AddGems")) profile->AddGems(gems);
}

void EditorDevDeck::AddExp(int32_t exp) {
    if (IDevDeckProfile* profile = InstalledProfile("AddExp")) profile->AddExp(exp);
}

void EditorDevDeck::ForceWin1st() {
    ForceEndGame(1);
}

void EditorDevDeck::ForceLose2nd() {
    ForceEndGame(2);
}

void EditorDevDeck::ForceWin3rd() {
    ForceEndGame(3);
}

void EditorDevDeck::ForceEndGame(int32_t rank) {
    // Outside a match nobody listens and nothing happens.
    Baseplex::Utility::KelEventBus::Trigger<int32_t>(Baseplex::Utility::KelEventHook(kForceEndGameHook),
                                                     rank);
    // This flips the state, so it hides the panel only when called while the panel is shown.
    DoToggleShow();
}

void EditorDevDeck::ClearCache() {
    DoToggleShow();
    // The result is not checked: with no popup installed, Confirm returns false and nothing is
    // deleted, though the panel has already been toggled.
    DevDeckConfirmHook::Confirm("Clear Cache",
                                "Are you sure you want to clear all cache? "
                                "This will delete all stored preferences and all persistent data files.",
                                "Clear", "Cancel", [] { ClearAllCache(); });
}

void EditorDevDeck::ClearAllCache() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    const std::filesystem::path saveFile =
        std::filesystem::path(engine::Application::persistentDataPath()) / kSaveFileName;
    std::error_code code;
    // remove returns false without an error code when the file does not exist, so a missing save
    // is passed over silently and only a real failure is logged.
    if (std::filesystem::remove(saveFile, code)) {
        engine::Debug::Log("p.dat deleted");
    } else if (code) {
        engine::Debug::LogError(fmt::format("Cannot delete {}: {}", saveFile.string(), code.message()));
    }
    // Any later save of the running profile would bring the file straight back.
    if (IDevDeckProfile* profile = DevDeckProfileHook::Get()) profile->BlockSaves();
    engine::BundleCache::CleanBundleCache();
    engine::BundleCache::ClearCache();
    Keltonar::Vantrel::ToastNotification::Show("Cache cleared successfully", 1.0f);
}
