#include "platform/Serialization/JsonSerializer.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The byte offset of the bracket that opens nesting level depth (1-based), in text that is valid JSON up to
// there; the end of the text when it never gets that deep.
std::size_t OffsetOfDepth(std::string_view text, std::size_t depth) {
    std::size_t level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level == depth) return i;
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return text.size();
}

// Builds the document from the parser's events. Members of an object are collected first and moved into an
// object of the right size at its end: growing an ordered object would copy its members, and copying is
// recursive. The nesting depth is checked as each array or object opens.
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::string_view text) : _text(text) {}

    Json TakeDocument() { return std::move(_document); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(Json::string_t& name) {
        _open.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        Level level = std::move(_open.back());
        _open.pop_back();
        return Add(MakeObject(std::move(level.members)));
    }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() {
        Json array = std::move(_open.back().array);
        _open.pop_back();
        return Add(std::move(array));
    }

    bool parse_error(std::size_t bytesRead, const std::string&, const nlohmann::detail::exception& error) {
        throw JsonError::FromParseFailure(_text, bytesRead, error.what());
    }

private:
    using Members = std::vector<std::pair<std::string, Json>>;

    struct Level {
        bool isObject = false;
        Json array;
        Members members;
        std::string key;
    };

    // Objects this small find a repeated key by a plain search; larger ones through an index.
    static constexpr std::size_t kLinearLookupMembers = 16;

    bool Open(Json::value_t type) {
        if (_open.size() >= JsonSerializer::kMaxDepth) {
            const std::size_t offset = OffsetOfDepth(_text, JsonSerializer::kMaxDepth + 1);
            const JsonError::TextPosition at = JsonError::PositionOf(_text, offset);
            throw JsonError::Syntax(
                fmt::format("arrays and objects are nested deeper than {} levels", JsonSerializer::kMaxDepth),
                at.line, at.column, offset);
        }
        Level& level = _open.emplace_back();
        level.isObject = type == Json::value_t::object;
        if (!level.isObject) level.array = Json::array();
        return true;
    }

    bool Add(Json value) {
        if (_open.empty()) {
            _document = std::move(value);
            return true;
        }
        Level& level = _open.back();
        if (level.isObject)
            level.members.emplace_back(std::move(level.key), std::move(value));
        else
            level.array.get_ref<Json::array_t&>().push_back(std::move(value));
        return true;
    }

    // A key given twice keeps its first place and its last value, as the library's own reader does.
    static Json MakeObject(Members members) {
        Json object = Json::object();
        auto& target = object.get_ref<Json::object_t&>();
        target.reserve(members.size());
        std::unordered_map<std::string_view, std::size_t> index;
        const bool indexed = members.size() > kLinearLookupMembers;
        if (indexed) index.reserve(members.size());
        for (auto& [name, value] : members) {
            std::size_t found = target.size();
            if (indexed) {
                if (const auto hit = index.find(name); hit != index.end()) found = hit->second;
            } else {
                const auto hit = std::find_if(target.begin(), target.end(),
                                              [&name](const auto& member) { return member.first == name; });
                found = static_cast<std::size_t>(hit - target.begin());
            }
            if (found < target.size()) {
                std::next(target.begin(), static_cast<std::ptrdiff_t>(found))->second = std::move(value);
                continue;
            }
            // Reserved above, so the stored keys never move and the index may point into them.
            target.emplace_back(std::move(name), std::move(value));
            if (indexed) index.emplace(target.back().first, target.size() - 1);
        }
        return object;
    }

    std::string_view _text;
    std::vector<Level> _open;
    Json _document;
};

}  // namespace

Json JsonSerializer::Parse(std::string_view text) {
    if (IsBlank(text)) return nullptr;
    DocumentBuilder builder(text);
    Json::sax_parse(text, &builder);
    return builder.TakeDocument();
}

std::string JsonSerializer::Dump(const Json& value, bool pretty) {
    return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
