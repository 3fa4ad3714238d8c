#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Play/ChartFile.h"
#include "app/Play/PlayOptions.h"
#include "app/Play/PlaySession.h"
#include "bench/support/GeneratedSong.h"
#include "bench/support/ProgramRun.h"
#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonSerializer.h"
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

using bench_support::GenerateChart;
using bench_support::GenerateSong;
using bench_support::MakeNote;

constexpr int32_t kNotes = 2000;
// The pools have made a view of every kind by then, and the first bot rolls have run.
constexpr float kWarmUpSeconds = 10;
// A tile is live from its appear time to its dispose time: about this long for a short note.
constexpr float kLiveSeconds = 6;

// The highest note index with a live tile, -1 for none: it grows in a frame that spawns a tile.
int32_t NewestTile(const Rhythm::RhythmContext& context) {
    const auto& tiles = context.tileMap();
    return tiles.empty() ? -1 : tiles.rbegin()->first;
}

app::PlayOptions AutoplayOptions(const char* chartName) {
    app::PlayOptions options;
    options.chart = chartName;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = GAME_BUNDLED_DATA_DIR;
    return options;
}

// Logs would only measure the terminal.
class QuietLog {
public:
    QuietLog() : _previous(engine::Debug::SetSink([](engine::LogType, const std::string&) {})) {}
    ~QuietLog() { engine::Debug::SetSink(_previous); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::Debug::Sink _previous;
};

// Plays one whole match, so that every pool and kept buffer has grown to what the measured matches need:
// the stage trace's records, the scheduler's queues, the tile lists and the tweens' lists keep their
// memory from then on.
void WarmPools(const app::PlayOptions& options, const std::shared_ptr<Rhythm::SongDataContainer>& chart) {
    app::PlaySession session(options, chart);
    while (session.Step()) {
    }
}

// Allocations of the frames stepped through it, apart by whether a tile was spawned in them.
class FrameAllocations {
public:
    // Steps one frame of the session; false once the match has ended.
    bool Step(app::PlaySession& session) {
        const int32_t newest = NewestTile(session.context());
        const uint64_t before = g_allocations.load(std::memory_order_relaxed);
        const bool running = session.Step();
        const uint64_t made = g_allocations.load(std::memory_order_relaxed) - before;
        const bool spawned = NewestTile(session.context()) != newest;
        (spawned ? _spawnFrames : _quietFrames) += 1;
        (spawned ? _spawnAllocations : _quietAllocations) += made;
        _most = std::max(_most, made);
        return running;
    }

    void Report(benchmark::State& state) const {
        const auto perFrame = [](uint64_t allocations, uint64_t frames) {
            return benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames)
                                             : 0);
        };
        state.counters["allocs_per_frame"] =
            perFrame(_spawnAllocations + _quietAllocations, _spawnFrames + _quietFrames);
        state.counters["allocs_per_frame_without_spawn"] = perFrame(_quietAllocations, _quietFrames);
        state.counters["allocs_per_spawn_frame"] = perFrame(_spawnAllocations, _spawnFrames);
        state.counters["allocs_most_in_a_frame"] = static_cast<double>(_most);
        state.counters["spawn_frames"] = static_cast<double>(_spawnFrames);
    }

private:
    uint64_t _spawnFrames = 0, _spawnAllocations = 0;
    uint64_t _quietFrames = 0, _quietAllocations = 0;
    uint64_t _most = 0;
};

