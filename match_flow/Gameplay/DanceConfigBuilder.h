#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "match/Records/DanceConfig.h"
#include "match_flow/Gameplay/AnimationLoader.h"
#include "platform/Async/Task.h"
#include "profile/AssetHubs/AnimationHub.h"
#include "profile/Config/DanceAnimation.h"

namespace MatchFlow {

// Decides which dance clips a song needs and gathers them into the match's DanceConfig: the song's own
// show-time dances are required, the idle, tempo-matched normal, win and lose dances of the live content
// are optional.
class DanceConfigBuilder final {
public:
    // Normal dances within this many beats per minute of the song's tempo are preferred.
    static constexpr int32_t TempoTolerance = 20;

    // Ends with a std::runtime_error when a required animation failed; optional ones that fail are left
    // out with an error logged.
    static engine::Task<std::shared_ptr<Match::DanceConfig>> CreateDanceConfig(
        std::shared_ptr<AnimationHub> animationHub, int32_t songTempo,
        std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> showTimeDances,
        AnimationLoader::Progress progress);
    // The loader's clip for the record with its tempo and style; none, with an error logged, without a clip.
    static std::optional<Match::DanceConfig::DanceAnimation> CreateDanceAnimation(
        const LiveContent::DanceAnimation& data, const AnimationLoader& loader);

private:
    using Records = std::vector<std::shared_ptr<const LiveContent::DanceAnimation>>;

    static void Fill(std::vector<Match::DanceConfig::DanceAnimation>& list, const Records& records,
                     const AnimationLoader& loader);
    static bool ShowDebugLogs();
};

}  // namespace MatchFlow
