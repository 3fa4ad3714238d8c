/*
 * Classifies code points by fixed ranges, independent of the process locale. Digits are found by
 * binary search in a sorted table and white space by direct comparisons. Trim decodes UTF-8 one
 * code point at a time and applies the white space rule to each, and the test for blank text
 * builds on Trim.
 */
#include "platform/Text/Unicode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Text/Utf16.h"

namespace engine {
namespace {

// Every run of general category Nd, ascending.
constexpr std::array<std::pair<char32_t, char32_t>, 62> kDecimalDigits{{
    {0x30, 0x39},       {0x660, 0x669},     {0x6F0, 0x6F9},     {0x7C0, 0x7C9},     {0x966, 0x96F},
    {0x9E6, 0x9EF},     {0xA66, 0xA6F},     {0xAE6, 0xAEF},     {0xB66, 0xB6F},     {0xBE6, 0xBEF},
    {0xC66, 0xC6F},     {0xCE6, 0xCEF},     {0xD66, 0xD6F},     {0xDE6, 0xDEF},     {0xE50, 0xE59},
    {0xED0, 0xED9},     {0xF20, 0xF29},     {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},   {0xA620, 0xA629},
    {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},
    {0xABF0, 0xABF9},   {0xFF10, 0xFF19},   {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F},
    {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9}, {0x11450, 0x11459},
    {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x11739}, {0x118E0, 0x118E9},
    {0x11950, 0x11959}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9}, {0x16A60, 0x16A69},
    {0x16AC0, 0x16AC9}, {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9},
    {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
}};

}  // namespace

bool Unicode::IsDecimalDigit(char32_t codePoint) {
    // The first run whose end is not below the code point holds it, if any does.
    const auto run = std::lower_bound(kDecimalDigits.begin(), kDecimalDigits.end(), codePoint,
                                      [](const auto& range, char32_t value) { return range.second < value; });
    // The run found may start above the code point. 0x665 finds 0x660 to 0x669 and is a digit;
    // 0x41 finds the same run, but lies before its start.
    return run != kDecimalDigits.end() && run->first <= codePoint;
}

bool Unicode::IsWhiteSpace(char32_t codePoint) {
    if (codePoint == 0x20 || (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x85 ||
        codePoint == 0xA0)
        return true;
    // The ranges below start at 0x1680, so lower code points are settled here.
    if (codePoint < 0x1680) return false;
    return codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 ||
           codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

// Returns a view into utf8, valid only as long as that text. For " a b ", 'a' sets start 1 and end
// 2, then 'b' moves end to 4, giving "a b".
std::string_view Unicode::Trim(std::string_view utf8) {
    // The two begin crossed, so text without any other character than white space never gets start
    // below end and yields an empty view.
    size_t start = utf8.size();
    size_t end = 0;
    for (size_t offset = 0; offset < utf8.size();) {
        // DecodeNext moves offset past the code point, so its first byte is remembered for start.
        const size_t at = offset;
        const char32_t codePoint = Utf16::DecodeNext(utf8, offset);
        // An invalid byte decodes to the replacement character, which is not white space.
        if (IsWhiteSpace(codePoint)) continue;
        start = std::min(start, at);
        end = offset;
    }
    return start < end ? utf8.substr(start, end - start) : std::string_view();
}

bool Unicode::IsEmptyOrWhiteSpace(std::string_view utf8) {
    return Trim(utf8).empty();
}

}  // namespace engine
