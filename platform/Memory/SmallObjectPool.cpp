#include "platform/Memory/SmallObjectPool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_PASS_THROUGH 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_PASS_THROUGH 1
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kClassCount = SmallObjectPool::kLargestBlock / kGranule;
// Each refill of a size class carves one chunk of about this size into blocks.
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kMinBlocksPerChunk = 8;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    std::mutex mutex;
    FreeBlock* free = nullptr;
    // Every chunk carved, so that the memory stays reachable for leak checkers.
    std::vector<void*> chunks;
};

struct Pool {
    std::array<SizeClass, kClassCount> classes;
};

// Never destroyed: objects freed while the program exits still find it.
Pool& pool() {
    static Pool* const instance = new Pool();
    return *instance;
}

std::size_t ClassOf(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + kGranule - 1) / kGranule - 1;
}

void Refill(SizeClass& sizeClass, std::size_t blockSize) {
    const std::size_t count = std::max(kMinBlocksPerChunk, kChunkBytes / blockSize);
    auto* chunk = static_cast<std::byte*>(::operator new(count* blockSize));
    sizeClass.chunks.push_back(chunk);
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
        block->next = sizeClass.free;
        sizeClass.free = block;
    }
}

#ifndef ENGINE_POOL_PASS_THROUGH
// Each thread keeps the blocks it freed and hands them out again without taking a lock, up to this many
// a class; past it, or when the thread ends, they go back to the shared lists.
constexpr uint32_t kThreadCacheBlocks = 64;

// Plain data, so that a thread reaches it without a first-use check; the flush below is set up the first
// time the thread keeps a block.
struct ThreadCache {
    std::array<FreeBlock*, kClassCount> free{};
    std::array<uint32_t, kClassCount> count{};
    bool flushSetUp = false;
    // Once the thread's exit has flushed it, blocks go straight to the shared lists.
    bool ended = false;
};

thread_local ThreadCache t_cache;

void ReturnToShared(std::size_t index) {
    FreeBlock* first = t_cache.free[index];
    if (!first) return;
    FreeBlock* last = first;
    while (last->next)
        last = last->next;
    SizeClass& sizeClass = pool().classes[index];
    const std::lock_guard lock(sizeClass.mutex);
    last->next = sizeClass.free;
    sizeClass.free = first;
    t_cache.free[index] = nullptr;
    t_cache.count[index] = 0;
}

struct ThreadCacheFlush {
    ~ThreadCacheFlush() {
        for (std::size_t index = 0; index < kClassCount; ++index)
            ReturnToShared(index);
        t_cache.ended = true;
    }
};

void SetUpFlush() {
    thread_local const ThreadCacheFlush flush;
    (void)flush;
    t_cache.flushSetUp = true;
}
#endif

}  // namespace

void* SmallObjectPool::Allocate(std::size_t size) {
#ifdef ENGINE_POOL_PASS_THROUGH
    return ::operator new(size);
#else
    if (size > kLargestBlock) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    if (FreeBlock* cached = t_cache.free[index]) {
        t_cache.free[index] = cached->next;
        --t_cache.count[index];
        return cached;
    }
    SizeClass& sizeClass = pool().classes[index];
    const std::lock_guard lock(sizeClass.mutex);
    if (!sizeClass.free) Refill(sizeClass, (index + 1) * kGranule);
    FreeBlock* block = sizeClass.free;
    sizeClass.free = block->next;
    return block;
#endif
}

void SmallObjectPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifdef ENGINE_POOL_PASS_THROUGH
    ::operator delete(block);
#else
    if (size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    if (!t_cache.ended) {
        if (!t_cache.flushSetUp) SetUpFlush();
        freed->next = t_cache.free[index];
        t_cache.free[index] = freed;
        if (++t_cache.count[index] > kThreadCacheBlocks) ReturnToShared(index);
        return;
    }
    SizeClass& sizeClass = pool().classes[index];
    const std::lock_guard lock(sizeClass.mutex);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
#endif
}

bool SmallObjectPool::reusesBlocks() {
#ifdef ENGINE_POOL_PASS_THROUGH
    return false;
#else
    return true;
#endif
}

}  // namespace engine
