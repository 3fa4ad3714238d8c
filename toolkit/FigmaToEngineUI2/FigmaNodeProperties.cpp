#include "toolkit/FigmaToEngineUI2/FigmaNodeProperties.h"

#include "toolkit/FigmaToEngineUI2/FigmaJson.h"

namespace FigmaToEngineUI2 {

void FigmaNodeProperties::FromJson(const engine::JsonReader& reader) {
    reader.Read("position", position);
    reader.Read("size", size);
    FigmaJson::ReadColor(reader, "backgroundColor", backgroundColor);
    reader.Read("textContent", textContent);
    reader.Read("rotation", rotation);
    reader.Read("scale", scale);
    reader.Read("clipsContent", clipsContent);
    reader.Read("paddingLeft", paddingLeft);
    reader.Read("paddingRight", paddingRight);
    reader.Read("paddingTop", paddingTop);
    reader.Read("paddingBottom", paddingBottom);
    reader.Read("itemSpacing", itemSpacing);
    reader.Read("minWidth", minWidth);
    reader.Read("minHeight", minHeight);
    reader.Read("maxWidth", maxWidth);
    reader.Read("maxHeight", maxHeight);
    reader.Read("cornerRadius", cornerRadius);
    reader.Read("individualCornerRadius", individualCornerRadius);
    reader.Read("rectangleCornerRadii", rectangleCornerRadii);
    reader.Read("strokeWeight", strokeWeight);
    FigmaJson::ReadColor(reader, "strokeColor", strokeColor);
    reader.Read("strokeAlign", strokeAlign);
    reader.Read("strokeDashes", strokeDashes);
    reader.Read("strokeCap", strokeCap);
    reader.Read("strokeJoin", strokeJoin);
    reader.Read("strokeMiterAngle", strokeMiterAngle);
}

void FigmaNodeProperties::ToJson(engine::JsonWriter& writer) const {
    writer.Write("position", position);
    writer.Write("size", size);
    FigmaJson::WriteColor(writer, "backgroundColor", backgroundColor);
    writer.Write("textContent", textContent);
    writer.Write("rotation", rotation);
    writer.Write("scale", scale);
    writer.Write("clipsContent", clipsContent);
    writer.Write("paddingLeft", paddingLeft);
    writer.Write("paddingRight", paddingRight);
    writer.Write("paddingTop", paddingTop);
    writer.Write("paddingBottom", paddingBottom);
    writer.Write("itemSpacing", itemSpacing);
    writer.Write("minWidth", minWidth);
    writer.Write("minHeight", minHeight);
    writer.Write("maxWidth", maxWidth);
    writer.Write("maxHeight", maxHeight);
    writer.Write("cornerRadius", cornerRadius);
    writer.Write("individualCornerRadius", individualCornerRadius);
    writer.Write("rectangleCornerRadii", rectangleCornerRadii);
    writer.Write("strokeWeight", strokeWeight);
    FigmaJson::WriteColor(writer, "strokeColor", strokeColor);
    writer.Write("strokeAlign", strokeAlign);
    writer.Write("strokeDashes", strokeDashes);
    writer.Write("strokeCap", strokeCap);
    writer.Write("strokeJoin", strokeJoin);
    writer.Write("strokeMiterAngle", strokeMiterAngle);
}

}  // namespace FigmaToEngineUI2
