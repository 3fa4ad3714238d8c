/*
 * Builds a centred sprite from a response body by letting RequestTextureModule decode the texture.
 * The decoder's exception for a body that is no image passes through.
 */
#include "toolkit/com.toolkit.depotra2/RequestSpriteModule.h"

#include "toolkit/com.toolkit.depotra2/RequestTextureModule.h"

namespace Toolkit::Depotra2 {

std::shared_ptr<engine::Sprite> RequestSpriteModule::GetData(const engine::WebRequest& request) const {
    auto texture = RequestTextureModule::DecodeTexture(request.data());
    // Measured before texture is moved from below; a 256 by 128 image gives the rect (0, 0, 256,
    // 128).
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                            static_cast<float>(texture->height()));
    return engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

std::shared_ptr<engine::WebRequest> RequestSpriteModule::GetWebRequest(std::string url) const {
    return engine::WebRequest::Get(std::move(url));
}

}  // namespace Toolkit::Depotra2
