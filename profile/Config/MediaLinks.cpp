/*
 * Puts a base address in front of relative song links, working on a copy of the document.
 */
#include "profile/Config/MediaLinks.h"

namespace LiveContent {

std::string MediaLinks::RebaseLink(std::string_view link, std::string_view baseUrl) {
    // The scheme mark counts anywhere in the link, not just at its start.
    if (link.empty() || link.find("://") != std::string_view::npos) return std::string(link);
    // Slashes are trimmed on both sides so that exactly one joins them: a base ending in "//" and
    // the link "/Audio/a.ogg" still meet at a single "/".
    while (!baseUrl.empty() && baseUrl.back() == '/')
        baseUrl.remove_suffix(1);
    while (!link.empty() && link.front() == '/')
        link.remove_prefix(1);
    return std::string(baseUrl) + "/" + std::string(link);
}

engine::Json MediaLinks::Rebase(const engine::Json& document, std::string_view baseUrl) {
    engine::Json rebased = document;
    // The tests run in this order because indexing a non-const object with a missing key would
    // insert a null member.
    if (!rebased.is_object() || !rebased.contains("Song") || !rebased["Song"].is_array()) return rebased;
    for (engine::Json& song : rebased["Song"]) {
        if (!song.is_object()) continue;
        for (const std::string_view key : SongLinkKeys) {
            const auto found = song.find(std::string(key));
            if (found != song.end() && found->is_string())
                *found = RebaseLink(found->get<std::string>(), baseUrl);
        }
    }
    return rebased;
}

}  // namespace LiveContent
