/*
 * Checks the mesh and the material that a FigmaImage produces. The fixture puts an image on a
 * fresh canvas; a test then sets properties on it and calls Rebuild, which turns them into four
 * vertices and into shader keywords and values that the assertions read back. One test leaves the
 * rebuild to the frame step instead. Tables drive the parts with many combinations: shape sizes,
 * sprite mapping by scale mode, and keyword sets. The fixtures for those tables inherit the same
 * helpers and add only a parameter.
 */
#include "toolkit/FigmaImage/FigmaImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/FigmaImage/MaterialArrays.h"

namespace Toolkit::Vectrix::testing {
namespace {
using engine::Vector2;
using Shape = FigmaImage::ShapeType;
using Mode = FigmaImage::ImageScaleMode;

class FigmaImageTest : public engine::testing::EngineTest {
protected:
    // Sizes the child's RectTransform before the image is added to the same object. A second call
    // within one test creates a second canvas and points the canvas member at that one.
    FigmaImage* MakeImage(Vector2 size) {
        auto* root = engine::GameObject::Create("Canvas");
        canvas = root->AddComponent<engine::ui::Canvas>();
        auto* object = engine::GameObject::Create("Shape", root->transform());
        object->AddComponent<engine::RectTransform>()->setSizeDelta(size);
        return object->AddComponent<FigmaImage>();
    }
    // The sprite's rectangle spans the whole texture. The texture takes whole pixels, so a
    // fractional size would be cut there but not in the rectangle; the sizes in the UV table are
    // whole for that reason to hold.
    static std::shared_ptr<engine::Sprite> MakeSprite(float width, float height) {
        auto texture =
            std::make_shared<engine::Texture2D>(static_cast<int32_t>(width), static_cast<int32_t>(height));
        return engine::Sprite::Create(texture, engine::Rect(0, 0, width, height));
    }
    // Reduces uv0 to its x and y, in vertex order, so that it compares directly with plain corner
    // pairs.
    static std::vector<Vector2> UVs(const FigmaImage& image) {
        std::vector<Vector2> uvs;
        for (const UIVertex& vertex : image.vertexData().vertices())
            uvs.emplace_back(vertex.uv0.x, vertex.uv0.y);
        return uvs;
    }

