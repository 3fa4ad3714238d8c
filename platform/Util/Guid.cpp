/*
 * Makes random identifiers and prints them as hexadecimal. NewGuid fills the bytes from two 64-bit
 * draws, then overwrites the version and variant bits, so those steps must come last. ToString
 * writes the bytes in stored order and adds the punctuation the format asks for.
 */
#include "platform/Util/Guid.h"

#include <random>

#include <fmt/format.h>

#include "platform/Util/FormatException.h"

namespace engine {

Guid Guid::NewGuid() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    Bytes bytes;
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t value = generator();
        for (size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<uint8_t>(value >> (8 * j));
    }
    // Just the high four bits are replaced: a random 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToString(std::string_view format) const {
    std::string digits;
    digits.reserve(36);
    for (size_t i = 0; i < _bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 split the digits 8-4-4-4-12.
        if (format != "N" && (i == 4 || i == 6 || i == 8 || i == 10)) digits.push_back('-');
        fmt::format_to(std::back_inserter(digits), "{:02x}", _bytes[i]);
    }
    if (format.empty() || format == "D" || format == "N") return digits;
    if (format == "B") return "{" + digits + "}";
    if (format == "P") return "(" + digits + ")";
    throw FormatException(fmt::format("Unknown identifier format \"{}\"", format));
}

}  // namespace engine
