#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Failure to read a JSON document: text that is not JSON (with its line, column and byte offset) or a value
// that does not fit its field (with the field's path, e.g. "notes[3].time").
class JsonError : public std::runtime_error {
public:
    // An error without a location; the reader adds the path of the value being read when it passes through.
    explicit JsonError(const std::string& reason);

    // Text that is not valid JSON. line and column are 1-based; offset is the 0-based byte offset.
    static JsonError Syntax(const std::string& reason, std::size_t line, std::size_t column,
                            std::size_t offset);
    // The JSON library's parse failure in text. bytesRead is the count the library reports, the last of
    // which is the offending byte (or the end of the text); its message loses the library's own prefix.
    static JsonError FromParseFailure(std::string_view text, std::size_t bytesRead,
                                      std::string_view libraryMessage);
    // A value at path (empty for the document root) that cannot be read.
    static JsonError At(const std::string& path, const std::string& reason);

    // The JSON library's message without its "[json.exception...] parse error at ...: " prefix.
    static std::string LibraryReason(std::string_view libraryMessage);

    struct TextPosition {
        std::size_t line;
        std::size_t column;
    };
    // The 1-based line and column of the byte at offset in text.
    static TextPosition PositionOf(std::string_view text, std::size_t offset);

    // The same error located at path; an error that already has a path is returned unchanged.
    JsonError WithPath(const std::string& path) const;

    bool hasPath() const { return _hasPath; }
    // Empty for the document root and for errors without a path.
    const std::string& path() const { return _path; }
    // The message without the location prefix.
    const std::string& reason() const { return _reason; }
    // 1-based; 0 when the error has no position in the text.
    std::size_t line() const { return _line; }
    std::size_t column() const { return _column; }
    std::size_t offset() const { return _offset; }

private:
    JsonError(std::string reason, bool hasPath, std::string path, std::size_t line, std::size_t column,
              std::size_t offset);

    std::string _reason;
    bool _hasPath = false;
    std::string _path;
    std::size_t _line = 0;
    std::size_t _column = 0;
    std::size_t _offset = 0;
};

}  // namespace engine
