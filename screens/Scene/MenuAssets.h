#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Rendering/Sprite.h"
#include "profile/AssetHubs/AvatarHub.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/AssetHubs/FrameHub.h"
#include "profile/AssetHubs/ResourceItemHub.h"
#include "screens/Audio/BgmClipPair.h"
#include "screens/UI/Popups/PopupZoomTransition.h"

namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace Screens {

// The shared assets the menu's view templates refer to: the picture hubs, the popups' transition, the match
// flow and the menu music.
struct MenuAssets {
    std::shared_ptr<AvatarHub> avatarHub;
    std::shared_ptr<FrameHub> frameHub;
    std::shared_ptr<DancerHub> dancerHub;
    std::shared_ptr<ResourceItemHub> resourceItemHub;
    std::shared_ptr<PopupZoomTransition> popupTransition;
    // The gameplay scene's rhythm context, which the game screen starts; none until a match is set up.
    std::shared_ptr<Rhythm::RhythmContext> gameContext;
    // The match-flow asset the song choice lives on.
    std::shared_ptr<MatchFlow::GameFlowController> gameFlowController;
    // The menu music's intro and loop pairs; none plays nothing.
    std::vector<BgmClipPair> menuMusic;

    // Hubs packaged with one plain picture per live-content avatar, frame and dancer (named by the
    // record's id, or the dancer's resource id) and per currency and pass icon, and one stage model per
    // dancer (a "Body" skinned with the dancers' shared material), read from the live content loaded now;
    // the popup transition with its defaults; a match flow whose dancer hub is that one; no menu music.
    static MenuAssets CreateDefault();
    // The template object name of a dancer's packaged model.
    static std::string ModelName(const std::string& resourceId) { return "dancer." + resourceId; }
    // A 4 x 4 picture with that name.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name);
};

}  // namespace Screens
