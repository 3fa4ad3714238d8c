/*
 * Fetches a song's cover and lifts the mip-map limit from its texture before passing the sprite
 * on.
 */
#include "match_flow/Gameplay/SongCover.h"

#include "platform/Rendering/Texture2D.h"
#include "profile/AssetHubs/LivePictureLoader.h"

namespace MatchFlow {

bool SongCover::Load(const LiveContent::Song& song, Callback onLoaded) {
    if (!song.CoverImage) return false;
    LivePictureLoader::LoadSprite(*song.CoverImage,
                                  [onLoaded = std::move(onLoaded)](std::shared_ptr<engine::Sprite> sprite) {
                                      // Runs before the callback, so the receiver gets a sprite
                                      // already marked; a null sprite is skipped here and still
                                      // reaches the callback.
                                      KeepFullResolution(sprite);
                                      if (onLoaded) onLoaded(std::move(sprite));
                                  });
    return true;
}

void SongCover::KeepFullResolution(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture() || !sprite->texture()->isReadable()) return;
    sprite->texture()->setIgnoreMipmapLimit(true);
}

}  // namespace MatchFlow
