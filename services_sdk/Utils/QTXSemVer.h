#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace QTX {

// A version of two to four dot-separated numbers. `extra` is -1 when there is no fourth part; ZERO is
// the invalid version, which sorts below every valid one.
struct QTXSemVer {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;
    int32_t extra = -1;

    static const QTXSemVer ZERO;
    static constexpr std::string_view VERSION_PATTERN = R"(^(\d+)\.(\d+)(?:\.(\d+))?(?:\.(\d+))?$)";

    constexpr QTXSemVer() = default;
    constexpr QTXSemVer(int32_t majorPart, int32_t minorPart, int32_t patchPart, int32_t extraPart)
        : major(majorPart), minor(minorPart), patch(patchPart), extra(extraPart) {}
    explicit QTXSemVer(std::string_view text);

    // The four parts of the text; ZERO's for empty text, and, with an SDK warning, for text of another shape.
    static std::array<int32_t, 4> ParseVersionString(std::string_view text);

    bool isValid() const { return *this != ZERO; }
    bool Equals(const QTXSemVer& other) const { return *this == other; }
    int32_t CompareTo(const QTXSemVer& other) const;
    static int32_t Compare(const QTXSemVer& x, const QTXSemVer& y) { return x.CompareTo(y); }

    bool operator==(const QTXSemVer&) const = default;
    std::strong_ordering operator<=>(const QTXSemVer& other) const { return CompareTo(other) <=> 0; }

    // "-" for ZERO, else "1.2.3" or "1.2.3.4".
    std::string ToString() const;
    int32_t GetHashCode() const;
};

inline constexpr QTXSemVer QTXSemVer::ZERO{0, 0, 0, -1};

}  // namespace QTX
