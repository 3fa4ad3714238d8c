/*
 * Runs the stored function, if there is one, inside the step; switcher and token are ignored.
 */
#include "match_flow/VirtualCamera/VCamTweener_Callback.h"

namespace MatchFlow {

engine::Task<void> VCamTweener_Callback::Tween(VCamSwitcher* /*vCamSwitcher*/,
                                               engine::CancellationToken /*token*/) {
    if (Callback) Callback();
    co_return;
}

}  // namespace MatchFlow
