#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Rendering/Sprite.h"
#include "profile/AssetHubs/AvatarHub.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/AssetHubs/FrameHub.h"
#include "profile/AssetHubs/HubBase.h"
#include "profile/Config/ResourceType.h"
#include "profile/Resources/LocalResourceItem.h"
#include "view_framework/Folder/AssetFolder.h"

// Icons and tile backgrounds of reward and price items.
class ResourceItemHub final : public HubBase {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // Settings of the asset. The backgrounds are indexed by rarity minus 1 (Common, Rare, Epic, Legendary).
    void setDancerHub(std::shared_ptr<DancerHub> hub) { _dancerHub = std::move(hub); }
    void setAvatarHub(std::shared_ptr<AvatarHub> hub) { _avatarHub = std::move(hub); }
    void setFrameHub(std::shared_ptr<FrameHub> hub) { _frameHub = std::move(hub); }
    Keltonar::Vantrel::AssetFolder& currencyIconFolder() { return _currencyIconFolder; }
    void setBackgroundByRarity(std::vector<std::shared_ptr<engine::Sprite>> backgrounds) {
        _backgroundByRarity = std::move(backgrounds);
    }
    void setDefaultBackground(std::shared_ptr<engine::Sprite> background) {
        _defaultBackground = std::move(background);
    }

    // Currency and other folder icons are handed over at once (null when missing); avatars, frames and
    // dancers go through their hubs and may arrive later.
    void LoadIcon(LiveContent::ResourceType type, const std::string& id, Callback onLoaded);
    std::shared_ptr<engine::Sprite> GetBackgroundSprite(const LocalResourceItem& item) const;

private:
    // The background of a rarity slot; the default one (with an error) for a slot the asset lacks.
    std::shared_ptr<engine::Sprite> Background(size_t slot) const;
    void Icon(const std::string& name, const Callback& onLoaded);

    std::shared_ptr<DancerHub> _dancerHub;
    std::shared_ptr<AvatarHub> _avatarHub;
    std::shared_ptr<FrameHub> _frameHub;
    Keltonar::Vantrel::AssetFolder _currencyIconFolder;
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundByRarity;
    std::shared_ptr<engine::Sprite> _defaultBackground;
};
