#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Async/Task.h"
#include "platform/Audio/AudioClip.h"
#include "toolkit/com.toolkit.depotra2/AudioType.h"

namespace MatchFlow {

// The game's one way to fetch a song's media by link: the song audio, its two ending clips, the chart and
// the preview clips. Each call configures one request of the toolkit's remote loader, which caches on disk
// and in memory, checks freshness and falls back to the cached copy offline; errors the loader raises pass
// on to the caller unchanged.
class GameDownloadHelper final {
public:
    static constexpr int32_t Timeout = 60;

    // A clip decoded as Ogg Vorbis when the link ends with ".ogg" (exactly so), else as MPEG. Null at once,
    // without a request, for an empty link; null when every source fails or the bytes do not decode.
    // timeoutSeconds is the loader's request time-out.
    static engine::Task<std::shared_ptr<engine::AudioClip>> DownloadAudioClip(
        std::string audioLink, bool embedded, int32_t timeoutSeconds = Timeout);
    // The text behind the link, with the same rules; null on failure.
    static engine::Task<std::shared_ptr<std::string>> DownloadJson(std::string jsonLink, bool embedded,
                                                                   int32_t timeoutSeconds = Timeout);

    static Toolkit::Depotra2::AudioType AudioTypeOf(std::string_view link);
};

}  // namespace MatchFlow
