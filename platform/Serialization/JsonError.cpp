#include "platform/Serialization/JsonError.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Describe(const std::string& reason, bool hasPath, const std::string& path, std::size_t line,
                     std::size_t column, std::size_t offset) {
    std::string text = reason;
    if (line != 0)
        text = fmt::format("invalid JSON at line {}, column {} (byte offset {}): {}", line, column, offset,
                           reason);
    if (!hasPath) return text;
    if (path.empty()) return fmt::format("JSON at the document root: {}", text);
    return fmt::format("JSON at '{}': {}", path, text);
}

}  // namespace

JsonError::JsonError(const std::string& reason) : JsonError(reason, false, std::string(), 0, 0, 0) {}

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

JsonError JsonError::At(const std::string& path, const std::string& reason) {
    return JsonError(reason, true, path, 0, 0, 0);
}

JsonError JsonError::WithPath(const std::string& path) const {
    if (_hasPath) return *this;
    return JsonError(_reason, true, path, _line, _column, _offset);
}

}  // namespace engine
