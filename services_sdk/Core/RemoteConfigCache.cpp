/*
 * Turns a dictionary into cache text and back, one entry per line. Encode leaves out keys that
 * would break the line format and passes values through EncodeValue; ReadEntries splits the lines
 * again and undoes this with DecodeValue. Callers read the version line separately, through
 * FirstLine.
 */
#include "services_sdk/Core/RemoteConfigCache.h"

#include "platform/Util/Base64.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

bool RemoteConfigCache::IsStorableKey(std::string_view key) {
    return key.find_first_of("\t\r\n") == std::string_view::npos;
}

std::string RemoteConfigCache::EncodeValue(std::string_view value) {
    // Plain text that happens to start with the marker is encoded too, or DecodeValue would take
    // it for Base64.
    const bool needsEncoding =
        value.find_first_of("\r\n") != std::string_view::npos || value.starts_with(base64Prefix);
    if (!needsEncoding) return std::string(value);
    return std::string(base64Prefix) + engine::Base64::Encode(value);
}

std::string RemoteConfigCache::DecodeValue(std::string_view value) {
    if (!value.starts_with(base64Prefix)) return std::string(value);
    return engine::Base64::Decode(value.substr(base64Prefix.size()));
}

std::string RemoteConfigCache::Encode(const Dictionary& values, int32_t version) {
    std::string text = std::string(VERSION_PREFIX) + std::to_string(version) + "\n";
    for (const auto& [key, value] : values) {
        if (!IsStorableKey(key)) {
            QTXDebug::LogWarning("[RemoteConfig] Key with a TAB or line break left out of the cache: <" +
                                 key + ">");
            continue;
        }
        text.append(key).append("\t").append(EncodeValue(value)).append("\n");
    }
    return text;
}

std::string_view RemoteConfigCache::FirstLine(std::string_view text) {
    // Without a line break find gives npos, the largest size, so min picks the whole text.
    return text.substr(0, std::min(text.find('\n'), text.size()));
}

void RemoteConfigCache::ReadEntries(std::string_view text,
                                    const std::function<void(std::string, std::string)>& onEntry,
                                    const std::function<void(int32_t, std::string_view)>& onBadLine) {
    size_t start = text.find('\n');
    int32_t lineNumber = 1;
    // A final line break adds no empty entry: in "version:3\na\t1\n" the last break is at 13 of 14
    // characters, so the loop ends there.
    while (start != std::string_view::npos && start + 1 < text.size()) {
        ++start;
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // Only the first TAB separates, so a value may hold TABs itself.
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            onBadLine(lineNumber, line);
        else
            onEntry(std::string(line.substr(0, tab)), DecodeValue(line.substr(tab + 1)));
        start = end < text.size() ? end : std::string_view::npos;
    }
}

}  // namespace QTX
