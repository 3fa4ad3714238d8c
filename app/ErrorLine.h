#pragma once

#include <string>
#include <string_view>

namespace app {

// The host's one error line on stderr.
class ErrorLine {
public:
    ErrorLine() = delete;

    // The text as printable UTF-8 on one line: bytes that are not UTF-8 and control characters (line breaks
    // included) are written as \xNN, so a hostile file name or file content can neither break the line nor
    // reach the terminal raw.
    static std::string Printable(std::string_view text);
};

}  // namespace app