    // Null until MakeImage runs, then the canvas of its latest call.
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(FigmaImageTest, BuildsOneQuadWithShapeDataAndTheImageColour) {
    FigmaImage* image = MakeImage({200, 100});
    image->setColor({1, 0.5f, 0, 1});
    image->Rebuild();

    const auto& vertices = image->vertexData().vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Two triangles that share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(image->vertexData().indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
    // The quad is centred on the origin, so 200 by 100 gives x of -100 and 100 and y of -50 and
    // 50. The order is bottom left, top left, top right, bottom right; the size and UV tests below
    // index vertices by it.
    const std::vector<engine::Vector3> positions{{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}};
    const std::vector<Vector2> corners{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[i].position, positions[i]) << i;
        // The corner sits in x and y and the size of the rectangle in z and w, with the same size
        // repeated on all four vertices.
        EXPECT_EQ(vertices[i].uv1, engine::Vector4(corners[i].x, corners[i].y, 200, 100)) << i;
        EXPECT_EQ(Vector2(vertices[i].uv0), corners[i]) << "no sprite maps the unit square";
        // Colours are stored as bytes: 0.5 times 255 is 127.5, which comes out as 128.
        EXPECT_EQ(vertices[i].color, (std::array<uint8_t, 4>{255, 128, 0, 255}));
        EXPECT_EQ(vertices[i].normal, engine::Vector3(0, 0, 0));
        EXPECT_EQ(vertices[i].tangent, engine::Vector4(0, 0, 0, 0));
    }
    EXPECT_EQ(image->mesh().vertexCount(), 4);
    // In the mesh the size appears as a pair in UV set 2, whereas the vertex data packs it into z
    // and w of uv1.
    EXPECT_EQ(image->mesh().GetUVs(2)[2], Vector2(200, 100));
    // The test never touches the canvas channels, so the image itself must have switched on
    // TexCoord1, the channel that carries its shape data.
    EXPECT_TRUE(HasChannel(canvas->additionalShaderChannels(),
                           engine::ui::AdditionalCanvasShaderChannels::TexCoord1));
}

struct SizeCase {
    Shape shape;
    Vector2 size;
    // Width expected in uv1.z, which for a circle differs from size.x.
    float shapeWidth;
    friend void PrintTo(const SizeCase& c, std::ostream* os) {
        *os << "shape " << static_cast<int>(c.shape) << ", " << c.size.x << " x " << c.size.y;
    }
};

class FigmaImageSizeTest : public FigmaImageTest, public ::testing::WithParamInterface<SizeCase> {};

// EXPECT_FLOAT_EQ allows four units in the last place, about 0.00003 near 100, so it still tells
// 100 from 100.001. The last check holds the drawn quad to its true width: the nudge may reach uv1
// but not the positions.
TEST_P(FigmaImageSizeTest, OnlyAnExactCircleIsNudgedAndOnlyInItsShapeData) {
    FigmaImage* image = MakeImage(GetParam().size);
    image->SetShape(GetParam().shape);
    image->Rebuild();
    const auto& vertices = image->vertexData().vertices();
    EXPECT_FLOAT_EQ(vertices[2].uv1.z, GetParam().shapeWidth);
    EXPECT_FLOAT_EQ(vertices[2].uv1.w, GetParam().size.y);
    EXPECT_FLOAT_EQ(vertices[2].position.x - vertices[0].position.x, GetParam().size.x);
}

// An ellipse with equal sides gains 0.001 in width. A height of 100.0005 still counts as equal to
// 100, a height of 101 does not, and a square rectangle or star keeps its width.
INSTANTIATE_TEST_SUITE_P(Shapes, FigmaImageSizeTest,
                         ::testing::Values(SizeCase{Shape::Ellipse, {100, 100}, 100.001f},
                                           SizeCase{Shape::Ellipse, {100, 100.0005f}, 100.001f},
                                           SizeCase{Shape::Ellipse, {100, 101}, 100},
                                           SizeCase{Shape::Rectangle, {100, 100}, 100},
                                           SizeCase{Shape::Star, {50, 50}, 50}));

struct UVCase {
    const char* name;
    friend void PrintTo(const UVCase& c, std::ostream* os) { *os << c.name; }
    Mode mode;
    Vector2 size;
    Vector2 sprite;
    // Rows of an affine map: the first yields u and the second v, with the offset in the third
    // component. Empty means that no map is given.
    std::vector<engine::Vector3> transform;
    float scaleFactor;
    // Here x holds the lower bound and y the upper one, not a point; vMinMax works the same way.
    Vector2 uMinMax;
    Vector2 vMinMax;
};

class FigmaImageUVTest : public FigmaImageTest, public ::testing::WithParamInterface<UVCase> {};

// Sets all the mapping inputs before a single Rebuild, including those that the mode under test
// does not need.
TEST_P(FigmaImageUVTest, MapsTheSpriteByScaleMode) {
    const UVCase& c = GetParam();
    FigmaImage* image = MakeImage(c.size);
    image->setSprite(MakeSprite(c.sprite.x, c.sprite.y));
    image->SetScaleMode(c.mode);
    image->SetImageTransform(c.transform);
    image->SetImageScaleFactor(c.scaleFactor);
    image->Rebuild();
    const float u0 = c.uMinMax.x, u1 = c.uMinMax.y, v0 = c.vMinMax.x, v1 = c.vMinMax.y;
    // Spreads the two ranges over the vertex order: the left edge upwards, then the right edge
    // downwards.
    const std::vector<Vector2> expected{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    const std::vector<Vector2> uvs = UVs(*image);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(uvs[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(uvs[i].y, expected[i].y, 1e-5f) << i;
    }
}

// Fill grows a 100 by 100 sprite to 200 by 200 over a 200 by 100 rectangle, so half its height
// shows: v 0.25 to 0.75. Fit leaves it at 100 by 100, so u spans two widths, -0.5 to 1.5. Stretch
// maps u as 0.5x + 0.25 but measures v from the top, turning 0.1 to 0.5 into 0.5 to 0.9. Tile at
// factor 2 makes 100 by 50 tiles anchored at the top, so v runs from -1 to 1. With a zero side,
// Fill and Fit use the unit square, while Tile's v collapses to 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, FigmaImageUVTest,
    ::testing::Values(UVCase{"FillWide", Mode::Fill, {200, 100}, {100, 100}, {}, 1, {0, 1}, {0.25f, 0.75f}},
                      UVCase{"FillTall", Mode::Fill, {100, 200}, {100, 100}, {}, 1, {0.25f, 0.75f}, {0, 1}},
                      UVCase{"FitWide", Mode::Fit, {200, 100}, {100, 100}, {}, 1, {-0.5f, 1.5f}, {0, 1}},
                      UVCase{"FitTall", Mode::Fit, {100, 200}, {100, 100}, {}, 1, {0, 1}, {-0.5f, 1.5f}},
                      UVCase{"Stretch",
                             Mode::Stretch,
                             {100, 100},
                             {64, 64},
                             {{0.5f, 0, 0.25f}, {0, 0.4f, 0.1f}},
                             1,
                             {0.25f, 0.75f},
                             {0.5f, 0.9f}},
                      UVCase{
                          "StretchWithoutRows", Mode::Stretch, {100, 100}, {64, 64}, {}, 1, {0, 1}, {0, 1}},
                      UVCase{"Tile", Mode::Tile, {200, 100}, {50, 25}, {}, 2, {0, 2}, {-1, 1}},
                      UVCase{"FillEmptyRect", Mode::Fill, {0, 0}, {100, 100}, {}, 1, {0, 1}, {0, 1}},
                      UVCase{"FitFlatRect", Mode::Fit, {100, 0}, {50, 25}, {}, 1, {0, 1}, {0, 1}},
                      UVCase{"TileFlatRect", Mode::Tile, {100, 0}, {50, 25}, {}, 1, {0, 2}, {1, 1}}),
    [](const ::testing::TestParamInfo<UVCase>& info) { return std::string(info.param.name); });

struct KeywordCase {
    const char* name;
    friend void PrintTo(const KeywordCase& c, std::ostream* os) { *os << c.name; }
    float strokeWidth;
    // The arc starts at 0 in the test. An end of FullTurn closes it, and then ARC_ANGLE_RANGE
    // stays off.
    float arcEnd;
    Shape shape;
    FigmaImage::FillStyle fill;
    Mode mode;
    // Compared as an ordered list, so a new row must name its keywords in alphabetical order.
    std::vector<std::string> keywords;
};

class FigmaImageKeywordTest : public FigmaImageTest, public ::testing::WithParamInterface<KeywordCase> {};

// Both rebuilds work on the same image, so a keyword left over from the first one would show up in
// the final list.
TEST_P(FigmaImageKeywordTest, SwitchesEveryKeywordEachRebuild) {
    const KeywordCase& c = GetParam();
    FigmaImage* image = MakeImage({100, 100});
    // Start from the opposite of everything, so each keyword must be switched off as well as on.
    image->SetStrokeWidth(1);
    image->SetEllipseArcAngleRange({0, 1});
    image->SetFill(FigmaImage::FillStyle::RadialGradient);
    image->SetScaleMode(Mode::Fit);
    image->SetShape(Shape::Star);
    image->Rebuild();

    image->SetStrokeWidth(c.strokeWidth);
    image->SetEllipseArcAngleRange({0, c.arcEnd});
    image->SetShape(c.shape);
    image->SetFill(c.fill);
    image->SetScaleMode(c.mode);
    image->Rebuild();
    EXPECT_EQ(image->material()->shaderKeywords(), c.keywords);
}

// A solid fill and the modes Fill and Stretch contribute no keyword. In FitStar the star, gradient
// and clamp keywords carry over from the starting state, while STROKE and ARC_ANGLE_RANGE must
// disappear.
INSTANTIATE_TEST_SUITE_P(
    Values, FigmaImageKeywordTest,
    ::testing::Values(KeywordCase{"Plain",
                                  0,
                                  FigmaImage::FullTurn,
                                  Shape::Rectangle,
                                  FigmaImage::FillStyle::Solid,
                                  Mode::Fill,
                                  {"SHAPE_RECTANGLE"}},
                      KeywordCase{"StrokedArc",
                                  0.5f,
                                  3.14f,
                                  Shape::Ellipse,
                                  FigmaImage::FillStyle::LinearGradient,
                                  Mode::Stretch,
                                  {"ARC_ANGLE_RANGE", "LINEAR_GRADIENT", "SHAPE_ELLIPSE", "STROKE"}},
                      KeywordCase{"FitStar",
                                  0,
                                  FigmaImage::FullTurn,
                                  Shape::Star,
                                  FigmaImage::FillStyle::RadialGradient,
                                  Mode::Fit,
                                  {"CLAMP_TEXTURE", "RADIAL_GRADIENT", "SHAPE_STAR"}}),
    [](const ::testing::TestParamInfo<KeywordCase>& info) { return std::string(info.param.name); });

TEST_F(FigmaImageTest, MaterialComesFromTheShapeShaderAndReceivesValuesOnRebuild) {
    FigmaImage* image = MakeImage({100, 100});
    // Made on first use and then kept: setters and rebuilds change this one object.
    const std::shared_ptr<engine::Material> first = image->material();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shaderName(), "Figma/FigmaImageShader");

    image->SetCornerRadius({1, 2, 3, 4});
    // The setter writes the stored order at once; the rebuild hands the shader its own order.
    EXPECT_EQ(image->material()->GetColor("_CornerRadius"), engine::Vector4(1, 2, 3, 4));
    image->SetStrokeColor({1, 0, 0, 1});
    image->SetFillColor({0, 1, 0, 1});
    image->SetStrokeWidth(2);
    image->SetEllipseInnerRadius(0.5f);
    image->SetEllipseArcAngleRange({1, 2});
    // The setters leave the material marked dirty, and Rebuild is what clears the mark.
    EXPECT_TRUE(image->materialDirty());
    image->Rebuild();
    EXPECT_FALSE(image->materialDirty());

    EXPECT_EQ(image->material(), first);
    EXPECT_NE(MakeImage({10, 10})->material(), first) << "each image has a material of its own";
    const engine::Material& material = *image->material();
    // The rebuild sends the stored radii as y, z, x, w, so 1, 2, 3, 4 arrives as 2, 3, 1, 4.
    EXPECT_EQ(material.GetColor("_CornerRadius"), engine::Vector4(2, 3, 1, 4));
    EXPECT_EQ(material.GetColor("_StrokeColor"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(material.GetColor("_FillColor"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(material.GetFloat("_StrokeWidth"), 2);
    // One vector packs two settings: the arc range in x and y, the inner radius in z, and 0 in w.
    EXPECT_EQ(material.GetColor("_ArcAngleRangeInnerRadius"), engine::Vector4(1, 2, 0.5f, 0));
    EXPECT_FALSE(material.HasProperty("_GradientNumStops")) << "a solid fill sets no gradient values";
    // Array elements are separate properties with names from ElementName, so a missing element 0
    // shows that no stops were written.
    EXPECT_FALSE(material.HasProperty(MaterialArrays::ElementName("_GradientStops", 0)));
}

// The keys' own alpha of 1 is replaced by the curve's value at the key's time. The curve falls
// from 1 at time 0 to 0 at time 1, so the key at 0.5 gets alpha 0.5 and the last key gets 0.
TEST_F(FigmaImageTest, GradientStopsTakeTheirAlphaFromTheCurveAtTheirTime) {
    FigmaImage* image = MakeImage({100, 100});
    image->SetFill(FigmaImage::FillStyle::LinearGradient);
    image->SetFillGradient(Gradient({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 0.5f}, {{0, 1, 0, 1}, 1}},
                                    engine::AnimationCurve::Linear(0, 1, 1, 0)));
    image->SetGradientHandlePositions({{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}});
    image->Rebuild();

    const engine::Material& material = *image->material();
    const auto colors = MaterialArrays::GetColorArray(material, "_GradientColors", 16);
    EXPECT_EQ(colors[0], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(colors[1].b, 1);
    EXPECT_NEAR(colors[1].a, 0.5f, 1e-5f);
    EXPECT_NEAR(colors[2].a, 0, 1e-5f);
    // Slots past the third stop read as zero; _GradientNumStops tells how many count.
    EXPECT_EQ(colors[3], engine::Color(0, 0, 0, 0));
    EXPECT_EQ(MaterialArrays::GetFloatArray(material, "_GradientStops", 4),
              (std::vector<float>{0, 0.5f, 1, 0}));
    EXPECT_EQ(material.GetFloat("_GradientNumStops"), 3);
    // The three handles are flattened to x, y pairs in their given order.
    EXPECT_EQ(MaterialArrays::GetFloatArray(material, "_GradientHandlePositions", 6),
              (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
}

// Twenty keys lie 1/19 apart. The first 16 keep their own times, so the last one held is at 15/19;
// the stops are not spread out again to reach 1.
TEST_F(FigmaImageTest, MoreGradientKeysThanTheShaderHoldsAreDropped) {
    FigmaImage* image = MakeImage({100, 100});
    image->SetFill(FigmaImage::FillStyle::RadialGradient);
    std::vector<Gradient::ColorKey> keys;
    for (int i = 0; i < 20; ++i)
        keys.push_back({{1, 1, 1, 1}, static_cast<float>(i) / 19.0f});
    image->SetFillGradient(Gradient(keys, engine::AnimationCurve::Constant(0, 1, 1)));
    image->Rebuild();

    const engine::Material& material = *image->material();
    EXPECT_EQ(material.GetFloat("_GradientNumStops"), 16);
    EXPECT_FLOAT_EQ(material.GetFloat(MaterialArrays::ElementName("_GradientStops", 15)), 15.0f / 19.0f);
    EXPECT_FALSE(material.HasProperty(MaterialArrays::ElementName("_GradientStops", 16)));
}

// Never calls Rebuild: Step has to pick up the pending changes, here a new shape and a new size
// together. At 300 by 100 the ellipse is no circle, so its width arrives without the nudge.
TEST_F(FigmaImageTest, FrameLoopRebuildsChangesAndResizes) {
    FigmaImage* image = MakeImage({100, 100});
    Step();
    EXPECT_FALSE(image->verticesDirty());
    EXPECT_TRUE(image->material()->IsKeywordEnabled("SHAPE_RECTANGLE"));

    image->SetShape(Shape::Ellipse);
    image->GetComponent<engine::RectTransform>()->setSizeDelta({300, 100});
    Step();
    EXPECT_TRUE(image->material()->IsKeywordEnabled("SHAPE_ELLIPSE"));
    EXPECT_FLOAT_EQ(image->vertexData().vertices()[0].uv1.z, 300);
}

TEST(FigmaImageStaticTest, FlattensPoints) {
    const std::vector<Vector2> points{{1, 2}, {3, 4}};
    EXPECT_EQ(FigmaImage::GetFloatArray(points), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_TRUE(FigmaImage::GetFloatArray({}).empty());
}

}  // namespace
}  // namespace Toolkit::Vectrix::testing
