#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Graphic.h"
#include "toolkit/FigmaImage/Gradient.h"
#include "toolkit/FigmaImage/VertexHelper.h"

namespace Toolkit::Vectrix {

// A design-tool shape in one quad: a rounded rectangle, an ellipse (ring or arc) or a star, with a solid or
// gradient fill, an optional stroke and an optional sprite. The shader evaluates the shape per pixel from the
// shape data in the second texture stream and the material's values; this component only feeds them.
//
// Changes mark the geometry or the material for rebuild; pending rebuilds run once per frame after the
// late updates (or at once through Rebuild).
class FigmaImage : public engine::ui::Graphic {
public:
    enum class ShapeType : int32_t { Rectangle = 0, Ellipse = 1, Star = 2 };
    enum class FillStyle : int32_t { Solid = 0, LinearGradient = 1, RadialGradient = 2 };
    enum class ImageScaleMode : int32_t { Fill = 0, Fit = 1, Stretch = 2, Tile = 3 };
    enum class StrokePositionType : int32_t { Inside = 0, Outside = 1, Center = 2 };

    static constexpr const char* FIGMA_SHADER_NAME = "Figma/FigmaImageShader";
    static constexpr int32_t MAX_GRADIENT_STOPS = 16;
    // 2π in single precision: an arc ending here is a whole turn.
    static constexpr float FullTurn = 6.2831855f;

    static constexpr const char* StrokeColorProperty = "_StrokeColor";
    static constexpr const char* FillColorProperty = "_FillColor";
    static constexpr const char* StrokeWidthProperty = "_StrokeWidth";
    static constexpr const char* CornerRadiusProperty = "_CornerRadius";
    static constexpr const char* GradientColorsProperty = "_GradientColors";
    static constexpr const char* GradientStopsProperty = "_GradientStops";
    static constexpr const char* GradientHandlePositionsProperty = "_GradientHandlePositions";
    static constexpr const char* GradientNumStopsProperty = "_GradientNumStops";
    static constexpr const char* ArcAngleRangeInnerRadiusProperty = "_ArcAngleRangeInnerRadius";

    static constexpr const char* StrokeKeyword = "STROKE";
    static constexpr const char* LinearGradientKeyword = "LINEAR_GRADIENT";
    static constexpr const char* RadialGradientKeyword = "RADIAL_GRADIENT";
    static constexpr const char* ShapeRectangleKeyword = "SHAPE_RECTANGLE";
    static constexpr const char* ShapeEllipseKeyword = "SHAPE_ELLIPSE";
    static constexpr const char* ShapeStarKeyword = "SHAPE_STAR";
    static constexpr const char* ArcAngleRangeKeyword = "ARC_ANGLE_RANGE";
    static constexpr const char* ClampTextureKeyword = "CLAMP_TEXTURE";

    FigmaImage() = default;

    ShapeType Shape() const { return m_Shape; }
    void SetShape(ShapeType shape);
    const engine::Color& StrokeColor() const { return m_StrokeColor; }
    void SetStrokeColor(const engine::Color& color);
    const engine::Color& FillColor() const { return m_FillColor; }
    void SetFillColor(const engine::Color& color);
    float StrokeWidth() const { return m_StrokeWidth; }
    void SetStrokeWidth(float width);
    // One radius per corner, (x, y, z, w) as stored; the shader receives them reordered.
    const engine::Vector4& CornerRadius() const { return m_CornerRadius; }
    void SetCornerRadius(const engine::Vector4& radii);
    StrokePositionType StrokePosition() const { return m_StrokePosition; }
    void SetStrokePosition(StrokePositionType position);
    FillStyle Fill() const { return m_Fill; }
    void SetFill(FillStyle fill);
    ImageScaleMode ScaleMode() const { return m_ImageScaleMode; }
    void SetScaleMode(ImageScaleMode mode);
    float EllipseInnerRadius() const { return m_EllipseInnerRadius; }
    void SetEllipseInnerRadius(float radius);
    const engine::Vector2& EllipseArcAngleRange() const { return m_EllipseArcAngleRange; }
    void SetEllipseArcAngleRange(const engine::Vector2& range);
    // Rows (a, b, c) and (d, e, f) of a 2 × 3 image transform, used by Stretch.
    const std::vector<engine::Vector3>& ImageTransform() const { return m_ImageTransform; }
    void SetImageTransform(std::vector<engine::Vector3> rows);
    float ImageScaleFactor() const { return m_ImageScaleFactor; }
    void SetImageScaleFactor(float factor);
    const Gradient& FillGradient() const { return m_FillGradient; }
    void SetFillGradient(Gradient gradient);
    const std::vector<engine::Vector2>& GradientHandlePositions() const { return m_GradientHandlePositions; }
    void SetGradientHandlePositions(std::vector<engine::Vector2> handles);

    const std::shared_ptr<engine::Sprite>& sprite() const { return _sprite; }
    void setSprite(std::shared_ptr<engine::Sprite> sprite);
    // The vertex colour; the quad carries it.
    void setColor(const engine::Color& color);

    // The component's own material, made from the shape shader on first use.
    const std::shared_ptr<engine::Material>& material();

    void SetVerticesDirty() { _verticesDirty = true; }
    void SetMaterialDirty() { _materialDirty = true; }
    bool verticesDirty() const { return _verticesDirty; }
    bool materialDirty() const { return _materialDirty; }
    // Runs the pending geometry and material rebuilds.
    void Rebuild();

    // The quad as last built, and the mesh it was written to.
    const VertexHelper& vertexData() const { return _vertexHelper; }
    const engine::Mesh& mesh() const { return _mesh; }

    // Points flattened as x0, y0, x1, y1, ...
    static std::vector<float> GetFloatArray(std::span<const engine::Vector2> points);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPopulateMesh(VertexHelper& vertices);
    virtual void UpdateMaterial();

private:
    // The corners' texture coordinates, bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vector2, 4> SpriteUVs(const engine::Rect& rect) const;
    void EnsureCanvasChannel();
    void SetGradientProperties(engine::Material& material) const;
    engine::Rect PixelAdjustedRect() const;
    // Property setters: store, then mark the material (and the geometry, when it depends on the value).
    void Changed(bool geometry);

    static void InstallRebuildStep();
    static void RebuildAll();

    ShapeType m_Shape = ShapeType::Rectangle;
    engine::Color m_StrokeColor{1, 1, 1, 1};
    engine::Color m_FillColor{1, 1, 1, 1};
    float m_StrokeWidth = 0;
    engine::Vector4 m_CornerRadius{0, 0, 0, 0};
    StrokePositionType m_StrokePosition = StrokePositionType::Inside;
    FillStyle m_Fill = FillStyle::Solid;
    ImageScaleMode m_ImageScaleMode = ImageScaleMode::Fill;
    float m_EllipseInnerRadius = 1;
    engine::Vector2 m_EllipseArcAngleRange{0, FullTurn};
    std::vector<engine::Vector3> m_ImageTransform;
    float m_ImageScaleFactor = 1;
    Gradient m_FillGradient;
    std::vector<engine::Vector2> m_GradientHandlePositions{{0, 0}, {1, 0}, {1, 0}};

    std::shared_ptr<engine::Material> m_DynamicMaterial;
    std::shared_ptr<engine::Sprite> _sprite;
    VertexHelper _vertexHelper;
    engine::Mesh _mesh{"FigmaImage"};
    engine::Rect _builtRect;
    bool _verticesDirty = true;
    bool _materialDirty = true;
};

}  // namespace Toolkit::Vectrix
