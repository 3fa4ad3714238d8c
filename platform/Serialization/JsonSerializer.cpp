#include "platform/Serialization/JsonSerializer.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The library's message without its "[json.exception...] parse error at line L, column C: " prefix.
std::string Detail(std::string_view message) {
    if (const std::size_t id = message.find("] "); id != std::string_view::npos)
        message.remove_prefix(id + 2);
    if (message.starts_with("parse error")) {
        if (const std::size_t colon = message.find(": "); colon != std::string_view::npos)
            message.remove_prefix(colon + 2);
    }
    return std::string(message);
}

}  // namespace

Json JsonSerializer::Parse(std::string_view text) {
    if (IsBlank(text)) return nullptr;
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // error.byte counts the bytes read, the last of which is the offending one (or the end of the text).
        const std::size_t offset = std::min(error.byte == 0 ? 0 : error.byte - 1, text.size());
        const std::string_view before = text.substr(0, offset);
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lastNewline = before.rfind('\n');
        const std::size_t lineStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
        throw JsonError::Syntax(Detail(error.what()), line, offset - lineStart + 1, offset);
    } catch (const Json::exception& error) {
        throw JsonError(fmt::format("invalid JSON: {}", Detail(error.what())));
    }
}

std::string JsonSerializer::Dump(const Json& value, bool pretty) {
    return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
