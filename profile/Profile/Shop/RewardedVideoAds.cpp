/*
 * Passes rewarded-video requests to one installed handler and remembers the ad network reported
 * for the last show. Both are static, so all callers share them.
 */
#include "profile/Profile/Shop/RewardedVideoAds.h"

#include "platform/Log/Debug.h"

void RewardedVideoAds::SetShowHandler(ShowHandler handler) {
    _showHandler = std::move(handler);
}

engine::Task<bool> RewardedVideoAds::ShowRewardedVideo(const std::string& location,
                                                       const std::string& reward) {
    if (!_showHandler) {
        engine::Debug::LogWarning("[RewardedVideoAds] No rewarded video available for " + location + " " +
                                  reward);
        // An answer of false sends the caller down the same path as a video that was not finished.
        return engine::Task<bool>::FromResult(false);
    }
    // The previous show's network must not be reported for this one.
    _lastAdNetwork.reset();
    // The handler is called before this function returns, and its own task is handed to the
    // caller.
    return _showHandler(location, reward);
}

std::optional<std::string> RewardedVideoAds::GetLastRewardedVideoAdNetwork() {
    return _lastAdNetwork;
}

void RewardedVideoAds::SetLastRewardedVideoAdNetwork(std::optional<std::string> network) {
    _lastAdNetwork = std::move(network);
}

void RewardedVideoAds::Reset() {
    _showHandler = nullptr;
    _lastAdNetwork.reset();
}
