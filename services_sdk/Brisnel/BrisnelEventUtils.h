#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QTX {

// Case conversions of identifiers: words split at ASCII capitals, '-', '_' and ' '.
class BrisnelEventUtils {
public:
    // A space before every ASCII capital, then split at '-', '_' and ' ', empty pieces dropped:
    // "XMLParser" gives X, M, L, Parser.
    static std::vector<std::string> ToTokens(std::string_view text);
    static std::string ToLowerCase(std::string_view text);
    static std::string ToUpperCase(std::string_view text);
    static std::string ToSnakeCase(std::string_view text);
    static std::string ToKebabCase(std::string_view text);
    static std::string ToCamelCase(std::string_view text);
    static std::string ToPascalCase(std::string_view text);

private:
    static std::string Joined(const std::vector<std::string>& tokens, std::string_view separator);
    static std::string Capitalized(std::string_view token);
};

}  // namespace QTX
