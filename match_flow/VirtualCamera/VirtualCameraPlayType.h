#pragma once

#include <cstdint>

namespace MatchFlow {

// Whether playing a camera starts its move over or goes on from where it rests.
enum class VirtualCameraPlayType : int32_t {
    Restart = 0,
    Resume = 1,
};

}  // namespace MatchFlow
