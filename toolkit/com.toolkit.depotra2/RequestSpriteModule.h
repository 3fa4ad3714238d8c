#pragma once

#include "platform/Rendering/Sprite.h"
#include "toolkit/com.toolkit.depotra2/IRequestModuleT.h"

namespace Toolkit::Depotra2 {

class RequestSpriteModule final : public IRequestModuleT<engine::Sprite> {
public:
    // A sprite over the whole downloaded texture, pivot in the middle, 100 pixels per unit. Throws
    // std::runtime_error when the body is no image.
    std::shared_ptr<engine::Sprite> GetData(const engine::WebRequest& request) const override;
    std::string Name() const override { return "RequestSpriteModule"; }
    std::shared_ptr<engine::WebRequest> GetWebRequest(std::string url) const override;
};

}  // namespace Toolkit::Depotra2
