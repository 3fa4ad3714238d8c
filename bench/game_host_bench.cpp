#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/Play/PlayOptions.h"
#include "app/Play/PlaySession.h"
#include "platform/Log/Debug.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

// Every allocation of the process, counted so that the play loop's per-frame allocations can be read.
namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

constexpr int32_t kNotes = 2000;
constexpr float kSongSeconds = 180;
// The pools have made a view of every kind by then, and the first bot rolls have run.
constexpr float kWarmUpSeconds = 10;

std::shared_ptr<Rhythm::SongNote> MakeNote(float time, const char* type, int32_t lane) {
    auto note = std::make_shared<Rhythm::SongNote>();
    note->time = time;
    note->type = type;
    note->lane = lane;
    return note;
}

// The highest note index with a live tile, -1 for none: it grows in a frame that spawns a tile.
int32_t NewestTile(const Rhythm::RhythmContext& context) {
    const auto& tiles = context.tileMap();
    return tiles.empty() ? -1 : tiles.rbegin()->first;
}

// A three-minute song of mixed notes over lanes 1..3, a stage change every 20 s.
std::shared_ptr<Rhythm::SongDataContainer> GenerateChart() {
    auto chart = std::make_shared<Rhythm::SongDataContainer>();
    const float step = (kSongSeconds - 4) / kNotes;
    const char* stages[] = {"intro", "action", "showTime", "performance"};
    for (int32_t i = 0; i < kNotes; ++i) {
        const float time = 2 + step * static_cast<float>(i);
        const int32_t lane = i % 3 + 1;
        const char* type = i % 25 == 0 ? "perfect" : i % 15 == 0 ? "long" : i % 10 == 0 ? "swipe" : "short";
        auto note = MakeNote(time, type, lane);
        if (note->type == "long") {
            Rhythm::SongData::Control end;
            end.time = time + step * 2.5f;
            end.lane = lane;
            end.type = "long";
            note->controls.push_back(end);
        }
        if (note->type == "swipe") note->variant = "up";
        if (i % 220 == 0) note->metas.push_back({"stage", stages[(i / 220) % 4]});
        chart->notes.push_back(note);
    }
    chart->notes.back()->metas.push_back({"stage", "outro"});
    return chart;
}

// The whole play session of an autoplayed match in process, from engine start to report.
void BM_AutoplayedMatch(benchmark::State& state) {
    const auto chart = GenerateChart();
    app::PlayOptions options;
    options.chart = "generated.json";
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = GAME_BUNDLED_DATA_DIR;
    // Logs would only measure the terminal.
    const auto previousSink = engine::Debug::SetSink([](engine::LogType, const std::string&) {});

    double songSeconds = 0;
    // Frames after the warm-up, apart by whether a tile was spawned in them.
    uint64_t spawnFrames = 0, spawnAllocations = 0;
    uint64_t quietFrames = 0, quietAllocations = 0;
    int32_t score = 0;
    for (auto _ : state) {
        app::PlaySession session(options, chart);
        while (session.songTime() < kWarmUpSeconds && session.Step()) {
        }
        for (bool running = true; running;) {
            const int32_t newest = NewestTile(session.context());
            const uint64_t before = g_allocations.load(std::memory_order_relaxed);
            running = session.Step();
            const uint64_t made = g_allocations.load(std::memory_order_relaxed) - before;
            const bool spawned = NewestTile(session.context()) != newest;
            (spawned ? spawnFrames : quietFrames) += 1;
            (spawned ? spawnAllocations : quietAllocations) += made;
        }
        songSeconds += static_cast<double>(session.frames()) / options.fps;
        score = session.Report().player.score;
    }
    engine::Debug::SetSink(previousSink);
    const auto perFrame = [](uint64_t allocations, uint64_t frames) {
        return benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames)
                                         : 0);
    };
    // Seconds of play per second of wall time.
    state.counters["real_time_factor"] = benchmark::Counter(songSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        perFrame(spawnAllocations + quietAllocations, spawnFrames + quietFrames);
    state.counters["allocs_per_frame_without_spawn"] = perFrame(quietAllocations, quietFrames);
    state.counters["allocs_per_spawn_frame"] = perFrame(spawnAllocations, spawnFrames);
    state.counters["score"] = score;
}

BENCHMARK(BM_AutoplayedMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
