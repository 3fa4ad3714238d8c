/*
 * Spreads work over several calls by resuming at the saved index.
 */
#include "screens/Visualizers/RoundRobin.h"

namespace Screens {

void RoundRobin::Sweep(std::size_t count, std::size_t& currentIndex, int budget,
                       const std::function<bool(std::size_t)>& visit) {
    if (count == 0) return;
    if (currentIndex >= count) currentIndex = 0;
    int updated = 0;
    // With 5 entries, index 3 and budget 3, entries 3, 4 and 0 are updated and the index ends at
    // 1.
    for (std::size_t visited = 0; visited < count && updated < budget; ++visited) {
        const std::size_t index = currentIndex;
        currentIndex = (currentIndex + 1) % count;
        if (visit(index)) ++updated;
    }
}

}  // namespace Screens
