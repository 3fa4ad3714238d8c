#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "services_sdk/Utils/QTXDictionary.h"
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"

// Counts every heap allocation of the process, so a benchmark can report how many one conversion makes.
namespace {
std::atomic<long> allocations{0};

void* Counted(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Counted(size);
}
void* operator new[](std::size_t size) {
    return Counted(size);
}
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

namespace {

// An event of three parameters (a text longer than a string's inline buffer, an int, a float) converted
// for the outside analytics SDK: once its count's array has grown to size, no conversion allocates.
void BM_ConvertThreeParameterEvent(benchmark::State& state) {
    const QTX::QTXDictionary parameters{
        {"song_name", std::string("A song title longer than any inline buffer")},
        {"user_current_level", 12},
        {"song_performance_rate", 0.75f}};
    Startup::FirebaseAnalyticsAdapter::CreateParameterList("song_end", parameters);

    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        const auto converted = Startup::FirebaseAnalyticsAdapter::CreateParameterList("song_end", parameters);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(converted.data());
    }
    state.counters["allocs/event"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    if (allocated != 0) state.SkipWithError("a warm conversion allocated");
}
BENCHMARK(BM_ConvertThreeParameterEvent);

}  // namespace
BENCHMARK_MAIN();
