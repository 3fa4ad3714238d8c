#include "services_sdk/Utils/QTXSemVer.h"

#include <charconv>
#include <optional>
#include <regex>

#include <fmt/format.h>

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const auto start = text.find_first_not_of(kBlank);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kBlank) - start + 1);
}

// A group of digits as a 32-bit integer; nothing when absent or too long.
std::optional<int32_t> ReadGroup(const std::csub_match& group) {
    if (!group.matched) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(&*group.first, &*group.first + group.length(), value);
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

QTXSemVer::QTXSemVer(std::string_view text) {
    const auto parts = ParseVersionString(text);
    major = parts[0];
    minor = parts[1];
    patch = parts[2];
    extra = parts[3];
}

std::array<int32_t, 4> QTXSemVer::ParseVersionString(std::string_view text) {
    constexpr std::array<int32_t, 4> kZero{ZERO.major, ZERO.minor, ZERO.patch, ZERO.extra};
    if (text.empty()) return kZero;
    const std::string_view trimmed = Trim(text);
    static const std::regex pattern{std::string(VERSION_PATTERN)};
    std::cmatch match;
    if (!std::regex_match(trimmed.data(), trimmed.data() + trimmed.size(), match, pattern)) {
        QTXDebug::LogWarning("[QTXSemVer] Invalid version string: [" + std::string(trimmed) + "]");
        return kZero;
    }
    return {ReadGroup(match[1]).value_or(0), ReadGroup(match[2]).value_or(0), ReadGroup(match[3]).value_or(0),
            ReadGroup(match[4]).value_or(-1)};
}

int32_t QTXSemVer::CompareTo(const QTXSemVer& other) const {
    const bool valid = isValid();
    const bool otherValid = other.isValid();
    if (!valid || !otherValid) return valid == otherValid ? 0 : (valid ? 1 : -1);
    for (const auto& [mine, theirs] : {std::pair{major, other.major}, std::pair{minor, other.minor},
                                       std::pair{patch, other.patch}, std::pair{extra, other.extra}}) {
        if (mine != theirs) return mine < theirs ? -1 : 1;
    }
    return 0;
}

std::string QTXSemVer::ToString() const {
    if (*this == ZERO) return "-";
    if (extra == -1) return fmt::format("{}.{}.{}", major, minor, patch);
    return fmt::format("{}.{}.{}.{}", major, minor, patch, extra);
}

int32_t QTXSemVer::GetHashCode() const {
    // Wrapping 32-bit arithmetic, done unsigned to stay defined.
    uint32_t hash = 17;
    for (const int32_t part : {major, minor, patch, extra})
        hash = hash * 23u + static_cast<uint32_t>(part);
    return static_cast<int32_t>(hash);
}

}  // namespace QTX
