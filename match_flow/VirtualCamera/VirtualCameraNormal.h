#pragma once

#include "match_flow/VirtualCamera/VirtualCameraBase.h"

namespace MatchFlow {

// A still camera: it does not move by itself.
class VirtualCameraNormal final : public VirtualCameraBase {};

}  // namespace MatchFlow
