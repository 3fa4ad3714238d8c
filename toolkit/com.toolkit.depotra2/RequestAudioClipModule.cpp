/*
 * Turns a downloaded body into an audio clip, checking its leading bytes against the expected
 * container before decoding.
 */
#include "toolkit/com.toolkit.depotra2/RequestAudioClipModule.h"

#include <string_view>

#include "platform/Log/Debug.h"

namespace Toolkit::Depotra2 {
namespace {

// A body too short for the tag is a plain mismatch, so callers may probe offset 8 without checking
// the size.
bool HasAt(std::span<const std::byte> bytes, size_t offset, std::string_view tag) {
    if (bytes.size() < offset + tag.size()) return false;
    for (size_t i = 0; i < tag.size(); ++i) {
        if (bytes[offset + i] != static_cast<std::byte>(tag[i])) return false;
    }
    return true;
}

std::string ClipName(std::string_view url) {
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace

std::shared_ptr<engine::AudioClip> RequestAudioClipModule::GetData(const engine::WebRequest& request) const {
    const auto bytes = request.data();
    std::shared_ptr<engine::AudioClip> clip;
    // On a container mismatch the decoder is skipped and clip stays null, which leads into the
    // same error as a failed decode.
    if (IsContainer(bytes, audioType)) clip = engine::AudioClip::Decode(bytes, ClipName(request.url()));
    if (!clip || clip->length() <= 0.0f) {
        engine::Debug::LogError("FMOD Cant Parse Clip");
        return nullptr;
    }
    return clip;
}

std::shared_ptr<engine::WebRequest> RequestAudioClipModule::GetWebRequest(std::string url) const {
    return engine::WebRequest::Get(std::move(url));
}

bool RequestAudioClipModule::IsContainer(std::span<const std::byte> bytes, AudioType type) {
    switch (type) {
        case AudioType::UNKNOWN:
            return true;
        case AudioType::MPEG:
            // Either an ID3 tag or a bare frame, whose first 11 bits are all set: 0xFF, then for
            // example 0xFB, as 0xFB & 0xE0 is 0xE0.
            return HasAt(bytes, 0, "ID3") || (bytes.size() >= 2 && bytes[0] == std::byte{0xFF} &&
                                              (bytes[1] & std::byte{0xE0}) == std::byte{0xE0});
        case AudioType::OGGVORBIS:
            return HasAt(bytes, 0, "OggS");
        case AudioType::WAV:
            // Bytes 4 to 7 hold the chunk size and are not compared.
            return HasAt(bytes, 0, "RIFF") && HasAt(bytes, 8, "WAVE");
        case AudioType::AIFF:
            return HasAt(bytes, 0, "FORM") && (HasAt(bytes, 8, "AIFF") || HasAt(bytes, 8, "AIFC"));
    }
    return false;
}

}  // namespace Toolkit::Depotra2
