#pragma once

#include "platform/Core/Behaviour.h"

namespace MatchFlow {

// Marks the stage's runway object; the stage animation drives it through its animator.
class RunwayController final : public engine::Behaviour {};

}  // namespace MatchFlow
