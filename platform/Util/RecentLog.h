#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The last Capacity entries of a log that would otherwise grow for as long as its owner lives, and how many
// entries there have been. Entries are numbered from 0 in the order they were added; a reader that keeps
// the number it read up to picks up where it left off. Slots are written over in turn, so entries whose
// buffers fit the slot's allocate nothing once the ring has gone round.
template <typename T, std::size_t Capacity>
class RecentLog {
    static_assert(Capacity > 0);

public:
    template <typename U>
    void Add(U&& entry) {
        Append() = std::forward<U>(entry);
    }
    // The slot of a new entry, still holding the entry it held a round ago: the caller writes it whole.
    T& Append() {
        T& slot = _slots[_count % Capacity];
        ++_count;
        return slot;
    }

    // Entries added so far, dropped ones too.
    uint64_t count() const { return _count; }
    // The number of the oldest entry still held (count() when none is).
    uint64_t first() const { return std::max(_first, _count > Capacity ? _count - Capacity : 0); }
    bool empty() const { return first() == _count; }
    // Entry `number`, which must lie in [first(), count()).
    const T& operator[](uint64_t number) const { return _slots[number % Capacity]; }

    // The held entries, oldest first.
    std::vector<T> held() const {
        std::vector<T> entries;
        for (uint64_t number = first(); number < _count; ++number)
            entries.push_back((*this)[number]);
        return entries;
    }
    // Drops the held entries; numbering goes on.
    void Clear() { _first = _count; }

private:
    std::array<T, Capacity> _slots{};
    uint64_t _count = 0;
    uint64_t _first = 0;
};

}  // namespace engine
