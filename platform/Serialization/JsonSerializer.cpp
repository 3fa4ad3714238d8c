#include "platform/Serialization/JsonSerializer.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

Json JsonSerializer::Parse(std::string_view text) {
    if (IsBlank(text)) return nullptr;
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw JsonError::FromParseFailure(text, error.byte, error.what());
    } catch (const Json::exception& error) {
        throw JsonError(fmt::format("invalid JSON: {}", JsonError::LibraryReason(error.what())));
    }
}

std::string JsonSerializer::Dump(const Json& value, bool pretty) {
    return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
