#pragma once

#include <cstddef>
#include <span>

#include "platform/Audio/AudioClip.h"
#include "toolkit/com.toolkit.depotra2/AudioType.h"
#include "toolkit/com.toolkit.depotra2/IRequestModuleT.h"

namespace Toolkit::Depotra2 {

class RequestAudioClipModule final : public IRequestModuleT<engine::AudioClip> {
public:
    explicit RequestAudioClipModule(AudioType type) : audioType(type) {}

    // Null, after "FMOD Cant Parse Clip", when the body is not in the expected container, does not decode or
    // holds no sound.
    std::shared_ptr<engine::AudioClip> GetData(const engine::WebRequest& request) const override;
    std::string Name() const override { return "RequestAudioClipModule"; }
    std::shared_ptr<engine::WebRequest> GetWebRequest(std::string url) const override;

    void SetAudioType(AudioType type) { audioType = type; }

    // Whether bytes start like a file of the container type.
    static bool IsContainer(std::span<const std::byte> bytes, AudioType type);

    AudioType audioType = AudioType::MPEG;
};

}  // namespace Toolkit::Depotra2
