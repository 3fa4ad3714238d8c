#pragma once

#include <vector>

namespace MatchFlow {

// List helpers of the match flow.
class GameFlowControllerExtensions final {
public:
    // Appends every element of items that is not null, in order.
    template <typename T, typename Range>
    static void AddRangeNotNull(std::vector<T>& list, const Range& items) {
        for (const auto& item : items) {
            if (item) list.push_back(item);
        }
    }
};

}  // namespace MatchFlow
