#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Rendering/Sprite.h"
#include "profile/AssetHubs/HubBase.h"
#include "view_framework/Folder/AssetFolder.h"

// Avatar pictures: the live avatar's own picture when it has one, else the packaged one of that name.
class AvatarHub final : public HubBase {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // The packaged avatar pictures (a setting of the asset).
    Keltonar::Vantrel::AssetFolder& avatarFolder() { return _avatarFolder; }

    int32_t Count() const { return _avatarFolder.count(); }
    // "avatar_<n>" for 1 to Count; any other number gives a random avatar.
    std::shared_ptr<engine::Sprite> LoadAvatar(int32_t avatarId);
    std::shared_ptr<engine::Sprite> LoadRandom();
    // The live picture arrives later; a packaged one is handed over at once. An id with neither is logged
    // and gets the folder's first picture.
    void LoadAvatar(const std::string& avatarId, Callback onLoaded);

private:
    Keltonar::Vantrel::AssetFolder _avatarFolder;
};
