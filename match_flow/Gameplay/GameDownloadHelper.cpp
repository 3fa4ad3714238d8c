/*
 * Builds one web request per call from the link, the cache setting and the time-out, and awaits it
 * as an audio clip or as text.
 */
#include "match_flow/Gameplay/GameDownloadHelper.h"

#include "toolkit/com.toolkit.depotra2/AWebRequestHandleExtension.h"

namespace MatchFlow {

using Toolkit::Depotra2::AudioType;
using Toolkit::Depotra2::AWebRequestHandleExtension;

engine::Task<std::shared_ptr<engine::AudioClip>> GameDownloadHelper::DownloadAudioClip(
    std::string audioLink, bool embedded, int32_t timeoutSeconds) {
    if (audioLink.empty()) co_return nullptr;
    // The type must be read before the next statement, which moves the link away.
    const AudioType type = AudioTypeOf(audioLink);
    const auto handle = AWebRequestHandleExtension::ToWebRequestHandle(std::move(audioLink))
                            ->SetAudioType(type)
                            ->SetLocalCache(true, embedded)
                            ->SetTimeout(timeoutSeconds);
    co_return co_await handle->LoadAsAudioClip();
}

engine::Task<std::shared_ptr<std::string>> GameDownloadHelper::DownloadJson(std::string jsonLink,
                                                                            bool embedded,
                                                                            int32_t timeoutSeconds) {
    if (jsonLink.empty()) co_return nullptr;
    const auto handle = AWebRequestHandleExtension::ToWebRequestHandle(std::move(jsonLink))
                            ->SetLocalCache(true, embedded)
                            ->SetTimeout(timeoutSeconds);
    co_return co_await handle->LoadAsText();
}

AudioType GameDownloadHelper::AudioTypeOf(std::string_view link) {
    // The test looks at the end of the whole link, so "song.ogg" gives OGGVORBIS, while "song.OGG"
    // and "song.ogg?v=2" give MPEG.
    return link.ends_with(".ogg") ? AudioType::OGGVORBIS : AudioType::MPEG;
}

}  // namespace MatchFlow
