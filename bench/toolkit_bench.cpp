/*
 * Measures the time and heap allocations of one event bus trigger, with matching handlers and
 * without. The replaced operator new forms all go through Counted, and each loop adds up the
 * counter's growth around Trigger. Both benchmarks register handlers on local listeners first and
 * unregister them before returning.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/Events/Delegate.h"
#include "toolkit/com.toolkit.utility/KelEmptyEventArgs.h"
#include "toolkit/com.toolkit.utility/KelEventBus.h"
#include "toolkit/com.toolkit.utility/KelEventHook.h"

// Counts every heap allocation, the aligned ones the pooled sets' nodes come from included, so a
// benchmark can report how many one trigger makes.
namespace {
std::atomic<long> allocations{0};

// Shared by the four replaced new forms, so plain, array and aligned requests are each counted
// once.
void* Counted(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t bytes = size == 0 ? 1 : size;
    // aligned_alloc is given a size rounded up to a multiple of the alignment: 40 bytes at
    // alignment 32 become (40 + 31) / 32 * 32 = 64.
    void* block = alignment <= alignof(std::max_align_t)
                      ? std::malloc(bytes)
                      : std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    if (!block) throw std::bad_alloc();
    return block;
}
}  // namespace

void* operator new(std::size_t size) {
    return Counted(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return Counted(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Counted(size, static_cast<std::size_t>(alignment));
}
// Blocks from malloc and from aligned_alloc are both released with free, so every delete form can
// ignore size and alignment.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

namespace {

using Baseplex::Utility::KelEmptyEventArgs;
using Baseplex::Utility::KelEventBus;
using Baseplex::Utility::KelEventHook;

// The handlers change sum so that a call has a visible effect.
struct Listener {
    int64_t sum = 0;
    void OnRank(int32_t rank) { sum += rank; }
    void OnEmpty(KelEmptyEventArgs) { ++sum; }
};

// A warm trigger of a hook with a few rank handlers: the snapshot set comes back from the pool with its
// nodes, so once the first trigger has run none allocates.
void BM_TriggerWarm(benchmark::State& state) {
    const KelEventHook hook("FORCE_END_GAME");
    Listener listeners[4];
    for (Listener& listener : listeners)
        KelEventBus::Register<int32_t>(hook, {&listener, &Listener::OnRank});
    // Runs before counting starts, so the first trigger's allocations stay out of the average.
    KelEventBus::Trigger(hook, int32_t{1});

    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        KelEventBus::Trigger(hook, int32_t{2});
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    // Keeps the handlers' work observable; after n iterations the sum is 1 + 2n.
    benchmark::DoNotOptimize(listeners[0].sum);
    state.counters["allocs/trigger"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    // The listeners are locals, so the bus must let go of their addresses before this function
    // returns. The same object and method pair is passed as at registration.
    for (Listener& listener : listeners)
        KelEventBus::Unregister<int32_t>(hook, {&listener, &Listener::OnRank});
}
BENCHMARK(BM_TriggerWarm);

// A trigger whose hook has only handlers of another argument type: walked, no set taken.
void BM_TriggerWithoutMatchingHandlers(benchmark::State& state) {
    const KelEventHook hook("FORCE_END_GAME");
    Listener listener;
    // The handler takes KelEmptyEventArgs while the loop triggers with an int32_t, so the types
    // never match.
    KelEventBus::Register<KelEmptyEventArgs>(hook, {&listener, &Listener::OnEmpty});

    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        KelEventBus::Trigger(hook, int32_t{2});
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs/trigger"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    // Must name the argument type used at registration, and must run while the listener still
    // exists.
    KelEventBus::Unregister<KelEmptyEventArgs>(hook, {&listener, &Listener::OnEmpty});
}
BENCHMARK(BM_TriggerWithoutMatchingHandlers);

}  // namespace
BENCHMARK_MAIN();
