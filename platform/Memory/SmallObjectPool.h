#pragma once

#include <cstddef>

namespace engine {

// Memory for the small objects a frame makes and drops again (tile states, tweens, waits, coroutine
// frames, map nodes): freed blocks are kept by size class and handed out again, so that once the pool has
// seen a match's peak, frames take nothing from the heap. Blocks above kLargestBlock come from the heap.
// Memory it holds is never given back. Any thread may allocate and free.
class SmallObjectPool {
public:
    static constexpr std::size_t kLargestBlock = 2048;

    SmallObjectPool() = delete;

    // A block of at least size bytes, aligned for any standard type; Free takes the same size back.
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // False in AddressSanitizer builds, which hand every block to the heap so that it checks each use.
    static bool reusesBlocks();
};

}  // namespace engine
