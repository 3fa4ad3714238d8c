#include "services_sdk/AudioToolkit/DeviceLatency.h"

#include "platform/Text/Unicode.h"
#include "platform/Text/Utf16.h"
#include "platform/Util/Parse.h"

namespace QTX {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int32_t Latency(const std::vector<std::string_view>& columns, size_t index) {
    int32_t value = 0;
    if (index >= columns.size() || !engine::Parse::TryParseInt(columns[index], value)) return 0;
    return value;
}

}  // namespace

std::string DeviceLatency::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string> DeviceLatency::Tokenize(std::string_view deviceName) {
    const std::string lower = ToLower(engine::Unicode::Trim(deviceName));
    std::vector<std::string> tokens;
    for (const std::string_view token : Split(lower, ' '))
        tokens.emplace_back(token);
    return tokens;
}

int32_t DeviceLatency::GetSimilarityScore(const std::vector<std::string>& tokens) const {
    const std::string model = ToLower(deviceName);
    int32_t score = 0;
    for (const auto& token : tokens) {
        if (engine::Utf16::Length(token) > 1 && model.find(token) != std::string::npos) ++score;
    }
    return score;
}

std::vector<DeviceLatency> DeviceLatency::ParseTable(std::string_view text) {
    std::vector<DeviceLatency> rows;
    const auto lines = Split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto columns = Split(lines[i], '\t');
        if (columns.empty()) continue;
        rows.push_back({std::string(columns[0]), Latency(columns, 1), Latency(columns, 2)});
    }
    return rows;
}

}  // namespace QTX
