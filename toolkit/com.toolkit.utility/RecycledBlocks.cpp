/*
 * Keeps freed blocks in one bin per size and alignment pair and hands them out last in, first out;
 * operator new is called only when the matching bin is empty.
 */
#include "toolkit/com.toolkit.utility/RecycledBlocks.h"

#include <new>

namespace Baseplex::Utility {

// Frees only the blocks lying in bins; a taken block belongs to its holder until Keep.
RecycledBlocks::~RecycledBlocks() {
    for (const Bin& bin : _bins)
        for (void* block : bin.blocks)
            Release(block, bin.alignment);
}

RecycledBlocks::Bin& RecycledBlocks::BinFor(std::size_t size, std::size_t alignment) {
    for (Bin& bin : _bins)
        if (bin.size == size && bin.alignment == alignment) return bin;
    // A new bin may move the others, so callers use the returned reference at once and do not
    // store it.
    return _bins.emplace_back(Bin{size, alignment, {}});
}

void* RecycledBlocks::Take(std::size_t size, std::size_t alignment) {
    Bin& bin = BinFor(size, alignment);
    if (bin.blocks.empty()) return Allocate(size, alignment);
    void* block = bin.blocks.back();
    bin.blocks.pop_back();
    return block;
}

void RecycledBlocks::Keep(void* block, std::size_t size, std::size_t alignment) {
    BinFor(size, alignment).blocks.push_back(block);
}

void* RecycledBlocks::Allocate(std::size_t size, std::size_t alignment) {
    return ::operator new(size, std::align_val_t(alignment));
}

void RecycledBlocks::Release(void* block, std::size_t alignment) {
    ::operator delete(block, std::align_val_t(alignment));
}

}  // namespace Baseplex::Utility
