#include "screens/Scene/MenuAssets.h"

#include "platform/Rendering/Texture2D.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

namespace {

void Package(Keltonar::Vantrel::AssetFolder& folder, const std::string& name) {
    if (!name.empty() && !folder.Has(name)) folder.assets.emplace_back(name, MenuAssets::Picture(name));
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuAssets::Picture(const std::string& name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f},
                                  100.0f, {0, 0, 0, 0}, name);
}

MenuAssets MenuAssets::CreateDefault() {
    MenuAssets assets;
    assets.avatarHub = std::make_shared<AvatarHub>();
    for (const auto& avatar : BalancyDataBinding::Avatars()) {
        if (avatar) Package(assets.avatarHub->avatarFolder(), avatar->Id);
    }
    assets.frameHub = std::make_shared<FrameHub>();
    for (const auto& frame : BalancyDataBinding::Frames()) {
        if (frame) Package(assets.frameHub->frameFolder(), frame->Id);
    }
    assets.dancerHub = std::make_shared<DancerHub>();
    for (const auto& dancer : BalancyDataBinding::Dancers()) {
        if (dancer) Package(assets.dancerHub->imageFolder(), dancer->ResourceId);
    }
    assets.resourceItemHub = std::make_shared<ResourceItemHub>();
    assets.resourceItemHub->setAvatarHub(assets.avatarHub);
    assets.resourceItemHub->setFrameHub(assets.frameHub);
    assets.resourceItemHub->setDancerHub(assets.dancerHub);
    for (const char* icon : {"coin", "gem", "exp", "removeads", "premiumpass"})
        Package(assets.resourceItemHub->currencyIconFolder(), icon);
    assets.resourceItemHub->setBackgroundByRarity(
        {Picture("bg_common"), Picture("bg_rare"), Picture("bg_epic"), Picture("bg_legendary")});
    assets.resourceItemHub->setDefaultBackground(Picture("bg_default"));
    assets.popupTransition = std::make_shared<PopupZoomTransition>();
    assets.gameFlowController = std::make_shared<MatchFlow::GameFlowController>();
    assets.gameFlowController->_dancerHub = assets.dancerHub;
    return assets;
}

}  // namespace Screens
