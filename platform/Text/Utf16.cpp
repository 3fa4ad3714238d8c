/*
 * Converts between UTF-8 and UTF-16, and measures or cuts UTF-8 text by UTF-16 code units. The
 * functions that read UTF-8 loop over DecodeNext, which moves their offset on by at least one byte
 * a call, so the loops end on malformed text too. Characters are written as UTF-8 through
 * AppendUtf8, and no state outlives a call.
 */
#include "platform/Text/Utf16.h"

namespace engine {

// offset must be below utf8.size(), since the first byte is read unchecked. The lead byte gives
// the length and the top bits, and each further byte adds six: E2 82 AC starts as 0x2, becomes
// 0x82, then 0x20AC.
char32_t Utf16::DecodeNext(std::string_view utf8, size_t& offset) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(offset);
    int extra = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        codePoint = lead & 0x1F;
        // The smallest value that needs this length: C0 80 decodes to 0, which is below it, and is
        // turned down.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++offset;
        return kReplacementCharacter;
    }
    // The last byte needed is at offset + extra, so that has to lie inside the text before the
    // loop reads it.
    if (offset + extra >= utf8.size()) {
        ++offset;
        return kReplacementCharacter;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: E2
            // 41 42 gives U+FFFD, A, B.
            ++offset;
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, encoded surrogates and values past U+10FFFF are not valid UTF-8.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++offset;
        return kReplacementCharacter;
    }
    offset += extra + 1;
    return codePoint;
}

void Utf16::AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

size_t Utf16::Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t offset = 0; offset < utf8.size();)
        units += UnitsOf(DecodeNext(utf8, offset));
    return units;
}

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes make one unit, and four bytes make two.
    out.reserve(utf8.size());
    for (size_t offset = 0; offset < utf8.size();) {
        const char32_t codePoint = DecodeNext(utf8, offset);
        if (codePoint > 0xFFFF) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            const char32_t value = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(codePoint));
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsSurrogate(unit) ? kReplacementCharacter : unit);
        }
    }
    return out;
}

// The kept characters are encoded again rather than sliced out, so an invalid byte comes back as
// the three bytes of U+FFFD.
std::string Utf16::Prefix(std::string_view utf8, size_t maxUnits) {
    std::string out;
    size_t units = 0;
    for (size_t offset = 0; offset < utf8.size();) {
        const char32_t codePoint = DecodeNext(utf8, offset);
        units += UnitsOf(codePoint);
        if (units > maxUnits) break;
        AppendUtf8(out, codePoint);
    }
    return out;
}

std::string Utf16::Suffix(std::string_view utf8, size_t maxUnits) {
    size_t units = Length(utf8);
    size_t offset = 0;
    // Drops characters from the front until the rest fits. Length decoded the same bytes, so units
    // can't wrap below zero; U+1F600 followed by b with maxUnits 2 goes from 3 to 1.
    while (units > maxUnits && offset < utf8.size())
        units -= UnitsOf(DecodeNext(utf8, offset));
    std::string out;
    while (offset < utf8.size())
        AppendUtf8(out, DecodeNext(utf8, offset));
    return out;
}

std::string Utf16::ReplaceSurrogatePairs(std::string_view utf8, std::string_view replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t offset = 0; offset < utf8.size();) {
        const char32_t codePoint = DecodeNext(utf8, offset);
        // An invalid byte decodes to U+FFFD, which is one unit, so it is never swapped for
        // replacement.
        if (UnitsOf(codePoint) == 2)
            out.append(replacement);
        else
            AppendUtf8(out, codePoint);
    }
    return out;
}

}  // namespace engine
