#pragma once

#include <cstddef>
#include <memory>

#include "toolkit/com.toolkit.utility/RecycledBlocks.h"

namespace Baseplex::Utility {

// A container allocator that keeps the elements' nodes it frees for reuse (RecycledBlocks). Copies made
// for rebinding share the kept blocks; a copied container gets blocks of its own.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() : _blocks(std::make_shared<RecycledBlocks>()) {}
    // Declared so that a move copies: a moved-from container must keep a working allocator.
    RecyclingAllocator(const RecyclingAllocator&) noexcept = default;
    RecyclingAllocator& operator=(const RecyclingAllocator&) noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>& other) noexcept : _blocks(other._blocks) {}  // NOLINT

    T* allocate(std::size_t count) {
        if (count == 1) return static_cast<T*>(_blocks->Take(sizeof(T), alignof(T)));
        return static_cast<T*>(RecycledBlocks::Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* block, std::size_t count) {
        if (count == 1) {
            _blocks->Keep(block, sizeof(T), alignof(T));
            return;
        }
        RecycledBlocks::Release(block, alignof(T));
    }

    RecyclingAllocator select_on_container_copy_construction() const { return RecyclingAllocator(); }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>& other) const {
        return _blocks == other._blocks;
    }

private:
    template <typename U>
    friend class RecyclingAllocator;

    std::shared_ptr<RecycledBlocks> _blocks;
};

}  // namespace Baseplex::Utility
