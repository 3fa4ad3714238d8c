#include "services_sdk/UI/ScrollView/StringExtensionMethods.h"

namespace QTX {

std::vector<std::string> StringExtensionMethods::GetLines(std::string_view text, bool removeEmptyLines) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of("\r\n", start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!removeEmptyLines || !line.empty()) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace QTX
