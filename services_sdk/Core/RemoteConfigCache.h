#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace QTX {

// The text of the "RemoteConfig.kv" cache: "version:<n>", then one "key<TAB>value" line per entry. A value
// that holds a line break, or that itself starts with the encoding marker, is stored as the marker and the
// Base64 of its bytes, so every value reads back as it was. Keys holding a TAB or a line break cannot be
// stored: they are left out and logged.
class RemoteConfigCache {
public:
    using Dictionary = std::map<std::string, std::string>;

    static constexpr std::string_view base64Prefix = "base64:";
    static constexpr std::string_view VERSION_PREFIX = "version:";

    static std::string Encode(const Dictionary& values, int32_t version);
    static std::string EncodeValue(std::string_view value);
    // Throws engine::FormatException for a marked value whose Base64 is broken.
    static std::string DecodeValue(std::string_view value);
    static bool IsStorableKey(std::string_view key);
    // Each entry line of the text after its first line: onEntry with (key, decoded value), or onBadLine with
    // the line number (the version line is 1) and the line. A decoding failure passes through.
    static void ReadEntries(std::string_view text,
                            const std::function<void(std::string, std::string)>& onEntry,
                            const std::function<void(int32_t, std::string_view)>& onBadLine);
    // The first line of the text, nothing for an empty text.
    static std::string_view FirstLine(std::string_view text);
};

}  // namespace QTX
