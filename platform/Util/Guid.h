#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier. NewGuid makes a random version-4 one from a generator seeded by the system's
// entropy source (one per thread).
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    Guid() = default;
    explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    static Guid NewGuid();
    static Guid Empty() { return Guid(); }

    // "D" (default, also for ""): 8-4-4-4-12 lowercase hex digits with hyphens; "N": 32 digits without them;
    // "B" and "P": the "D" form in braces or parentheses. Throws FormatException for another format.
    std::string ToString(std::string_view format = "D") const;

    const Bytes& bytes() const { return _bytes; }
    bool operator==(const Guid&) const = default;

private:
    Bytes _bytes{};
};

}  // namespace engine
