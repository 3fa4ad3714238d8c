#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QTX {

class StringExtensionMethods {
public:
    // Splits on "\r\n", "\r" and "\n" (the pair is one break); drops empty lines when asked.
    static std::vector<std::string> GetLines(std::string_view text, bool removeEmptyLines = false);
};

}  // namespace QTX
