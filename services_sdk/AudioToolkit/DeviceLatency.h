#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QTX {

// One row of the headset table: a model and how late its sound reaches the ear, in milliseconds.
struct DeviceLatency {
    std::string deviceName;
    int32_t latencyIOS = 0;
    int32_t latencyAndroid = 0;

    // How many of the tokens longer than one character occur in the lower-cased model name (a repeated token
    // counts each time).
    int32_t GetSimilarityScore(const std::vector<std::string>& tokens) const;

    // The rows of the "device-latency" text: line-feed rows after a header row, TAB-separated columns
    // (empty ones dropped), a missing or non-numeric latency reading as 0.
    static std::vector<DeviceLatency> ParseTable(std::string_view text);
    // The name trimmed, lower-cased and split at spaces, without empty tokens.
    static std::vector<std::string> Tokenize(std::string_view deviceName);
    // ASCII letters lower-cased; other characters are kept.
    static std::string ToLower(std::string_view text);
};

}  // namespace QTX
