/*
 * Finds a dancer's model, full picture or icon, keeping results in maps so that repeated requests
 * skip the search or download. Both picture kinds run through LoadPicture, which differs between
 * them only in the live reference and the cache it is given. Models are cached by resource id,
 * pictures by the dancer's own id.
 */
#include "profile/AssetHubs/DancerHub.h"

#include "profile/AssetHubs/LivePictureLoader.h"

using Keltonar::Vantrel::TemplateAsset;

std::shared_ptr<TemplateAsset> DancerHub::LoadModel(const LiveContent::Dancer& dancer) {
    if (const auto cached = _modelCache.find(dancer.ResourceId); cached != _modelCache.end())
        return cached->second;
    if (auto model = _modelFolder.Find<TemplateAsset>(dancer.ResourceId)) {
        _modelCache.emplace(dancer.ResourceId, model);
        return model;
    }
    return _modelFolder.Get<TemplateAsset>(0);
}

void DancerHub::LoadImage(const Dancer& dancer, Callback onLoaded) {
    // The null check comes before the field is read, so LoadPicture receives a null dancer with an
    // empty reference. The temporary optional lives until that call returns, and the download
    // copies the id out of it before then.
    LoadPicture(dancer, dancer ? dancer->FullImage : std::nullopt, _imageCache, std::move(onLoaded));
}

void DancerHub::LoadIcon(const Dancer& dancer, Callback onLoaded) {
    LoadPicture(dancer, dancer ? dancer->IconImage : std::nullopt, _iconCache, std::move(onLoaded));
}

bool DancerHub::HasModel(const Dancer& dancer) const {
    return dancer && _modelFolder.Has(dancer->ResourceId);
}

void DancerHub::ClearCaches() {
    _modelCache.clear();
    // Emptied in place, not replaced: a download still under way holds this same map and adds its
    // picture on arrival, even after the clearing.
    _imageCache->clear();
}

void DancerHub::LoadPicture(const Dancer& dancer,
                            const std::optional<LiveContent::AssetReference>& livePicture,
                            const std::shared_ptr<PictureCache>& cache, Callback onLoaded) {
    if (!dancer) {
        if (onLoaded) onLoaded(_imageFolder.Get<engine::Sprite>(0));
        return;
    }
    // Copied because the download callback can run after the caller's dancer is released.
    const std::string id = dancer->Id;
    // The test is for the entry, not its value, so a cached null is also an answer.
    if (const auto cached = cache->find(id); cached != cache->end()) {
        if (onLoaded) onLoaded(cached->second);
        return;
    }
    if (livePicture) {
        // When two loads of one dancer overlap, the later arrival is the one kept.
        LivePictureLoader::LoadSprite(*livePicture, [cache, id, onLoaded = std::move(onLoaded)](
                                                        std::shared_ptr<engine::Sprite> picture) {
            // A null download is not cached, so the next request for this dancer downloads again.
            if (picture) (*cache)[id] = picture;
            if (onLoaded) onLoaded(std::move(picture));
        });
        return;
    }
    // Icons without a live picture come from this folder too, so they show the same packaged
    // picture as the full image.
    auto picture = _imageFolder.Find<engine::Sprite>(dancer->ResourceId);
    (*cache)[id] = picture;
    if (onLoaded) onLoaded(std::move(picture));
}
