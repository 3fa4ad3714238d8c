/*
 * Checks that a response body is a complete image and makes a texture of the same size. It also
 * compiles the stb_image implementation, which may be defined in only one source file of a
 * program.
 */
#include "toolkit/com.toolkit.depotra2/RequestTextureModule.h"

#include <climits>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace Toolkit::Depotra2 {

std::shared_ptr<engine::Texture2D> RequestTextureModule::GetData(const engine::WebRequest& request) const {
    return DecodeTexture(request.data());
}

std::shared_ptr<engine::WebRequest> RequestTextureModule::GetWebRequest(std::string url) const {
    return engine::WebRequest::Get(std::move(url));
}

std::shared_ptr<engine::Texture2D> RequestTextureModule::DecodeTexture(std::span<const std::byte> bytes) {
    // stb_image takes the length as an int, so a larger size would overflow in the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX))
        throw std::runtime_error("The response holds no image");
    int width = 0;
    int height = 0;
    int channels = 0;
    // Decoding the pixels, not only the header, so a cut-off image is refused.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 0);
    if (!pixels)
        throw std::runtime_error(std::string("The response holds no image: ") + stbi_failure_reason());
    // The pixels served only as a check: the texture receives just width and height.
    stbi_image_free(pixels);
    return std::make_shared<engine::Texture2D>(width, height);
}

}  // namespace Toolkit::Depotra2
