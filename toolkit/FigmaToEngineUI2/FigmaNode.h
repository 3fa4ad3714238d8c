#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaBounds.h"
#include "toolkit/FigmaToEngineUI2/FigmaConstraints.h"
#include "toolkit/FigmaToEngineUI2/FigmaEffect.h"
#include "toolkit/FigmaToEngineUI2/FigmaFill.h"
#include "toolkit/FigmaToEngineUI2/FigmaNodeProperties.h"
#include "toolkit/FigmaToEngineUI2/FigmaStroke.h"
#include "toolkit/FigmaToEngineUI2/FigmaStyle.h"
#include "toolkit/FigmaToEngineUI2/FigmaStyleOverride.h"

namespace FigmaToEngineUI2 {

// One node of the design tree. Kinds are the design tool's upper-case texts, compared exactly.
class FigmaNode {
public:
    std::string id;
    std::string name;
    std::string type;
    bool visible = true;
    std::optional<std::vector<FigmaNode>> children;
    std::shared_ptr<FigmaNodeProperties> properties;
    std::shared_ptr<FigmaStyle> style;
    std::optional<std::vector<FigmaStyleOverride>> styleOverrideTable;
    std::optional<std::vector<int32_t>> characterStyleOverrides;
    std::shared_ptr<FigmaConstraints> constraints;
    std::optional<std::vector<FigmaFill>> fills;
    std::optional<std::vector<FigmaStroke>> strokes;
    std::optional<std::vector<FigmaEffect>> effects;
    std::string layoutAlign;
    std::string layoutGrow;
    std::string layoutMode;
    std::string layoutWrap;
    std::string primaryAxisAlignItems;
    std::string counterAxisAlignItems;
    std::string counterAxisAlignContent;
    std::string primaryAxisSizingMode;
    std::string counterAxisSizingMode;
    std::string layoutPositioning;
    bool itemReverseZIndex = false;
    bool strokesIncludedInLayout = false;
    std::optional<std::vector<float>> relativeTransform;
    std::shared_ptr<FigmaBounds> absoluteBoundingBox;
    std::shared_ptr<FigmaBounds> absoluteRenderBounds;
    float rotation = 0;
    float opacity = 1;
    std::string blendMode = "PASS_THROUGH";
    bool locked = false;
    bool isMask = false;
    std::string maskType;
    bool preserveRatio = false;
    std::string booleanOperation;

    // Fresh property, style and constraint records and empty paint and effect lists.
    void Init();

    bool HasChildren() const { return children && !children->empty(); }
    int32_t ChildCount() const { return children ? static_cast<int32_t>(children->size()) : 0; }
    bool IsFrame() const;
    bool IsText() const { return type == "TEXT"; }
    bool IsShape() const;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
