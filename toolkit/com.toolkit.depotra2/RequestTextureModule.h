#pragma once

#include <cstddef>
#include <span>

#include "platform/Rendering/Texture2D.h"
#include "toolkit/com.toolkit.depotra2/IRequestModuleT.h"

namespace Toolkit::Depotra2 {

class RequestTextureModule final : public IRequestModuleT<engine::Texture2D> {
public:
    // Throws std::runtime_error when the body is no image.
    std::shared_ptr<engine::Texture2D> GetData(const engine::WebRequest& request) const override;
    std::string Name() const override { return "RequestTextureModule"; }
    std::shared_ptr<engine::WebRequest> GetWebRequest(std::string url) const override;

    // Decodes an image (png, jpeg, bmp, gif, ...) to learn its size; throws std::runtime_error when the bytes
    // are no image.
    static std::shared_ptr<engine::Texture2D> DecodeTexture(std::span<const std::byte> bytes);
};

}  // namespace Toolkit::Depotra2
