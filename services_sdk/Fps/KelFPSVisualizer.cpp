/*
 * Turns frame times into a text, a fading flash and a bar-graph mesh. Awake has to come first,
 * because it creates the graph that Update feeds. Each Update passes the unscaled frame time to
 * the enabled parts and marks the mesh stale. The mesh is built lazily: reading either the
 * vertices or the triangles rebuilds both lists together if the mark is set, so the two always
 * belong to the same build.
 */
#include "services_sdk/Fps/KelFPSVisualizer.h"

#include <algorithm>
#include <cmath>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"
#include "platform/UI/RectTransform.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Fps/KelFPS.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

void AddQuad(std::vector<KelFPSVisualizer::Vertex>& vertices, std::vector<int32_t>& triangles, float x0,
             float y0, float x1, float y1, const engine::Color& color) {
    // Indices count from the vertices already present, so a quad can be appended to a mesh in
    // progress. The two triangles share the diagonal from the first corner to the third.
    const auto first = static_cast<int32_t>(vertices.size());
    vertices.push_back({{x0, y0}, color});
    vertices.push_back({{x0, y1}, color});
    vertices.push_back({{x1, y1}, color});
    vertices.push_back({{x1, y0}, color});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

void KelFPSVisualizer::FlashOnDrop::Update(float deltaTime) {
    // Linear fade clamped at zero: with alpha 0.5 and speed 10, a frame of 0.02 s leaves 0.3, and
    // the flash is gone after 0.05 s.
    alpha = std::max(0.0f, alpha - flashingSpeed * deltaTime);
    if (image) image->setColor(WithAlpha(color, alpha));
}

void KelFPSVisualizer::FlashOnDrop::Flash() {
    alpha = color.a;
    if (image) image->setColor(color);
}

void KelFPSVisualizer::FPSTextUpdate::Update(float fps) {
    // The countdown starts at zero, so the first call writes at once and the next 60 only count.
    // The text shows the rate of that single frame, not an average.
    if (_countdown > 0) {
        --_countdown;
        return;
    }
    _countdown = 60;
    if (text) text->setText(TextOf(fps));
}

const std::string& KelFPSVisualizer::FPSTextUpdate::TextOf(float fps) {
    // The key is the rate in whole tenths: 59.94 becomes 599 and reads 59.9. A rate that is not
    // finite takes key 0, since casting it to an integer would be undefined.
    const double tenths = std::nearbyint(static_cast<double>(fps) * 10.0);
    const auto key = std::isfinite(tenths) ? static_cast<int64_t>(tenths) : 0;
    auto found = _cache.find(key);
    if (found == _cache.end())
        found = _cache.emplace(key, engine::Format::String("{0:F1}", static_cast<double>(key) / 10.0)).first;
    return found->second;
}

void KelFPSVisualizer::FPSGraph::UpdateGroupFrame() {
    // vCount keeps growing past the ring's size; the remainder picks the slot, so the 65th rate
    // overwrites slot 0.
    ring[static_cast<size_t>(vCount % RESOLUTION)] = lastFPS;
    ++vCount;
}

float KelFPSVisualizer::FPSGraph::HeightOf(float fps) const {
    // With the default boundaries 37.5 gives 22.5 / 45 = 0.5. The two early returns also keep
    // equal boundaries from reaching the division.
    if (fps <= lowerFPSBoundary) return 0;
    if (fps >= upperFPSBoundary) return 1;
    return (fps - lowerFPSBoundary) / (upperFPSBoundary - lowerFPSBoundary);
}

engine::Color KelFPSVisualizer::FPSGraph::ColorOf(float fps) const {
    // Limits are inclusive and tested in ascending order: by default 30 takes the first colour, 45
    // the second, 50 the third and 60 the last. The list must hold at least four colours.
    if (fps <= badFPS) return colors[0];
    if (fps <= acceptableFPS) return colors[1];
    if (fps <= goodFPS) return colors[2];
    return colors[3];
}

void KelFPSVisualizer::FPSGraph::BuildMesh(float width, float height, std::vector<Vertex>& vertices,
                                           std::vector<int32_t>& triangles) const {
    vertices.clear();
    triangles.clear();
    // 64 columns have 63 gaps between them, so the last column lands exactly on the right edge.
    const float barWidth = width / static_cast<float>(RESOLUTION - 1);
    const bool full = vCount >= RESOLUTION;
    const int32_t bars = full ? RESOLUTION : vCount;
    // A partly filled ring is drawn against the right edge: 10 rates start at column 54 and end at
    // 63. Once full, the oldest rate sits in the slot to be written next, so a vCount of 70 starts
    // reading at slot 6.
    const float startX = full ? 0.0f : barWidth * static_cast<float>(RESOLUTION - vCount);
    const int32_t oldest = full ? vCount % RESOLUTION : 0;
    for (int32_t i = 0; i < bars; ++i) {
        const float fps = ring[static_cast<size_t>((oldest + i) % RESOLUTION)];
        const engine::Color color = ColorOf(fps);
        const float x = startX + barWidth * static_cast<float>(i);
        // The foot of a column is transparent and its top has the full colour, so the fill fades
        // downwards. The first column has no predecessor to join, hence no triangles.
        vertices.push_back({{x, 0.0f}, WithAlpha(color, 0.0f)});
        vertices.push_back({{x, HeightOf(fps) * height}, color});
        if (i == 0) continue;
        const auto top = static_cast<int32_t>(vertices.size()) - 1;
        // The previous pair is (top - 3, top - 2), this one (top - 1, top).
        triangles.insert(triangles.end(), {top - 3, top - 2, top, top - 3, top, top - 1});
    }
    constexpr float kLineThickness = 2;
    const std::pair<float, const engine::Color*> lines[] = {
        {goodFPS, &colors[2]}, {acceptableFPS, &colors[1]}, {badFPS, &colors[0]}};
    for (const auto& [fps, color] : lines) {
        const float y = HeightOf(fps) * height;
        AddQuad(vertices, triangles, 0, y - kLineThickness / 2, width, y + kLineThickness / 2, *color);
    }
}

void KelFPSVisualizer::OnFrameDrop() {
    flashOnDropFrame.Flash();
}

const std::vector<KelFPSVisualizer::Vertex>& KelFPSVisualizer::vertices() {
    RebuildIfDirty();
    return _vertices;
}

const std::vector<int32_t>& KelFPSVisualizer::triangles() {
    RebuildIfDirty();
    return _triangles;
}

void KelFPSVisualizer::Awake() {
    if (flashOnDropFrame.image) flashOnDropFrame.image->setEnabled(flashOnDropFrame.enabled);
    if (textUpdate.text) {
        if (auto* parent = textUpdate.text->transform()->parent())
            parent->gameObject()->SetActive(textUpdate.enabled);
    }
    const auto config = KelQTX::Config();
    // Without a configuration the defaults apply, so a graph exists after Awake either way.
    graph = std::make_unique<FPSGraph>(config ? config->fpsConfig : FPSConfig{});
    const auto target = static_cast<int32_t>(engine::Screen::currentResolution().refreshRate);
    engine::Application::setTargetFrameRate(target);
    QTXDebug::Log(engine::Format::String("Target FrameRate: {0}", target));
}

void KelFPSVisualizer::Start() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const auto safe = engine::Screen::safeArea();
    if (safe.width <= 0 || safe.height <= 0) return;
    const auto size = rect->rect();
    // Scales the safe area's offset to the rect's units: an x of 40 in a safe width of 2000 moves
    // a rect 1000 wide by 20.
    rect->setAnchoredPosition({safe.x / safe.width * size.width, -safe.y / safe.height * size.height});
}

void KelFPSVisualizer::Update() {
    if (!engine::Application::isPlaying()) return;
    const float deltaTime = engine::Time::unscaledDeltaTime();
    if (flashOnDropFrame.enabled) flashOnDropFrame.Update(deltaTime);
    if (textUpdate.enabled && deltaTime > 0) textUpdate.Update(1.0f / deltaTime);
    if (graph && graph->enabled) {
        graph->UpdateFrame(std::max(deltaTime, KelFPS::kMinFrameTime));
        _meshDirty = true;
    }
}

void KelFPSVisualizer::RebuildIfDirty() {
    // Without a graph the mark stays set, so the first read after Awake still builds the mesh.
    if (!_meshDirty || !graph) return;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const auto size = rect ? rect->rect() : engine::Rect{};
    graph->BuildMesh(size.width, size.height, _vertices, _triangles);
    _meshDirty = false;
}

}  // namespace QTX
