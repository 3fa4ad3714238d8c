#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Async/Task.h"

// The rewarded-video call as the shop makes it: show a video for a placement and answer whether the player
// watched it to the end. Whoever runs the game installs the show handler (the ads integration, a host, a
// test script); without one no video is available and every show answers false.
class RewardedVideoAds final {
public:
    // location and reward label the show, for example "shop" and the offer id.
    using ShowHandler =
        std::function<engine::Task<bool>(const std::string& location, const std::string& reward)>;

    static void SetShowHandler(ShowHandler handler);
    static engine::Task<bool> ShowRewardedVideo(const std::string& location, const std::string& reward);

    // The ad network that served the last rewarded video, when the handler reported one.
    static std::optional<std::string> GetLastRewardedVideoAdNetwork();
    static void SetLastRewardedVideoAdNetwork(std::optional<std::string> network);

    // No handler, no network: as at start-up.
    static void Reset();

private:
    static inline ShowHandler _showHandler;
    static inline std::optional<std::string> _lastAdNetwork;
};
