/*
 * Times how long a curved tile takes to rebuild its mesh, as a whole and in separate stages.
 * MakeRibbon builds and refreshes one ribbon before the timed loop, so first-time setup is not
 * measured. The replaced operator new feeds one counter, and the loops that report allocations
 * read it just before and after Refresh. The tile lives between Runtime::Initialize and
 * Runtime::Shutdown, so its results are read before shutdown. The two floor benchmarks take only
 * the vertex count from it and then write plain arrays.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/Runtime/Runtime.h"
#include "tile_mesh/CurvyTile/CurvyTile.h"

// Counts every heap allocation, so a benchmark can report how many one refresh makes.
namespace {
// Relaxed order is enough because the count guards no other memory. Only the difference between
// two reads is used, and it includes allocations made by any thread in between.
std::atomic<long> allocations{0};
}  // namespace

// A request for 0 bytes takes 1, since malloc(0) may return null and would then be reported here
// as out of memory.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array counts as one
// allocation and not two.
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The delete forms are replaced together with new because the blocks come from malloc and must go
// back through free.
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

using engine::Vector2;
using engine::Vector3;

// A winding path of 100 pivots 2 apart, bending by up to about 40 degrees at each pivot.
std::vector<Vector3> WindingPath() {
    // Pivots advance 2 along z while x swings within 1.5: pivot 0 is (0, 0, 0), pivot 1 about
    // (0.72, 0, 2), and the last has z = 198.
    std::vector<Vector3> pivots;
    for (int i = 0; i < 100; ++i)
        pivots.emplace_back(1.5f * std::sin(static_cast<float>(i) * 0.5f), 0, 2.0f * static_cast<float>(i));
    return pivots;
}

// Call only after Runtime::Initialize. Sprite, colliders and path are set before the one Refresh,
// so it builds the tile with all of them in place.
TileMesh::CurvyTile* MakeRibbon() {
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<TileMesh::CurvyTile>();
    auto texture = std::make_shared<engine::Texture2D>(128, 256);
    tile->SetSprite(engine::Sprite::Create(texture, {0, 0, 128, 256}, {0.5f, 0.5f}, 100, {0, 16, 0, 16}));
    tile->SetEnableColliders(true);
    tile->SetPositions(WindingPath(), 0.1f);
    tile->Refresh();
    return tile;
}

// Regenerates slices, mesh (with normals and tangents) and colliders of an unchanged-size ribbon.
void BM_RegenerateCurvedRibbon(benchmark::State& state) {
    engine::Runtime::Initialize();
    auto* tile = MakeRibbon();
    long allocated = 0;
    for (auto _ : state) {
        // The path stays the same between iterations, so the flags are set by hand to give Refresh
        // work to do.
        tile->SetDirty(TileMesh::CurvyTileDirtyFlags::Positions | TileMesh::CurvyTileDirtyFlags::Colliders);
        // Read after SetDirty, so the count covers Refresh alone, although the measured time
        // includes both calls.
        const long before = allocations.load(std::memory_order_relaxed);
        tile->Refresh();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(tile->mesh->vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(tile->mesh->vertexCount());
    // Three indices make one triangle, so 300 indices report 100.
    state.counters["triangles"] = static_cast<double>(tile->mesh->triangleIndexCount() / 3);
    state.counters["slices"] = static_cast<double>(tile->slices().size());
    // An average over all iterations: 500 allocations in 100 iterations give 5.
    state.counters["allocs/refresh"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_RegenerateCurvedRibbon)->Unit(benchmark::kMicrosecond);

// A fill change only: filter, caps, V and the mesh, without new slices or colliders.
void BM_RefillCurvedRibbon(benchmark::State& state) {
    engine::Runtime::Initialize();
    auto* tile = MakeRibbon();
    bool toggle = false;
    long allocated = 0;
    for (auto _ : state) {
        toggle = !toggle;
        // The start alternates between 0.25 and 0.3, so each pass asks for a range other than the
        // last one.
        tile->SetFillRange(toggle ? 0.25f : 0.3f, 0.9f);
        const long before = allocations.load(std::memory_order_relaxed);
        tile->Refresh();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(tile->mesh->vertices().data());
    }
    state.counters["allocs/refresh"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_RefillCurvedRibbon)->Unit(benchmark::kMicrosecond);

// The share of a rebuild spent on recomputed normals and tangents.
void BM_RibbonNormalsAndTangents(benchmark::State& state) {
    engine::Runtime::Initialize();
    auto mesh = MakeRibbon()->mesh;
    for (auto _ : state) {
        mesh->RecalculateNormalsAndTangents();
        benchmark::DoNotOptimize(mesh->tangents().data());
    }
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_RibbonNormalsAndTangents)->Unit(benchmark::kMicrosecond);

// Slices alone: extension, caps, the walk with its corners, overlap removal and V.
void BM_GenerateRibbonSlices(benchmark::State& state) {
    engine::Runtime::Initialize();
    auto* tile = MakeRibbon();
    for (auto _ : state) {
        // Calls the generator directly instead of Refresh, which keeps mesh and collider work out
        // of the time.
        tile->sliceGen.GenerateSlices();
        benchmark::DoNotOptimize(tile->sliceGen.slices().data());
    }
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_GenerateRibbonSlices)->Unit(benchmark::kMicrosecond);

// The memory-bound floor: writing the ribbon's vertex count of positions and UVs into plain arrays.
void BM_WriteVertexFloor(benchmark::State& state) {
    engine::Runtime::Initialize();
    const auto count = static_cast<std::size_t>(MakeRibbon()->mesh->vertexCount());
    // Only the count is needed from here on, so the runtime is shut down before timing.
    engine::Runtime::Shutdown();
    std::vector<Vector3> positions(count);
    std::vector<Vector2> uvs(count);
    float step = 0.0f;
    for (auto _ : state) {
        // A new value each pass keeps the written data from being the same every time.
        step += 1.0f;
        for (std::size_t i = 0; i < count; ++i) {
            positions[i] = Vector3(step, static_cast<float>(i), 0.0f);
            uvs[i] = Vector2(step, 0.0f);
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(uvs.data());
        // Makes the compiler treat the arrays as read, so it cannot drop writes that the next pass
        // overwrites.
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(count);
}
BENCHMARK(BM_WriteVertexFloor)->Unit(benchmark::kMicrosecond);

// The same floor for every attribute the ribbon's mesh keeps per vertex: position, UV, normal, tangent.
void BM_WriteFullVertexFloor(benchmark::State& state) {
    engine::Runtime::Initialize();
    const auto count = static_cast<std::size_t>(MakeRibbon()->mesh->vertexCount());
    engine::Runtime::Shutdown();
    // All arrays get their full size before the loop, so no allocation is timed.
    std::vector<Vector3> positions(count), normals(count);
    std::vector<Vector2> uvs(count);
    std::vector<engine::Vector4> tangents(count);
    float step = 0.0f;
    for (auto _ : state) {
        step += 1.0f;
        for (std::size_t i = 0; i < count; ++i) {
            positions[i] = Vector3(step, static_cast<float>(i), 0.0f);
            uvs[i] = Vector2(step, 0.0f);
            normals[i] = Vector3(0.0f, step, 0.0f);
            tangents[i] = engine::Vector4(step, 0.0f, 0.0f, 1.0f);
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(uvs.data());
        benchmark::DoNotOptimize(normals.data());
        benchmark::DoNotOptimize(tangents.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(count);
}
BENCHMARK(BM_WriteFullVertexFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
