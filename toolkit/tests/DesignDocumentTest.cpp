/*
 * Checks the design-document records: how a node's type text maps to its kind, what a fresh or
 * initialised record holds, and how JSON is read into the tree and written back. The early tests
 * work on records in memory, while the later ones go through JsonSerializer, from a whole answer
 * down to nested nodes, fills and text styles. An absent list, an empty list and a defaulted value
 * are told apart. The last test pins the error for a value of the wrong type.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "toolkit/FigmaToEngineUI2/FigmaFileResponse.h"
#include "toolkit/FigmaToEngineUI2/FigmaNodesResponse.h"

namespace FigmaToEngineUI2::testing {
namespace {
using engine::JsonSerializer;

struct KindCase {
    std::string type;
    bool frame;
    bool text;
    bool shape;
    // GoogleTest finds this through argument-dependent lookup and prints a failing case as its
    // type text; the quotes keep the empty type visible.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << '"' << c.type << '"'; }
};

class FigmaNodeKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FigmaNodeKindTest, KindsAreExactUpperCaseTexts) {
    FigmaNode node;
    node.type = GetParam().type;
    EXPECT_EQ(node.IsFrame(), GetParam().frame);
    EXPECT_EQ(node.IsText(), GetParam().text);
    EXPECT_EQ(node.IsShape(), GetParam().shape);
}

// No row sets more than one flag. "frame" and "Text" repeat known names in another case and must
// match no kind, as must the empty text, so the comparison cannot ignore case. GROUP, COMPONENT
// and INSTANCE count as frames along with FRAME.
INSTANTIATE_TEST_SUITE_P(
    Types, FigmaNodeKindTest,
    ::testing::Values(KindCase{"FRAME", true, false, false}, KindCase{"frame", false, false, false},
                      KindCase{"GROUP", true, false, false}, KindCase{"COMPONENT", true, false, false},
                      KindCase{"INSTANCE", true, false, false}, KindCase{"TEXT", false, true, false},
                      KindCase{"Text", false, false, false}, KindCase{"RECTANGLE", false, false, true},
                      KindCase{"ELLIPSE", false, false, true}, KindCase{"POLYGON", false, false, true},
                      KindCase{"STAR", false, false, true}, KindCase{"VECTOR", false, false, true},
                      KindCase{"", false, false, false}));

TEST(FigmaNodeTest, ChildrenCountOnlyWhenPresentAndNonEmpty) {
    FigmaNode node;
    EXPECT_FALSE(node.HasChildren());
    EXPECT_EQ(node.ChildCount(), 0);
    // emplace() makes the list present but empty, the state between absent and filled;
    // HasChildren() and ChildCount() must treat it like an absent one.
    node.children.emplace();
    EXPECT_FALSE(node.HasChildren());
    EXPECT_EQ(node.ChildCount(), 0);
    node.children->resize(2);
    EXPECT_TRUE(node.HasChildren());
    EXPECT_EQ(node.ChildCount(), 2);
}

TEST(FigmaNodeTest, InitGivesFreshRecordsAndEmptyLists) {
    FigmaNode node;
    node.Init();
    // Fatal check, because the lines below dereference these members.
    ASSERT_TRUE(node.properties && node.style && node.constraints);
    EXPECT_EQ(node.properties->strokeMiterAngle, 28.96f);
    EXPECT_EQ(node.properties->strokeColor, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(node.constraints->horizontal, "LEFT");
    ASSERT_TRUE(node.fills && node.strokes && node.effects);
    EXPECT_TRUE(node.fills->empty());
    // A node's Init() leaves the children absent, whereas FigmaDocument::Init() below creates an
    // empty list.
    EXPECT_FALSE(node.children);

    FigmaStyle style;
    style.Init();
    EXPECT_TRUE(style.fills && style.strokes && style.effects);
    EXPECT_FALSE(style.textStyle);
    FigmaDocument document;
    document.Init();
    ASSERT_TRUE(document.children);
    EXPECT_TRUE(document.children->empty());
}

TEST(FigmaDocumentTest, ReadsAFileAnswerWithNestedNodesAndDesignToolColours) {
    const auto response = JsonSerializer::FromJson<FigmaFileResponse>(R"({
        "name": "Menu", "version": "7", "schemaVersion": 3,
        "document": {"id": "0:0", "children": [
            {"id": "1:2", "type": "FRAME", "opacity": 0.5,
             "absoluteBoundingBox": {"x": 10, "y": 20, "width": 300, "height": 40},
             "fills": [{"type": "GRADIENT_LINEAR", "color": {"r": 0.2, "g": 0.4, "b": 0.6, "a": 0.8},
                        "gradientStops": [{"position": 1, "color": {"r": 1, "g": 0, "b": 0, "a": 1}}],
                        "gradientHandlePositions": [{"x": 0.5, "y": 0.25}]}],
             "children": [{"id": "1:3", "type": "TEXT", "style": {"textStyle": {"fontSize": 18}}}]}
        ]}})");
    EXPECT_EQ(response.name, "Menu");
    EXPECT_EQ(response.schemaVersion, 3);
    ASSERT_TRUE(response.document && response.document->children);
    // The JSON gives the document no type, so this text is the record's default; the same holds
    // for the visible, blendMode, scaleMode and fontFamily values checked further down.
    EXPECT_EQ(response.document->type, "DOCUMENT");
    const FigmaNode& frame = response.document->children->at(0);
    EXPECT_TRUE(frame.IsFrame());
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(frame.blendMode, "PASS_THROUGH");
    EXPECT_FLOAT_EQ(frame.opacity, 0.5f);
    ASSERT_TRUE(frame.absoluteBoundingBox);
    EXPECT_EQ(frame.absoluteBoundingBox->Position(), engine::Vector2(10, 20));
    EXPECT_EQ(frame.absoluteBoundingBox->Size(), engine::Vector2(300, 40));
    const FigmaFill& fill = frame.fills->at(0);
    EXPECT_EQ(fill.color, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(fill.scaleMode, "FILL");
    EXPECT_EQ(fill.gradientStops->at(0).color, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(fill.gradientHandlePositions->at(0).y, 0.25f);
    ASSERT_EQ(frame.ChildCount(), 1);
    const FigmaNode& text = frame.children->at(0);
    EXPECT_TRUE(text.IsText());
    EXPECT_EQ(text.style->textStyle->fontSize, 18);
    EXPECT_EQ(text.style->textStyle->fontFamily, "Arial");
    EXPECT_FALSE(text.HasChildren());
}

TEST(FigmaDocumentTest, NodesAnswerSurvivesARoundTrip) {
    FigmaNodesResponse response;
    response.name = "Shop";
    response.err = 404;
    FigmaNodeData entry;
    entry.id = "4:5";
    entry.document = std::make_shared<FigmaNode>();
    entry.document->Init();
    entry.document->type = "ELLIPSE";
    entry.document->properties->backgroundColor = {0.25f, 0.5f, 0.75f, 1};
    entry.document->relativeTransform = std::vector<float>{1, 0, 5, 0, 1, 6};
    response.nodes = std::vector<FigmaNodeData>{entry};

    // The record is written, read and written again. Equal texts show that reading lost nothing
    // that writing had put out, and the checks on single values below cover the content itself.
    const std::string text = JsonSerializer::ToJson(response);
    const auto back = JsonSerializer::FromJson<FigmaNodesResponse>(text);
    EXPECT_EQ(JsonSerializer::ToJson(back), text);
    ASSERT_TRUE(back.nodes);
    const FigmaNode& node = *back.nodes->at(0).document;
    EXPECT_TRUE(node.IsShape());
    EXPECT_EQ(node.properties->backgroundColor, engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(*node.relativeTransform, (std::vector<float>{1, 0, 5, 0, 1, 6}));
    // Pins the written form of a colour: an object keyed r, g, b, a that holds fractions, not
    // bytes. 0.25, 0.5 and 0.75 are exact in binary, so their decimal text is short.
    EXPECT_NE(text.find(R"("backgroundColor":{"r":0.25,"g":0.5,"b":0.75,"a":1)"), std::string::npos);
}

TEST(FigmaDocumentTest, WrongTypeIsAnErrorNamingItsPath) {
    try {
        JsonSerializer::FromJson<FigmaFileResponse>(R"({"document": {"children": [{"visible": "yes"}]}})");
        // Reached only when parsing accepts the text; FAIL() then leaves the test.
        FAIL() << "expected a JSON error";
    } catch (const engine::JsonError& error) {
        // The path joins member names with dots and puts the list index in brackets, so the exact
        // node can be found in a large document.
        EXPECT_NE(std::string(error.what()).find("document.children[0].visible"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace FigmaToEngineUI2::testing
