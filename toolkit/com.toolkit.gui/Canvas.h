#pragma once

#include <cstdint>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Camera.h"

namespace Toolkit::GUI {

// Vertex streams a canvas passes to its shaders beyond position, colour and the first texture coordinate.
enum class AdditionalCanvasShaderChannels : int32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

constexpr AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a,
                                                   AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool HasChannel(AdditionalCanvasShaderChannels set, AdditionalCanvasShaderChannels channel) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(channel)) == static_cast<int32_t>(channel);
}

// The root of a tree of canvas elements: how it is drawn (over the screen, through a camera or in the world),
// its place in the drawing order, and the vertex streams its elements may use. Kept as state: nothing draws.
class Canvas final : public engine::Behaviour {
public:
    enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    Canvas() = default;

    RenderMode renderMode() const { return _renderMode; }
    void setRenderMode(RenderMode mode) { _renderMode = mode; }
    engine::Camera* worldCamera() const { return _worldCamera.get(); }
    void setWorldCamera(engine::Camera* camera) { _worldCamera = camera; }
    int32_t sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int32_t order) { _sortingOrder = order; }
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return _channels; }
    void setAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) { _channels = channels; }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    engine::Ref<engine::Camera> _worldCamera;
    int32_t _sortingOrder = 0;
    AdditionalCanvasShaderChannels _channels = AdditionalCanvasShaderChannels::None;
};

}  // namespace Toolkit::GUI
