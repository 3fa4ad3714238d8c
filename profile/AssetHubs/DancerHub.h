#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Rendering/Sprite.h"
#include "profile/AssetHubs/HubBase.h"
#include "profile/Config/AssetReference.h"
#include "profile/Config/Dancer.h"
#include "view_framework/Folder/AssetFolder.h"
#include "view_framework/Folder/TemplateAsset.h"

// Dancer stage models, full-body pictures and icons, cached per dancer while the hub is loaded. A picture
// authored in live content is preferred; the packaged picture named by the dancer's resource id is the
// fallback.
class DancerHub final : public HubBase {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;
    using Dancer = std::shared_ptr<const LiveContent::Dancer>;

    // The packaged models and pictures (settings of the asset).
    Keltonar::Vantrel::AssetFolder& modelFolder() { return _modelFolder; }
    Keltonar::Vantrel::AssetFolder& imageFolder() { return _imageFolder; }

    // The model named by the dancer's resource id (cached), else the folder's first model (not cached);
    // null only when the folder is empty.
    std::shared_ptr<Keltonar::Vantrel::TemplateAsset> LoadModel(const LiveContent::Dancer& dancer);
    // The full-body picture, possibly on a later frame; a null dancer gets the image folder's first picture.
    void LoadImage(const Dancer& dancer, Callback onLoaded);
    // The icon, by the same steps with the icon asset and its own cache.
    void LoadIcon(const Dancer& dancer, Callback onLoaded);
    bool HasModel(const Dancer& dancer) const;
    // Empties the model and full-picture caches; the icon cache stays.
    void ClearCaches();

private:
    using PictureCache = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;

    void LoadPicture(const Dancer& dancer, const std::optional<LiveContent::AssetReference>& livePicture,
                     const std::shared_ptr<PictureCache>& cache, Callback onLoaded);

    Keltonar::Vantrel::AssetFolder _modelFolder;
    Keltonar::Vantrel::AssetFolder _imageFolder;
    std::unordered_map<std::string, std::shared_ptr<Keltonar::Vantrel::TemplateAsset>> _modelCache;
    // A packaged picture that is missing is cached as null, so it is not looked up again.
    // Shared with the downloads in flight, which may end after the hub is gone.
    std::shared_ptr<PictureCache> _imageCache = std::make_shared<PictureCache>();
    std::shared_ptr<PictureCache> _iconCache = std::make_shared<PictureCache>();
};
