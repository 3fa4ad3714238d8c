#pragma once

#include <ranges>
#include <unordered_set>

#include "toolkit/com.toolkit.utility/HashSetPool.h"
#include "toolkit/com.toolkit.utility/RecyclingAllocator.h"

namespace Baseplex::Utility {

// Pooled-set shortcuts for sequences and sets.
class XHashSetPool {
public:
    // A set from the element type's pool, filled with the sequence's elements in order.
    template <std::ranges::input_range Range>
    static auto& ToHashSetPooled(const Range& sequence) {
        using T = std::ranges::range_value_t<Range>;
        auto& set = HashSetPool<T>::New();
        for (const auto& element : sequence)
            set.insert(element);
        return set;
    }

    template <typename T, typename Hash, typename KeyEqual>
    static void Free(std::unordered_set<T, Hash, KeyEqual, RecyclingAllocator<T>>& set) {
        HashSetPool<T, Hash, KeyEqual>::Free(set);
    }
};

}  // namespace Baseplex::Utility
