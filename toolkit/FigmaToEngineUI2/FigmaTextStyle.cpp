#include "toolkit/FigmaToEngineUI2/FigmaTextStyle.h"

namespace FigmaToEngineUI2 {

void FigmaTextStyle::FromJson(const engine::JsonReader& reader) {
    reader.Read("fontFamily", fontFamily);
    reader.Read("fontPostScriptName", fontPostScriptName);
    reader.Read("fontSize", fontSize);
    reader.Read("fontWeight", fontWeight);
    reader.Read("textAlignHorizontal", textAlignHorizontal);
    reader.Read("textAlignVertical", textAlignVertical);
    reader.Read("letterSpacing", letterSpacing);
    reader.Read("lineHeightPx", lineHeightPx);
    reader.Read("lineHeightPercent", lineHeightPercent);
    reader.Read("lineHeightUnit", lineHeightUnit);
    reader.Read("paragraphIndent", paragraphIndent);
    reader.Read("paragraphSpacing", paragraphSpacing);
    reader.Read("textCase", textCase);
    reader.Read("textDecoration", textDecoration);
    reader.Read("textAutoResize", textAutoResize);
    reader.Read("textTruncation", textTruncation);
    reader.Read("maxLines", maxLines);
    reader.Read("hyperlink", hyperlink);
    reader.Read("italic", italic);
}

void FigmaTextStyle::ToJson(engine::JsonWriter& writer) const {
    writer.Write("fontFamily", fontFamily);
    writer.Write("fontPostScriptName", fontPostScriptName);
    writer.Write("fontSize", fontSize);
    writer.Write("fontWeight", fontWeight);
    writer.Write("textAlignHorizontal", textAlignHorizontal);
    writer.Write("textAlignVertical", textAlignVertical);
    writer.Write("letterSpacing", letterSpacing);
    writer.Write("lineHeightPx", lineHeightPx);
    writer.Write("lineHeightPercent", lineHeightPercent);
    writer.Write("lineHeightUnit", lineHeightUnit);
    writer.Write("paragraphIndent", paragraphIndent);
    writer.Write("paragraphSpacing", paragraphSpacing);
    writer.Write("textCase", textCase);
    writer.Write("textDecoration", textDecoration);
    writer.Write("textAutoResize", textAutoResize);
    writer.Write("textTruncation", textTruncation);
    writer.Write("maxLines", maxLines);
    writer.Write("hyperlink", hyperlink);
    writer.Write("italic", italic);
}

}  // namespace FigmaToEngineUI2
