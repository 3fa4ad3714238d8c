/*
 * Starts the download of an offer's icon and passes the sprite on to the target image through the
 * caller's request.
 */
#include "screens/UI/Common/OfferIcon.h"

#include "platform/Rendering/Texture2D.h"
#include "profile/AssetHubs/LivePictureLoader.h"

namespace Screens {

void OfferIcon::Load(const std::optional<LiveContent::AssetReference>& icon, SpriteRequest& request,
                     engine::ui::Image* target) {
    if (!icon) return;
    LivePictureLoader::LoadSprite(*icon,
                                  [show = request.For(target)](std::shared_ptr<engine::Sprite> sprite) {
                                      // A missing sprite or texture skips the mipmap step but
                                      // still reaches show, so the request gets an answer either
                                      // way.
                                      if (sprite && sprite->texture() && sprite->texture()->isReadable())
                                          sprite->texture()->setIgnoreMipmapLimit(true);
                                      show(std::move(sprite));
                                  });
}

}  // namespace Screens
