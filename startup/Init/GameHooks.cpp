/*
 * Connects lower layers to game code by handing them functions, so those layers need not depend on
 * the popup screens or adapters. Install and Uninstall cover the same four hooks and must be kept
 * in step when one is added.
 */
#include "startup/Init/GameHooks.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game_settings/EventTracking/AnalyticsPlatformHook.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "startup/Adapters/FirebaseHook.h"
#include "startup/Adapters/IronSourceAdapter.h"
#include "startup/Ads/AdsHelper.h"
#include "toolkit/com.toolkit.devdeck/AdTestSuiteHook.h"
#include "toolkit/com.toolkit.devdeck/DevDeckConfirmHook.h"

void GameHooks::Install() {
    DevDeckConfirmHook::Install([](const std::string& title, const std::string& message,
                                   const std::string& confirmText, const std::string& cancelText,
                                   std::function<void()> onConfirm) {
        auto data = std::make_shared<Screens::ConfirmPopup::Data>();
        data->Title = title;
        data->Message = message;
        data->ConfirmButtonText = confirmText;
        data->CancelButtonText = cancelText;
        // The popup data is shared and owns its texts and the confirm action, so nothing refers to
        // the caller's strings after this lambda returns.
        data->OnConfirm = std::move(onConfirm);
        Screens::ShowPopup::Confirm(std::move(data));
    });
    // This and the next hook receive the function itself, not a result read at load time.
    AdTestSuiteHook::Install(&IronSourceAdapter::SetTestSuiteEnabled);
    GameSettings::AnalyticsPlatformHook::Install(&FirebaseHook::IsAvailable);
    Startup::AdsHelper::Install();
}

void GameHooks::Uninstall() {
    DevDeckConfirmHook::Uninstall();
    AdTestSuiteHook::Uninstall();
    GameSettings::AnalyticsPlatformHook::Uninstall();
    Startup::AdsHelper::Uninstall();
}
