/*
 * Walks the text one decoded character at a time, copying printable ones unchanged and escaping
 * the others byte by byte.
 */
#include "app/ErrorLine.h"

#include <fmt/format.h>

#include "platform/Text/Utf16.h"

namespace app {

std::string ErrorLine::Printable(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = engine::Utf16::DecodeNext(text, offset);
        // A real U+FFFD in the text takes three bytes, so a replacement character that consumed
        // one byte marks a broken sequence.
        const bool invalid = character == engine::Utf16::kReplacementCharacter && offset - start == 1;
        const bool control = character < 0x20 || (character >= 0x7F && character <= 0x9F);
        if (!invalid && !control) {
            line.append(text.substr(start, offset - start));
            continue;
        }
        // A line feed becomes \x0A, and the two-byte control U+0085 becomes \xC2\x85.
        for (std::size_t i = start; i < offset; ++i)
            line += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i]));
    }
    return line;
}

}  // namespace app
