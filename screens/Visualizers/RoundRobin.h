#pragma once

#include <cstddef>
#include <functional>

namespace Screens {

// The billboard managers' sweep: visit the entries in order from the saved index (0 when past the end),
// wrapping around, until each was visited once or budget entries were updated; the index is left just after
// the last visited entry. visit(i) says whether entry i was updated.
class RoundRobin {
public:
    static void Sweep(std::size_t count, std::size_t& currentIndex, int budget,
                      const std::function<bool(std::size_t)>& visit);
};

}  // namespace Screens
