#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/Memory/SmallObjectPool.h"

namespace engine {

// A standard allocator on the SmallObjectPool, for containers and std::allocate_shared of objects that
// come and go every frame. Stateless: every PoolAllocator is equal to every other.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(SmallObjectPool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { SmallObjectPool::Free(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// Text on the pool, for names held by objects that come and go with the game's moments.
using PooledString = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

// Shorthand for std::allocate_shared on the pool.
template <typename T, typename... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
