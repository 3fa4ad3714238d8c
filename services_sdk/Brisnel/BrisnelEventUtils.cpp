#include "services_sdk/Brisnel/BrisnelEventUtils.h"

#include <utility>

namespace QTX {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSeparator(char c) {
    return c == '-' || c == '_' || c == ' ';
}

}  // namespace

std::vector<std::string> BrisnelEventUtils::ToTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    const auto flush = [&] {
        if (!current.empty()) tokens.push_back(std::exchange(current, {}));
    };
    for (const char c : text) {
        // A capital starts a new word, as a space inserted before it would.
        if (IsSeparator(c) || (c >= 'A' && c <= 'Z')) flush();
        if (!IsSeparator(c)) current.push_back(c);
    }
    flush();
    return tokens;
}

std::string BrisnelEventUtils::ToLowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = Lower(c);
    return result;
}

std::string BrisnelEventUtils::ToUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = Upper(c);
    return result;
}

std::string BrisnelEventUtils::ToSnakeCase(std::string_view text) {
    return ToLowerCase(Joined(ToTokens(text), "_"));
}

std::string BrisnelEventUtils::ToKebabCase(std::string_view text) {
    return ToLowerCase(Joined(ToTokens(text), "-"));
}

std::string BrisnelEventUtils::ToCamelCase(std::string_view text) {
    const auto tokens = ToTokens(text);
    std::string result;
    for (size_t i = 0; i < tokens.size(); ++i)
        result += i == 0 ? ToLowerCase(tokens[i]) : Capitalized(tokens[i]);
    return result;
}

std::string BrisnelEventUtils::ToPascalCase(std::string_view text) {
    std::string result;
    for (const auto& token : ToTokens(text))
        result += Capitalized(token);
    return result;
}

std::string BrisnelEventUtils::Joined(const std::vector<std::string>& tokens, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0) result += separator;
        result += tokens[i];
    }
    return result;
}

std::string BrisnelEventUtils::Capitalized(std::string_view token) {
    std::string result = ToLowerCase(token);
    if (!result.empty()) result[0] = Upper(result[0]);
    return result;
}

}  // namespace QTX
