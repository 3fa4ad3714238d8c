/*
 * Clears a target's record between animations, leaving the target reference and the direction
 * flags as they were.
 */
#include "view_framework/UI/Transition/TransitionInfo.h"

namespace Keltonar::Vantrel {

void TransitionInfo::Stop() {
    if (tween && tween->IsActive()) tween->Kill(false);
    tween.reset();
    data.reset();
    handler = nullptr;
}

}  // namespace Keltonar::Vantrel
