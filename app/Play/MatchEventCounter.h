#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Counts every event the match hub raises while it lives, and the longest spacebar streak announced.
class MatchEventCounter {
public:
    MatchEventCounter();
    ~MatchEventCounter();
    MatchEventCounter(const MatchEventCounter&) = delete;
    MatchEventCounter& operator=(const MatchEventCounter&) = delete;

    // (event name, times raised) for every hub event, in the hub's order.
    std::vector<std::pair<std::string, int32_t>> Counts() const;
    int32_t bestStreak() const { return _bestStreak; }

private:
    static constexpr size_t kEventCount = 12;

    std::array<int32_t, kEventCount> _counts{};
    int32_t _bestStreak = 0;
};

}  // namespace app
