#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Serialization/JsonTypes.h"

namespace LiveContent {

// The bundled live content names song media by links relative to the data folder, the media root, so that
// any host can serve them from wherever it runs its media server: it points them at that server before it
// loads the document.
class MediaLinks final {
public:
    // The song members that hold media links.
    static constexpr std::array<std::string_view, 6> SongLinkKeys = {
        "audioLink", "jsonLink", "previewStartLink", "previewLoopLink", "endingStartLink", "endingLoopLink"};

    // The link under the base address ("http://127.0.0.1:8080" and "Audio/demo.ogg" give
    // "http://127.0.0.1:8080/Audio/demo.ogg"); an empty link, and one that names its own scheme, stay.
    static std::string RebaseLink(std::string_view link, std::string_view baseUrl);
    // A copy of the live-content document whose song links are rebased; anything else is copied as it is.
    static engine::Json Rebase(const engine::Json& document, std::string_view baseUrl);
};

}  // namespace LiveContent
