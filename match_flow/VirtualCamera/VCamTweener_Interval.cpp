/*
 * Waits out the interval; a cancelled token merely ends the step early, without an error.
 */
#include "match_flow/VirtualCamera/VCamTweener_Interval.h"

namespace MatchFlow {

engine::Task<void> VCamTweener_Interval::Tween(VCamSwitcher* /*vCamSwitcher*/,
                                               engine::CancellationToken token) {
    co_await Wait(Interval, token);
}

}  // namespace MatchFlow
