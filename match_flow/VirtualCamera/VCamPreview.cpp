/*
 * Starts the chosen preset in play mode only, passing Looping inverted as the return flag.
 */
#include "match_flow/VirtualCamera/VCamPreview.h"

#include "platform/App/Application.h"

namespace MatchFlow {

void VCamPreview::Start() {
    if (!engine::Application::isPlaying() || !Preset || !Controller) return;
    Controller->PlayPreset(Preset, ShowTime, !Looping).Forget();
}

}  // namespace MatchFlow
