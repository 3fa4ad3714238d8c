/*
 * Turns a failure's reason, path and text position into one message while keeping the parts
 * separate. All factories end in the private constructor, which composes the what() text once.
 * Since the parts are kept, WithPath can build a new error with a fuller message instead of
 * editing the old one.
 */
#include "platform/Serialization/JsonError.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

std::string Describe(const std::string& reason, bool hasPath, const std::string& path, std::size_t line,
                     std::size_t column, std::size_t offset) {
    std::string text = reason;
    // Lines are 1-based, so 0 marks an error without a position.
    if (line != 0)
        text = fmt::format("invalid JSON at line {}, column {} (byte offset {}): {}", line, column, offset,
                           reason);
    if (!hasPath) return text;
    // An empty path with hasPath set means the root value, which is different from having no path
    // at all.
    if (path.empty()) return fmt::format("JSON at the document root: {}", text);
    return fmt::format("JSON at '{}': {}", path, text);
}

}  // namespace

JsonError::JsonError(const std::string& reason) : JsonError(reason, false, std::string(), 0, 0, 0) {}

// The base class is initialised first, so Describe reads reason and path before they are moved
// into the members.
JsonError::JsonError(std::string reason, bool hasPath, std::string path, std::size_t line, std::size_t column,
                     std::size_t offset)
    : std::runtime_error(Describe(reason, hasPath, path, line, column, offset)),
      _reason(std::move(reason)),
      _hasPath(hasPath),
      _path(std::move(path)),
      _line(line),
      _column(column),
      _offset(offset) {}

JsonError JsonError::Syntax(const std::string& reason, std::size_t line, std::size_t column,
                            std::size_t offset) {
    return JsonError(reason, false, std::string(), line, column, offset);
}

JsonError JsonError::FromParseFailure(std::string_view text, std::size_t bytesRead,
                                      std::string_view libraryMessage) {
    // Turns the library's 1-based count into a 0-based offset: 5 bytes read gives offset 4. Zero
    // stays 0 instead of wrapping round, and the end of the text is the upper limit.
    const std::size_t offset = std::min(bytesRead == 0 ? 0 : bytesRead - 1, text.size());
    const TextPosition at = PositionOf(text, offset);
    return Syntax(LibraryReason(libraryMessage), at.line, at.column, offset);
}

std::string JsonError::LibraryReason(std::string_view message) {
    if (const std::size_t id = message.find("] "); id != std::string_view::npos)
        message.remove_prefix(id + 2);
    if (message.starts_with("parse error")) {
        if (const std::size_t colon = message.find(": "); colon != std::string_view::npos)
            message.remove_prefix(colon + 2);
    }
    return std::string(message);
}

JsonError::TextPosition JsonError::PositionOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastNewline = before.rfind('\n');
    const std::size_t lineStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
    return {line, before.size() - lineStart + 1};
}

JsonError JsonError::At(const std::string& path, const std::string& reason) {
    return JsonError(reason, true, path, 0, 0, 0);
}

JsonError JsonError::WithPath(const std::string& path) const {
    // The innermost path is the most exact, so outer readers must not replace it.
    if (_hasPath) return *this;
    // Built from the bare reason, not what(), or the position prefix would appear twice.
    return JsonError(_reason, true, path, _line, _column, _offset);
}

}  // namespace engine
