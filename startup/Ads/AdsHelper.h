#pragma once

#include <optional>
#include <string>

#include "platform/Async/Task.h"
#include "services_sdk/Ad/AdType.h"

namespace Startup {

// The game's only path to ads over the services SDK's ad module: one awaitable show per format, which fills
// the SDK's ad context and waits for the SDK's result; the interstitial pacing decision from the remote
// configuration's rules and the profile's counters; the record of a shown interstitial; and the network of
// the last rewarded video, which lives with the shop's rewarded-video hook. Main thread.
class AdsHelper final {
public:
    // The debug panel exists and its skip-ads switch is on.
    static bool SkipAds();

    // True when the reward was earned. Skip-ads and app-review mode grant it without an ad; a show the SDK
    // refuses (no ad adapter, or another ad on screen) answers false at once.
    static engine::Task<bool> ShowRewardedVideo(std::string location, std::string reward);
    // Ends when the SDK has reported the show's result, or at once when skip-ads is on or the SDK refuses.
    static engine::Task<void> ShowInterstitial(std::string location);
    // Blanks the context's reward, song name, song content id and song unlock type.
    static void ClearContext();

    static bool ShouldShowInterstitial();
    // Records the show in the profile's pacing counters and saves the profile.
    static void OnInterstitialShown();

    static void SetLastRewardedVideoAdNetwork(const std::string& adNetwork);
    static void ClearLastRewardedVideoAdNetwork();
    static std::optional<std::string> GetLastRewardedVideoAdNetwork();

    // Makes the shop's rewarded videos go through ShowRewardedVideo.
    static void Install();
    static void Uninstall();

private:
    // Asks the SDK for a show of the format and waits for its result; none when the SDK refuses.
    static engine::Task<std::optional<bool>> Show(QTX::AdType type);
};

}  // namespace Startup
