#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// Case rules for names, keys and schemes: A to Z only, whatever the process locale.
class AsciiCase {
public:
    static constexpr char Lower(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }

    static std::string Lower(std::string_view text) {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return Lower(c); });
        return lower;
    }

    static constexpr bool Equals(std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
    }

    static constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
        return text.size() >= prefix.size() && Equals(text.substr(0, prefix.size()), prefix);
    }

    // Orders as the lower-case texts would, without building them.
    static constexpr bool Less(std::string_view a, std::string_view b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Lower(x) < Lower(y); });
    }
};

}  // namespace engine
