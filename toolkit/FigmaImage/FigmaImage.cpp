/*
 * Draws a shape as one quad plus a material of its own: the vertices carry position, tint, sprite
 * coordinates and shape size, the material carries colours, stroke, gradient and keywords. Setters
 * store a value and set dirty flags, and a few also write straight to the material. OnEnable puts
 * the image in a shared list and makes sure one late frame step exists; that step, RebuildAll,
 * marks resized images and calls Rebuild on each. Rebuild runs OnPopulateMesh and UpdateMaterial
 * according to the flags. OnDisable takes the image off the list, so its pending changes wait
 * until it is enabled again or rebuilt directly.
 */
#include "toolkit/FigmaImage/FigmaImage.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"
#include "toolkit/FigmaImage/MaterialArrays.h"

namespace Toolkit::Vectrix {

namespace {
constexpr const char* RebuildStepMarker = "Toolkit.FigmaImageRebuild";

// The images that rebuild with the frame: enabled ones, in enabling order.
std::vector<FigmaImage*>& EnabledImages() {
    // Holds plain pointers and owns nothing, so an image has to leave through OnDisable before it
    // is destroyed.
    static std::vector<FigmaImage*> images;
    return images;
}

// Corner values of the quad's shape data, in vertex order.
constexpr std::array<engine::Vector2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// Same vertex order as kCorners, so CornersOf(0, 1, 0, 1) equals it; the positions in
// OnPopulateMesh must keep that order too.
std::array<engine::Vector2, 4> CornersOf(float u0, float u1, float v0, float v1) {
    return {{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}};
}
}  // namespace

void FigmaImage::Changed(bool geometry) {
    SetMaterialDirty();
    if (geometry) SetVerticesDirty();
}

// The shape counts as geometry because OnPopulateMesh alters the size it sends for a circular
// ellipse.
void FigmaImage::SetShape(ShapeType shape) {
    m_Shape = shape;
    Changed(true);
}

void FigmaImage::SetStrokeColor(const engine::Color& color) {
    m_StrokeColor = color;
    Changed(false);
    material()->SetColor(StrokeColorProperty, color);
}

void FigmaImage::SetFillColor(const engine::Color& color) {
    m_FillColor = color;
    Changed(false);
    material()->SetColor(FillColorProperty, color);
}

// The width reaches the material at once, but the STROKE keyword follows in UpdateMaterial: going
// from 0 to 2 switches it on at the next rebuild.
void FigmaImage::SetStrokeWidth(float width) {
    m_StrokeWidth = width;
    Changed(false);
    material()->SetFloat(StrokeWidthProperty, width);
}

void FigmaImage::SetCornerRadius(const engine::Vector4& radii) {
    m_CornerRadius = radii;
    Changed(false);
    // Vectors share the colour store of the material.
    material()->SetColor(CornerRadiusProperty, radii);
}

void FigmaImage::SetStrokePosition(StrokePositionType position) {
    m_StrokePosition = position;
    Changed(false);
}

void FigmaImage::SetFill(FillStyle fill) {
    m_Fill = fill;
    Changed(false);
}

// Affects both halves: the mode picks the texture coordinates in SpriteUVs and the CLAMP_TEXTURE
// keyword in UpdateMaterial.
void FigmaImage::SetScaleMode(ImageScaleMode mode) {
    m_ImageScaleMode = mode;
    Changed(true);
}

void FigmaImage::SetEllipseInnerRadius(float radius) {
    m_EllipseInnerRadius = radius;
    Changed(false);
}

void FigmaImage::SetEllipseArcAngleRange(const engine::Vector2& range) {
    m_EllipseArcAngleRange = range;
    Changed(false);
}

void FigmaImage::SetImageTransform(std::vector<engine::Vector3> rows) {
    m_ImageTransform = std::move(rows);
    Changed(true);
}

void FigmaImage::SetImageScaleFactor(float factor) {
    m_ImageScaleFactor = factor;
    Changed(true);
}

void FigmaImage::SetFillGradient(Gradient gradient) {
    m_FillGradient = std::move(gradient);
    Changed(false);
}

void FigmaImage::SetGradientHandlePositions(std::vector<engine::Vector2> handles) {
    m_GradientHandlePositions = std::move(handles);
    Changed(false);
}

void FigmaImage::setSprite(std::shared_ptr<engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    Changed(true);
}

void FigmaImage::setColor(const engine::Color& color) {
    Graphic::setColor(color);
    SetVerticesDirty();
}

// Setters may call this before the image is ever enabled, so the material is created on demand
// here rather than in Awake.
const std::shared_ptr<engine::Material>& FigmaImage::material() {
    if (!m_DynamicMaterial) m_DynamicMaterial = std::make_shared<engine::Material>(FIGMA_SHADER_NAME, name());
    return m_DynamicMaterial;
}

std::vector<float> FigmaImage::GetFloatArray(std::span<const engine::Vector2> points) {
    std::vector<float> values;
    values.reserve(points.size() * 2);
    for (const engine::Vector2& point : points) {
        values.push_back(point.x);
        values.push_back(point.y);
    }
    return values;
}

void FigmaImage::Awake() {
    // A canvas element is laid out by its rectangle.
    if (!GetComponent<engine::RectTransform>()) gameObject()->AddComponent<engine::RectTransform>();
}

// Both flags are set so that the next rebuild step refreshes everything, even if no property
// changed while the image was disabled.
void FigmaImage::OnEnable() {
    EnsureCanvasChannel();
    SetVerticesDirty();
    SetMaterialDirty();
    EnabledImages().push_back(this);
    InstallRebuildStep();
}

void FigmaImage::OnDisable() {
    std::erase(EnabledImages(), this);
}

// Shape data travels in uv1, which needs this channel. The OR keeps channels already requested on
// the canvas. Without a canvas nothing happens; Rebuild tries again with each new quad, which
// covers an image parented later.
void FigmaImage::EnsureCanvasChannel() {
    auto* canvas = GetComponentInParent<engine::ui::Canvas>(true);
    if (!canvas) return;
    canvas->setAdditionalShaderChannels(canvas->additionalShaderChannels() |
                                        engine::ui::AdditionalCanvasShaderChannels::TexCoord1);
}

engine::Rect FigmaImage::PixelAdjustedRect() const {
    const auto* rectTransform = GetComponent<engine::RectTransform>();
    return rectTransform ? rectTransform->rect() : engine::Rect();
}

// Each flag is cleared before its work starts, so a mark set by an override during the build
// survives for the next rebuild.
void FigmaImage::Rebuild() {
    if (_verticesDirty) {
        _verticesDirty = false;
        EnsureCanvasChannel();
        OnPopulateMesh(_vertexHelper);
        _vertexHelper.FillMesh(_mesh);
        // RebuildAll compares against this rectangle to notice a resize.
        _builtRect = PixelAdjustedRect();
    }
    if (_materialDirty) {
        _materialDirty = false;
        UpdateMaterial();
    }
}

// Without a sprite the plain unit corners are used. For a 200 x 100 sprite in a 100 x 100
// rectangle, aspect is 2 and rectAspect 1, giving uSpan 0.25 and vSpan 1. Fill then takes u from
// 0.25 to 0.75, the middle half of the sprite; Fit takes v from -0.5 to 1.5, so the sprite covers
// the middle half of the height.
std::array<engine::Vector2, 4> FigmaImage::SpriteUVs(const engine::Rect& rect) const {
    if (!_sprite) return kCorners;
    const float spriteWidth = _sprite->rect().width;
    const float spriteHeight = _sprite->rect().height;
    const float aspect = spriteWidth / spriteHeight;
    const float rectAspect = rect.width / rect.height;
    const float uSpan = 0.5f * rectAspect / aspect;
    const float vSpan = 0.5f * aspect / rectAspect;
    switch (m_ImageScaleMode) {
        case ImageScaleMode::Fill:
            // Crops the sprite along its longer side.
            return aspect < rectAspect ? CornersOf(0, 1, 0.5f - vSpan, 0.5f + vSpan)
                                       : CornersOf(0.5f - uSpan, 0.5f + uSpan, 0, 1);
        case ImageScaleMode::Fit:
            // Shows all of it; the shader leaves the margins empty.
            return aspect < rectAspect ? CornersOf(0.5f - uSpan, 0.5f + uSpan, 0, 1)
                                       : CornersOf(0, 1, 0.5f - vSpan, 0.5f + vSpan);
        case ImageScaleMode::Stretch: {
            // Missing rows read as the identity's, so a transform without rows shows the sprite as is.
            const engine::Vector3 first =
                m_ImageTransform.size() > 0 ? m_ImageTransform[0] : engine::Vector3(1, 0, 0);
            const engine::Vector3 second =
                m_ImageTransform.size() > 1 ? m_ImageTransform[1] : engine::Vector3(0, 1, 0);
            // The transform measures v from the top while texture v starts at the bottom, hence
            // the 1 minus. Rows (0.5, 0, 0.25) and (0, 0.5, 0.1) give u 0.25 to 0.75 and v 0.4 to
            // 0.9.
            return CornersOf(first.z, first.z + first.x, 1 - second.z - second.y, 1 - second.z);
        }
        case ImageScaleMode::Tile:
            // Tiling starts at the top-left corner, where u is 0 and v is 1. A 100 x 50 sprite at
            // factor 1 in a 300 x 100 rectangle gives u 0 to 3 and v -1 to 1: three columns, two
            // rows.
            return CornersOf(0, rect.width / (spriteWidth * m_ImageScaleFactor),
                             1 - rect.height / (spriteHeight * m_ImageScaleFactor), 1);
    }
    // Reached only by a value outside the four modes, such as one cast from an integer.
    return kCorners;
}

void FigmaImage::OnPopulateMesh(VertexHelper& vertices) {
    const engine::Rect rect = PixelAdjustedRect();
    const float width = rect.width;
    const float height = rect.height;
    // The shader cannot take an exact circle; the nudge stays out of the vertex positions.
    const float shapeWidth =
        m_Shape == ShapeType::Ellipse && std::abs(width - height) < 0.001f ? width + 0.001f : width;
    const std::array<engine::Vector2, 4> uvs = SpriteUVs(rect);
    const std::array<engine::Vector3, 4> positions{{{rect.x, rect.y, 0},
                                                    {rect.x, rect.y + height, 0},
                                                    {rect.x + width, rect.y + height, 0},
                                                    {rect.x + width, rect.y, 0}}};
    const auto color32 = VertexHelper::ToColor32(color());

    // AddVert and AddTriangle append, so without this the previous quad would stay in the buffer.
    vertices.Clear();
    for (std::size_t i = 0; i < 4; ++i) {
        UIVertex vertex;
        vertex.position = positions[i];
        vertex.color = color32;
        vertex.uv0 = {uvs[i].x, uvs[i].y, 0, 0};
        // The unit corner locates a pixel within the shape and z, w give the size; a 100 x 100
        // ellipse sends 100.001 x 100.
        vertex.uv1 = {kCorners[i].x, kCorners[i].y, shapeWidth, height};
        vertices.AddVert(vertex);
    }
    // The two triangles share the diagonal from vertex 0 to 2 and wind the same way.
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
}

void FigmaImage::UpdateMaterial() {
    // No masks exist on this engine's canvas, so the base material is the one drawn.
    engine::Material& target = *material();
    target.SetColor(StrokeColorProperty, m_StrokeColor);
    target.SetFloat(StrokeWidthProperty, m_StrokeWidth);
    target.SetColor(FillColorProperty, m_FillColor);
    // Three values share one vector: arc start, arc end, inner radius.
    target.SetColor(ArcAngleRangeInnerRadiusProperty,
                    {m_EllipseArcAngleRange.x, m_EllipseArcAngleRange.y, m_EllipseInnerRadius, 0});
    // Stored radii (1, 2, 3, 4) are written here as (2, 3, 1, 4).
    target.SetColor(CornerRadiusProperty,
                    {m_CornerRadius.y, m_CornerRadius.z, m_CornerRadius.x, m_CornerRadius.w});

    // The material outlives each rebuild, so keywords must also be switched off; otherwise
    // changing a rectangle to a star would leave both shape keywords on.
    const auto set = [&target](const char* keyword, bool on) {
        if (on)
            target.EnableKeyword(keyword);
        else
            target.DisableKeyword(keyword);
    };
    set(StrokeKeyword, m_StrokeWidth > 0);
    set(LinearGradientKeyword, m_Fill == FillStyle::LinearGradient);
    set(RadialGradientKeyword, m_Fill == FillStyle::RadialGradient);
    set(ShapeRectangleKeyword, m_Shape == ShapeType::Rectangle);
    set(ShapeEllipseKeyword, m_Shape == ShapeType::Ellipse);
    set(ShapeStarKeyword, m_Shape == ShapeType::Star);
    set(ArcAngleRangeKeyword, m_EllipseArcAngleRange.y < FullTurn);
    set(ClampTextureKeyword, m_ImageScaleMode == ImageScaleMode::Fit);

    if (m_Fill == FillStyle::LinearGradient || m_Fill == FillStyle::RadialGradient)
        SetGradientProperties(target);
}

void FigmaImage::SetGradientProperties(engine::Material& target) const {
    const auto& keys = m_FillGradient.colorKeys();
    // The shader's arrays hold MAX_GRADIENT_STOPS entries; keys beyond them are dropped.
    const std::size_t count = std::min<std::size_t>(keys.size(), MAX_GRADIENT_STOPS);
    // Both arrays are written at full length, so with three keys entries 3 to 15 become zero and
    // overwrite stops left by a longer gradient.
    std::array<engine::Color, MAX_GRADIENT_STOPS> colors{};
    std::array<float, MAX_GRADIENT_STOPS> stops{};
    for (std::size_t i = 0; i < count; ++i) {
        colors[i] = keys[i].color;
        // Opacity comes from the curve at the key's time and replaces the alpha stored in the
        // key's colour.
        colors[i].a = m_FillGradient.alphaCurve().Evaluate(keys[i].time);
        stops[i] = keys[i].time;
    }
    MaterialArrays::SetColorArray(target, GradientColorsProperty, colors);
    MaterialArrays::SetFloatArray(target, GradientStopsProperty, stops);
    target.SetFloat(GradientNumStopsProperty, static_cast<float>(count));
    MaterialArrays::SetFloatArray(target, GradientHandlePositionsProperty,
                                  GetFloatArray(m_GradientHandlePositions));
}

// Runs on every enable; without the marker check each one would append another step and all images
// would be visited several times a frame.
void FigmaImage::InstallRebuildStep() {
    if (engine::PlayerLoop::HasStep(engine::LoopPhase::PostLateUpdate, RebuildStepMarker)) return;
    engine::PlayerLoop::AppendStep(engine::LoopPhase::PostLateUpdate, RebuildStepMarker,
                                   &FigmaImage::RebuildAll);
}

void FigmaImage::RebuildAll() {
    for (FigmaImage* image : EnabledImages()) {
        // A resized rectangle needs a new quad, as a layout change would ask for.
        if (image->PixelAdjustedRect() != image->_builtRect) image->SetVerticesDirty();
        image->Rebuild();
    }
}

}  // namespace Toolkit::Vectrix
