/*
 * Compiles a pattern once into a std::regex, which the const member functions then search with.
 * The static forms build a new Regex on each call, so a pattern used repeatedly is cheaper to keep
 * as an object.
 */
#include "platform/Text/Regex.h"

#include <iterator>

namespace engine {

Regex::Regex(std::string_view pattern, Options options) : _pattern(pattern) {
    auto flags = std::regex::ECMAScript;
    if (options == Options::IgnoreCase) flags |= std::regex::icase;
    try {
        _regex = std::regex(_pattern, flags);
    } catch (const std::regex_error& error) {
        throw RegexPatternError("Invalid pattern '" + _pattern + "': " + error.what());
    }
}

bool Regex::IsMatch(std::string_view input) const {
    return std::regex_search(input.begin(), input.end(), _regex);
}

RegexMatch Regex::Match(std::string_view input) const {
    RegexMatch result;
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(input.begin(), input.end(), match, _regex)) return result;
    result.success = true;
    result.index = static_cast<size_t>(match.position(0));
    // match holds iterators into input; copying the text out lets the result outlive the input.
    result.value = match.str(0);
    for (const auto& group : match)
        result.groups.push_back(group.matched ? group.str() : std::string());
    return result;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
    std::string output;
    // Text outside the matches is copied through, so input without a match comes back unchanged.
    // Pattern "(\d)" with replacement "<$1>" turns "a1" into "a<1>".
    std::regex_replace(std::back_inserter(output), input.begin(), input.end(), _regex,
                       std::string(replacement));
    return output;
}

// Splitting "a,b,,c" on "," gives "a", "b", "" and "c".
std::vector<std::string> Regex::Split(std::string_view input) const {
    std::vector<std::string> pieces;
    using Iterator = std::regex_iterator<std::string_view::const_iterator>;
    auto last = input.begin();
    for (Iterator it(input.begin(), input.end(), _regex), end; it != end; ++it) {
        const auto& match = *it;
        // An empty match between two characters does not split.
        if (match.length(0) == 0) continue;
        pieces.emplace_back(last, match[0].first);
        last = match[0].second;
    }
    // Added even when empty, so "a," gives "a" and "", and input without a match comes back as a
    // single piece.
    pieces.emplace_back(last, input.end());
    return pieces;
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern) {
    return Regex(pattern).IsMatch(input);
}

std::string Regex::Replace(std::string_view input, std::string_view pattern, std::string_view replacement) {
    return Regex(pattern).Replace(input, replacement);
}

}  // namespace engine