// The whole play session of an autoplayed match in process, from engine start to report.
void BM_AutoplayedMatch(benchmark::State& state) {
    const auto chart = GenerateSong(kNotes);
    const app::PlayOptions options = AutoplayOptions("generated.json");
    const QuietLog quiet;

    double songSeconds = 0;
    FrameAllocations allocations;
    int32_t score = 0;
    WarmPools(options, chart);
    for (auto _ : state) {
        app::PlaySession session(options, chart);
        while (session.songTime() < kWarmUpSeconds && session.Step()) {
        }
        while (allocations.Step(session)) {
        }
        songSeconds += static_cast<double>(session.frames()) / options.fps;
        score = session.Report().player.score;
    }
    // Seconds of play per second of wall time.
    state.counters["real_time_factor"] = benchmark::Counter(songSeconds, benchmark::Counter::kIsRate);
    allocations.Report(state);
    state.counters["score"] = score;
}
BENCHMARK(BM_AutoplayedMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of a whole match (tile views, effects, bots, autoplay, the host's stepping) with about
// `range(0)` live tiles: a dense stretch of notes holding that many on screen, or for 0 a song whose only
// two notes lie far outside the measured frames, so that the scene is the same without tiles.
void BM_MatchFrame(benchmark::State& state) {
    constexpr float kDenseSeconds = 60;
    const auto tiles = static_cast<int32_t>(state.range(0));
    const auto chart =
        tiles > 0
            ? GenerateChart(static_cast<int32_t>(kDenseSeconds * static_cast<float>(tiles) / kLiveSeconds), 2,
                            2 + kDenseSeconds)
            : GenerateChart(2, 0.5f, 2 * kDenseSeconds);
    const app::PlayOptions options = AutoplayOptions("dense.json");
    // Frames are measured where the number of live tiles holds steady.
    const float measuredFrom = kWarmUpSeconds, measuredUntil = kDenseSeconds - kLiveSeconds;
    const QuietLog quiet;

    FrameAllocations allocations;
    std::optional<app::PlaySession> session;
    uint64_t frames = 0, liveTiles = 0;
    const auto warm = [&] {
        session.reset();
        session.emplace(options, chart);
        while (session->songTime() < measuredFrom && session->Step()) {
        }
    };
    WarmPools(options, chart);
    warm();
    for (auto _ : state) {
        allocations.Step(*session);
        ++frames;
        liveTiles += session->context().tileMap().size();
        if (session->songTime() >= measuredUntil) {
            state.PauseTiming();
            warm();
            state.ResumeTiming();
        }
    }
    state.counters["live_tiles"] = frames ? static_cast<double>(liveTiles) / static_cast<double>(frames) : 0;
    allocations.Report(state);
}
BENCHMARK(BM_MatchFrame)->ArgName("live_tiles")->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The `game play` program from start to exit on a three-minute autoplayed chart of range(0) notes, read
// from a file. "real_time_factor" is the song time played per second of wall time.
void BM_GamePlayProcess(benchmark::State& state) {
    const auto notes = static_cast<int32_t>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path chart = folder / ("game_host_bench_" + std::to_string(notes) + ".json");
    const std::filesystem::path report = folder / ("game_host_bench_" + std::to_string(notes) + ".out");
    std::ofstream(chart) << engine::JsonSerializer::ToJson(*GenerateSong(notes));

    const bench_support::ProgramRun program(
        {GAME_PROGRAM, "play", "--chart", chart.string(), "--autoplay", "--seed", "1"});

    double songSeconds = 0;
    for (auto _ : state) {
        if (!program.Run(report, "/dev/null")) {
            state.SkipWithError("game play failed");
            break;
        }
        state.PauseTiming();
        std::ifstream text(report);
        const auto document = nlohmann::json::parse(text, nullptr, false);
        songSeconds += document.is_object() ? document.value("frames", 0) / 60.0 : 0;
        state.ResumeTiming();
    }
    state.counters["notes"] = notes;
    state.counters["real_time_factor"] = benchmark::Counter(songSeconds, benchmark::Counter::kIsRate);
    std::error_code ignored;
    std::filesystem::remove(chart, ignored);
    std::filesystem::remove(report, ignored);
}
BENCHMARK(BM_GamePlayProcess)
    ->ArgName("notes")
    ->Arg(2000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A chart file of range(0) notes in the temporary folder, removed with it.
class ChartOnDisk {
public:
    explicit ChartOnDisk(int32_t notes)
        : _path(std::filesystem::temp_directory_path() /
                ("game_host_bench_load_" + std::to_string(notes) + ".json")) {
        std::ofstream(_path) << engine::JsonSerializer::ToJson(*GenerateSong(notes));
        _bytes = static_cast<int64_t>(std::filesystem::file_size(_path));
    }
    ~ChartOnDisk() {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
    ChartOnDisk(const ChartOnDisk&) = delete;
    ChartOnDisk& operator=(const ChartOnDisk&) = delete;

    const std::filesystem::path& path() const { return _path; }
    int64_t bytes() const { return _bytes; }

private:
    std::filesystem::path _path;
    int64_t _bytes = 0;
};

// Loading a chart file as `game play` does, against nlohmann's parse of the same file's text (read whole):
// the load's bytes per second over the parse's is the figure to hold at 1 or more.
void BM_ChartFileLoad(benchmark::State& state) {
    const ChartOnDisk chart(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(app::ChartFile::Load(chart.path()));
    state.SetBytesProcessed(state.iterations() * chart.bytes());
}
BENCHMARK(BM_ChartFileLoad)->ArgName("notes")->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_NlohmannParseOfChartFile(benchmark::State& state) {
    const ChartOnDisk chart(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        std::ifstream stream(chart.path(), std::ios::binary);
        std::string text(static_cast<std::size_t>(chart.bytes()), '\0');
        stream.read(text.data(), chart.bytes());
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    state.SetBytesProcessed(state.iterations() * chart.bytes());
}
BENCHMARK(BM_NlohmannParseOfChartFile)->ArgName("notes")->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
