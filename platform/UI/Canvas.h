#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Camera.h"

namespace engine::ui {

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

// True when every channel of `channel` is in `set`.
constexpr bool HasChannel(AdditionalCanvasShaderChannels set, AdditionalCanvasShaderChannels channel) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(channel)) == static_cast<int32_t>(channel);
}

// The root of a tree of canvas elements: how it is put on screen (over it, through a camera or in the
// world), its place in the drawing order, and the vertex streams its elements may use. Kept as state:
// nothing is drawn.
class Canvas final : public Behaviour {
public:
    enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    Canvas() = default;

    RenderMode renderMode() const { return _renderMode; }
    void setRenderMode(RenderMode mode) { _renderMode = mode; }
    // The camera a screen-space-camera canvas is drawn through, or the event camera of a world canvas.
    Camera* worldCamera() const { return _worldCamera.get(); }
    void setWorldCamera(Camera* camera) { _worldCamera = camera; }
    // Sorting layers are named; each name gets an id, "Default" 0, the others in the order they are first
    // used, the same for every canvas of the run (SortingLayer).
    const std::string& sortingLayerName() const;
    void setSortingLayerName(std::string_view name);
    int32_t sortingLayerID() const { return _sortingLayerID; }
    // An id no layer has puts the canvas on "Default".
    void setSortingLayerID(int32_t id);
    int32_t sortingOrder() const { return _sortingOrder; }
    // Sorting orders are 16-bit: a value outside that range is clamped into it.
    void setSortingOrder(int32_t order);
    // A nested canvas sorts by its own layer and order only with this set; otherwise it draws with its root.
    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool value) { _overrideSorting = value; }
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return _channels; }
    void setAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) { _channels = channels; }

    // The outermost canvas above this one (itself when no parent object has a canvas).
    Canvas* rootCanvas();
    bool isRootCanvas() const;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    int32_t _sortingLayerID = 0;
    int32_t _sortingOrder = 0;
    bool _overrideSorting = false;
    AdditionalCanvasShaderChannels _channels = AdditionalCanvasShaderChannels::None;
};

}  // namespace engine::ui
