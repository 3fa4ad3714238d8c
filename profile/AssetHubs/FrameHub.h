#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Rendering/Sprite.h"
#include "profile/AssetHubs/HubBase.h"
#include "view_framework/Folder/AssetFolder.h"

// Frame pictures: the live frame's own picture when it has one, else the packaged one of that name.
class FrameHub final : public HubBase {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // The packaged frame pictures (a setting of the asset).
    Keltonar::Vantrel::AssetFolder& frameFolder() { return _frameFolder; }

    int32_t Count() const { return _frameFolder.count(); }
    // "frame_<n>" with n clamped to 1 to Count.
    std::shared_ptr<engine::Sprite> LoadFrame(int32_t frameId);
    std::shared_ptr<engine::Sprite> LoadRandom();
    // The live picture arrives later; a packaged one is handed over at once. An id with neither is logged
    // and gets the folder's first picture.
    void LoadFrame(const std::string& frameId, Callback onLoaded);

private:
    Keltonar::Vantrel::AssetFolder _frameFolder;
};
