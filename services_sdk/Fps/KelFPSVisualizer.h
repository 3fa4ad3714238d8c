#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "services_sdk/Fps/FrameRecorder.h"

namespace QTX {

// An on-screen frame-rate readout: the rate as text, a bar graph of the last 64 groups, and a red flash on
// drops (bind OnFrameDrop to the settings' onFrameDrop). The graph is kept as vertex and triangle lists.
class KelFPSVisualizer : public engine::ui::Graphic {
public:
    struct Vertex {
        engine::Vector2 position;
        engine::Color color;
    };

    // The flash over the screen on a drop, fading out.
    struct FlashOnDrop {
        bool enabled = true;
        engine::Ref<engine::ui::Image> image;
        engine::Color color{1.0f, 0.0f, 0.0f, 0.5f};
        // 1 to 10: alpha lost per second.
        float flashingSpeed = 10;
        float alpha = 0;

        void Update(float deltaTime);
        void Flash();
    };

    // The rate as text, refreshed every 61st frame.
    class FPSTextUpdate {
    public:
        bool enabled = true;
        engine::Ref<engine::ui::Text> text;

        void Update(float fps);
        // The rate rounded to tenths (halves to even) as "{0:F1}", one cached text per tenth.
        const std::string& TextOf(float fps);

    private:
        int32_t _countdown = 0;
        std::unordered_map<int64_t, std::string> _cache;
    };

    // A recorder that only keeps the last 64 group rates for drawing.
    class FPSGraph : public FrameRecorder {
    public:
        static constexpr int32_t RESOLUTION = 64;

        explicit FPSGraph(const FPSConfig& config) : FrameRecorder(config) {}

        void Clear() { vCount = 0; }
        // 0 at or below the lower boundary, 1 at or above the upper one, linear between.
        float HeightOf(float fps) const;
        engine::Color ColorOf(float fps) const;
        // The bars from the oldest stored rate to the newest, then the three level lines.
        void BuildMesh(float width, float height, std::vector<Vertex>& vertices,
                       std::vector<int32_t>& triangles) const;

        bool enabled = true;
        float lowerFPSBoundary = 15;
        float upperFPSBoundary = 60;
        float goodFPS = 55;
        float acceptableFPS = 45;
        float badFPS = 30;
        std::vector<engine::Color> colors{{1.0f, 0.0f, 0.0f, 1.0f},
                                          {1.0f, 0.65f, 0.0f, 1.0f},
                                          {1.0f, 0.92156863f, 0.015686275f, 1.0f},
                                          {0.0f, 1.0f, 0.0f, 1.0f}};
        std::vector<float> ring = std::vector<float>(RESOLUTION, 0.0f);
        int32_t vCount = 0;

    protected:
        // Only the ring: no history, extremes, average or drop detection.
        void UpdateGroupFrame() override;
    };

    FlashOnDrop flashOnDropFrame;
    FPSTextUpdate textUpdate;
    std::unique_ptr<FPSGraph> graph;

    void OnFrameDrop();
    // The graph's mesh, rebuilt when it was marked since the last read.
    const std::vector<Vertex>& vertices();
    const std::vector<int32_t>& triangles();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RebuildIfDirty();

    bool _meshDirty = true;
    std::vector<Vertex> _vertices;
    std::vector<int32_t> _triangles;
};

}  // namespace QTX
