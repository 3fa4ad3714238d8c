#include "toolkit/FigmaToEngineUI2/FigmaNode.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace FigmaToEngineUI2 {

void FigmaNode::Init() {
    properties = std::make_shared<FigmaNodeProperties>();
    style = std::make_shared<FigmaStyle>();
    constraints = std::make_shared<FigmaConstraints>();
    fills.emplace();
    strokes.emplace();
    effects.emplace();
}

bool FigmaNode::IsFrame() const {
    static constexpr std::array<std::string_view, 4> kinds{"FRAME", "GROUP", "COMPONENT", "INSTANCE"};
    return std::ranges::find(kinds, type) != kinds.end();
}

bool FigmaNode::IsShape() const {
    static constexpr std::array<std::string_view, 5> kinds{"RECTANGLE", "ELLIPSE", "POLYGON", "STAR",
                                                           "VECTOR"};
    return std::ranges::find(kinds, type) != kinds.end();
}

void FigmaNode::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", id);
    reader.Read("name", name);
    reader.Read("type", type);
    reader.Read("visible", visible);
    reader.Read("children", children);
    reader.Read("properties", properties);
    reader.Read("style", style);
    reader.Read("styleOverrideTable", styleOverrideTable);
    reader.Read("characterStyleOverrides", characterStyleOverrides);
    reader.Read("constraints", constraints);
    reader.Read("fills", fills);
    reader.Read("strokes", strokes);
    reader.Read("effects", effects);
    reader.Read("layoutAlign", layoutAlign);
    reader.Read("layoutGrow", layoutGrow);
    reader.Read("layoutMode", layoutMode);
    reader.Read("layoutWrap", layoutWrap);
    reader.Read("primaryAxisAlignItems", primaryAxisAlignItems);
    reader.Read("counterAxisAlignItems", counterAxisAlignItems);
    reader.Read("counterAxisAlignContent", counterAxisAlignContent);
    reader.Read("primaryAxisSizingMode", primaryAxisSizingMode);
    reader.Read("counterAxisSizingMode", counterAxisSizingMode);
    reader.Read("layoutPositioning", layoutPositioning);
    reader.Read("itemReverseZIndex", itemReverseZIndex);
    reader.Read("strokesIncludedInLayout", strokesIncludedInLayout);
    reader.Read("relativeTransform", relativeTransform);
    reader.Read("absoluteBoundingBox", absoluteBoundingBox);
    reader.Read("absoluteRenderBounds", absoluteRenderBounds);
    reader.Read("rotation", rotation);
    reader.Read("opacity", opacity);
    reader.Read("blendMode", blendMode);
    reader.Read("locked", locked);
    reader.Read("isMask", isMask);
    reader.Read("maskType", maskType);
    reader.Read("preserveRatio", preserveRatio);
    reader.Read("booleanOperation", booleanOperation);
}

void FigmaNode::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("name", name);
    writer.Write("type", type);
    writer.Write("visible", visible);
    writer.Write("children", children);
    writer.Write("properties", properties);
    writer.Write("style", style);
    writer.Write("styleOverrideTable", styleOverrideTable);
    writer.Write("characterStyleOverrides", characterStyleOverrides);
    writer.Write("constraints", constraints);
    writer.Write("fills", fills);
    writer.Write("strokes", strokes);
    writer.Write("effects", effects);
    writer.Write("layoutAlign", layoutAlign);
    writer.Write("layoutGrow", layoutGrow);
    writer.Write("layoutMode", layoutMode);
    writer.Write("layoutWrap", layoutWrap);
    writer.Write("primaryAxisAlignItems", primaryAxisAlignItems);
    writer.Write("counterAxisAlignItems", counterAxisAlignItems);
    writer.Write("counterAxisAlignContent", counterAxisAlignContent);
    writer.Write("primaryAxisSizingMode", primaryAxisSizingMode);
    writer.Write("counterAxisSizingMode", counterAxisSizingMode);
    writer.Write("layoutPositioning", layoutPositioning);
    writer.Write("itemReverseZIndex", itemReverseZIndex);
    writer.Write("strokesIncludedInLayout", strokesIncludedInLayout);
    writer.Write("relativeTransform", relativeTransform);
    writer.Write("absoluteBoundingBox", absoluteBoundingBox);
    writer.Write("absoluteRenderBounds", absoluteRenderBounds);
    writer.Write("rotation", rotation);
    writer.Write("opacity", opacity);
    writer.Write("blendMode", blendMode);
    writer.Write("locked", locked);
    writer.Write("isMask", isMask);
    writer.Write("maskType", maskType);
    writer.Write("preserveRatio", preserveRatio);
    writer.Write("booleanOperation", booleanOperation);
}

}  // namespace FigmaToEngineUI2
