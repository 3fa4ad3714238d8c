#pragma once

#include <memory>
#include <string>

#include "profile/AssetHubs/AnimationClipAsset.h"
#include "profile/AssetHubs/HubBase.h"
#include "view_framework/Folder/AssetFolder.h"

// The packaged dance clips, by name.
class AnimationHub final : public HubBase {
public:
    // The packaged clips (a setting of the asset).
    Keltonar::Vantrel::AssetFolder& animationFolder() { return _animationFolder; }

    // Null when the folder has no clip of that name.
    std::shared_ptr<AnimationClipAsset> LoadAnimation(const std::string& name) {
        return _animationFolder.Find<AnimationClipAsset>(name);
    }

private:
    Keltonar::Vantrel::AssetFolder _animationFolder;
};
