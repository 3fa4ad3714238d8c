#pragma once

#include <cstddef>
#include <vector>

namespace Baseplex::Utility {

// Single-element blocks a container freed, kept by size and alignment to be handed out again, so a
// container that is cleared and refilled allocates nothing once it has held as many elements before.
// Not thread-safe: it belongs to one container, used by one thread at a time.
class RecycledBlocks {
public:
    RecycledBlocks() = default;
    ~RecycledBlocks();
    RecycledBlocks(const RecycledBlocks&) = delete;
    RecycledBlocks& operator=(const RecycledBlocks&) = delete;

    // A kept block of that shape, or a new one.
    void* Take(std::size_t size, std::size_t alignment);
    void Keep(void* block, std::size_t size, std::size_t alignment);

    static void* Allocate(std::size_t size, std::size_t alignment);
    static void Release(void* block, std::size_t alignment);

private:
    struct Bin {
        std::size_t size;
        std::size_t alignment;
        std::vector<void*> blocks;
    };

    Bin& BinFor(std::size_t size, std::size_t alignment);

    std::vector<Bin> _bins;
};

}  // namespace Baseplex::Utility
