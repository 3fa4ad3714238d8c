#pragma once

#include <cstddef>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A pattern that does not compile; the message names the pattern and the reason.
class RegexPatternError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One match: its text, byte offset and the capture groups (group 0 is the whole match; a group that took
// no part is empty).
struct RegexMatch {
    bool success = false;
    size_t index = 0;
    std::string value;
    std::vector<std::string> groups;
};

// Regular expressions in the ECMAScript grammar on UTF-8 bytes: \d, \w and \s and ranges are ASCII. Inside
// a character class a '-' must come first or last ([\w.-]), since a range from a class is an error here.
class Regex {
public:
    enum class Options { None = 0, IgnoreCase = 1 };

    // Throws RegexPatternError.
    explicit Regex(std::string_view pattern, Options options = Options::None);

    const std::string& pattern() const { return _pattern; }

    // Whether a match is found anywhere in the input.
    bool IsMatch(std::string_view input) const;
    // The first match, or one with success false.
    RegexMatch Match(std::string_view input) const;
    // Every match replaced; the replacement may name groups as $1, $2 and the whole match as $&.
    std::string Replace(std::string_view input, std::string_view replacement) const;
    // The pieces between matches, empty pieces included.
    std::vector<std::string> Split(std::string_view input) const;

    static bool IsMatch(std::string_view input, std::string_view pattern);
    static std::string Replace(std::string_view input, std::string_view pattern,
                               std::string_view replacement);

private:
    std::string _pattern;
    std::regex _regex;
};

}  // namespace engine
