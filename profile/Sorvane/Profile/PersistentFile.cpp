/*
 * Reads a stored file as raw bytes, converts them to UTF-8 according to their byte-order mark, and
 * moves files that failed to load out of the way. PersistentDataObject parses the text from
 * ReadText and, when reading or parsing throws, calls SetAside before it starts with new data.
 */
#include "profile/Sorvane/Profile/PersistentFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/Storage/FileAside.h"
#include "platform/Text/Utf16.h"

namespace Sorvane::Profile {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) {
    // substr clamps to the available length, so input shorter than the mark compares unequal
    // instead of throwing.
    return bytes.substr(0, mark.size()) == mark;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Stops before an incomplete last pair, so a stray final byte is dropped. Little-endian bytes
    // 41 00 give 0x0041, "A".
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
    }
    // Converted as one string, because a surrogate pair spans two units.
    return engine::Utf16::ToUtf8(units);
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string text;
    text.reserve(bytes.size() / 4);
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        char32_t codePoint = 0;
        // Builds the value from its most significant byte down, so little-endian input is read
        // from offset 3 to 0. The cast to unsigned char keeps bytes from 0x80 up from being
        // sign-extended into the higher bits.
        for (size_t k = 0; k < 4; ++k)
            codePoint = codePoint << 8 | static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
        engine::Utf16::AppendUtf8(text, codePoint);
    }
    return text;
}

}  // namespace

std::string PersistentFile::ReadText(const std::filesystem::path& path) {
    // Binary mode prevents newline translation, which could corrupt UTF-16 and UTF-32 data before
    // decoding.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) throw std::runtime_error("cannot read " + path.string());
    return DecodeText(bytes);
}

std::string PersistentFile::DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // UTF-32 little-endian shares its first two bytes with UTF-16's mark, so it is tested first.
    if (StartsWith(bytes, "\xFF\xFE\0\0"sv)) return FromUtf32(bytes.substr(4), false);
    if (StartsWith(bytes, "\0\0\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
    if (StartsWith(bytes, "\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    // Without a mark the bytes pass through unchecked, and an empty file gives empty text.
    return std::string(bytes);
}

std::filesystem::path PersistentFile::SetAside(const std::filesystem::path& path, std::string& error) {
    try {
        // Only filesystem_error becomes an empty path with a message; other exceptions reach the
        // caller.
        return engine::FileAside::Move(path, ".unreadable");
    } catch (const std::filesystem::filesystem_error& failure) {
        error = failure.code().message();
        return {};
    }
}

}  // namespace Sorvane::Profile
