#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace QTX {

// Counters that persist in the SDK's files, whose stored values come from outside: a negative count is
// refused and counts from 0, and a count never passes the largest 32-bit value (it would wrap to a
// negative one). Both are SDK warnings naming the counter ("[UserProfile] session count").
class StoredCounter {
public:
    static constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

    // The stored value, or 0 for a negative one.
    static int32_t Checked(int32_t stored, std::string_view counter);

    // count + amount (amount ≥ 0), held at the largest value. nameOf makes the counter's name, only when a
    // warning needs it.
    template <std::invocable NameOf>
    static int32_t Add(int32_t count, int32_t amount, const NameOf& nameOf) {
        if (amount <= 0) return count;
        if (count <= kLargest - amount) return count + amount;
        WarnAtLargest(nameOf());
        return kLargest;
    }
    template <std::invocable NameOf>
    static int32_t Next(int32_t count, const NameOf& nameOf) {
        return Add(count, 1, nameOf);
    }
    static int32_t Next(int32_t count, std::string_view counter) {
        return Next(count, [counter] { return std::string(counter); });
    }

private:
    static void WarnAtLargest(const std::string& counter);
};

}  // namespace QTX
