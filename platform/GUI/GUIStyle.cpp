/*
 * Measures text by arithmetic alone: code points times glyph width, lines times line height, plus
 * padding. CalcSize takes hard lines as they are, while CalcHeight goes through LineCount, which
 * wraps each hard line on its own when wordWrap is on. Both split text with the same helper, so
 * they agree on where hard lines end.
 */
#include "platform/GUI/GUIStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int32_t CodePoints(std::string_view text) {
    // Continuation bytes of UTF-8 are 10xxxxxx.
    return static_cast<int32_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Greedy word wrap of one hard line into lines of at most `perLine` code points.
int32_t WrappedLines(std::string_view line, int32_t perLine) {
    // Starts at 1 because an empty line still takes up a line.
    int32_t lines = 1;
    int32_t used = 0;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        int32_t word = CodePoints(line.substr(start, end - start));
        start = end + 1;
        // The 1 is the space between words. With perLine 5, "ab cd efg" puts "ab cd" on one line
        // (2 + 1 + 2 = 5); "efg" would need 9, so it opens a second.
        if (used > 0 && used + 1 + word <= perLine) {
            used += 1 + word;
            continue;
        }
        if (used > 0) {
            ++lines;
            used = 0;
        }
        // A word longer than a line fills whole lines first.
        while (word > perLine) {
            // A 12 code point word at perLine 5 adds two lines here and leaves 2 as the start of
            // the line that follows.
            ++lines;
            word -= perLine;
        }
        used = word;
    }
    return lines;
}

// Visits at least once, and a trailing newline yields a last empty line: "a\n" gives "a" and "".
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

const GUIStyle& GUIStyle::none() {
    static const GUIStyle style = [] {
        GUIStyle plain;
        plain.stretchWidth = false;
        return plain;
    }();
    return style;
}

float GUIStyle::lineHeight() const {
    // The default size 14 gives 16.8, rounded up to 17.
    return std::ceil(static_cast<float>(effectiveFontSize()) * 1.2f);
}

float GUIStyle::glyphWidth() const {
    return static_cast<float>(effectiveFontSize()) * 0.5f;
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
    int32_t widest = 0;
    int32_t lines = 0;
    ForEachLine(text, [&](std::string_view line) {
        widest = std::max(widest, CodePoints(line));
        ++lines;
    });
    const float width = fixedWidth > 0.0f ? fixedWidth
                                          : static_cast<float>(widest) * glyphWidth() +
                                                static_cast<float>(padding.horizontal());
    const float height = fixedHeight > 0.0f ? fixedHeight
                                            : static_cast<float>(lines) * lineHeight() +
                                                  static_cast<float>(padding.vertical());
    return {width, height};
}

int32_t GUIStyle::LineCount(std::string_view text, float width) const {
    const float inner = width - static_cast<float>(padding.horizontal());
    // Taken into a range an int holds before the cast: a NaN width fits one glyph a line, an unbounded
    // one any text.
    const float fit = std::floor(inner / glyphWidth());
    // At font size 14, a width of 100 with 12 of padding leaves 88, and 88 / 7 fits 12 glyphs.
    const int32_t perLine = fit >= 1.0f ? static_cast<int32_t>(std::min(fit, 1e9f)) : 1;
    int32_t lines = 0;
    ForEachLine(text, [&](std::string_view line) { lines += wordWrap ? WrappedLines(line, perLine) : 1; });
    return lines;
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
    if (fixedHeight > 0.0f) return fixedHeight;
    return static_cast<float>(LineCount(text, width)) * lineHeight() + static_cast<float>(padding.vertical());
}

}  // namespace engine
