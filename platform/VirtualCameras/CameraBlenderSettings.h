#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/VirtualCameras/CameraBlendDefinition.h"

namespace engine {

// A custom blend table: the blend to use between two cameras, named by their objects, where either side
// may be any camera.
class CameraBlenderSettings final : public Asset {
public:
    static constexpr std::string_view kAnyCamera = "**ANY CAMERA**";

    struct CustomBlend {
        std::string From;
        std::string To;
        CameraBlendDefinition Blend;
    };

    explicit CameraBlenderSettings(std::string name = "CameraBlenderSettings") : Asset(std::move(name)) {}

    std::vector<CustomBlend> CustomBlends;

    // The most specific entry: from and to both named, then any camera to `to`, then `from` to any camera;
    // the fallback when none matches.
    CameraBlendDefinition FindBlend(std::string_view from, std::string_view to,
                                    const CameraBlendDefinition& fallback) const;
};

}  // namespace engine
