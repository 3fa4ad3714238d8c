#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/GeneratedSong.h"
#include "bench/support/ProgramRun.h"
#include "platform/Serialization/JsonSerializer.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kNotes = 2000;
// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono: 417 bytes and 1,152 samples a frame.
constexpr unsigned char kFrameHeader[] = {0xFF, 0xFB, 0x90, 0xC0};
constexpr std::size_t kFrameBytes = 417;
constexpr double kFrameSeconds = 1152.0 / 44100.0;

// Silence as long as the song, as MP3 frames whose side information and data are all zero.
void WriteSilence(const fs::path& path, float seconds) {
    std::vector<char> frame(kFrameBytes, 0);
    std::copy(std::begin(kFrameHeader), std::end(kFrameHeader), frame.begin());
    std::ofstream out(path, std::ios::binary);
    for (double written = 0; written < seconds; written += kFrameSeconds)
        out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
}

nlohmann::ordered_json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::ordered_json::parse(in);
}

// A data folder like the bundled one whose only song is a three-minute chart of 2,000 notes, and whose remote
// configuration marks the tutorials done (app-review mode), so a new player's launch opens on the home
// screen.
fs::path MakeDataFolder(const fs::path& root) {
    const fs::path bundled = GAME_BUNDLED_DATA_DIR;
    const fs::path data = root / "data";
    fs::create_directories(data / "LiveContent");
    fs::create_directories(data / "Services");
    fs::create_directories(data / "Charts");
    fs::create_directories(data / "Audio");
    fs::create_directory_symlink(bundled / "Resources", data / "Resources");

    auto services = ReadJson(bundled / "Services" / "OutsideServices.json");
    services["remoteConfig"]["values"]["app_review_status"] = "true";
    std::ofstream(data / "Services" / "OutsideServices.json") << services.dump(1);

    auto content = ReadJson(bundled / "LiveContent" / "LiveContent.json");
    nlohmann::ordered_json song = content["Song"][0];
    song["uid"] = "song_bench";
    song["id"] = "bench";
    song["title"] = "Bench";
    song["audioLink"] = "Audio/bench.mp3";
    song["jsonLink"] = "Charts/bench.json";
    for (const char* link : {"previewStartLink", "endingStartLink", "previewLoopLink", "endingLoopLink"})
        song[link] = "";
    content["Song"] = nlohmann::ordered_json::array({song});
    for (auto& list : content["SongList"])
        list["refSongs"] = nlohmann::ordered_json::array({"song_bench"});
    std::ofstream(data / "LiveContent" / "LiveContent.json") << content.dump(1);

    std::ofstream(data / "Charts" / "bench.json")
        << engine::JsonSerializer::ToJson(*bench_support::GenerateSong(kNotes));
    WriteSilence(data / "Audio" / "bench.mp3", bench_support::kSongSeconds);
    return data;
}

constexpr const char* kScript = R"([
    {"do": "wait", "screen": "HomeScreen"},
    {"do": "tap", "path": "KView/Screen/HomeScreen/Pages/MainPage/FindMatchButton"},
    {"do": "wait", "popup": "GameResultPopup"},
    {"do": "tap", "path": "KView/Popup/GameResultPopup/Panel/ClaimButton"},
    {"do": "wait", "screen": "HomeScreen"},
    {"do": "end"}
])";

std::string LastLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

// The game seconds the trace's last line stands at; 0 when the launch did not reach the home screen again.
double LaunchSeconds(const fs::path& trace) {
    std::ifstream in(trace);
    std::string line;
    std::string last;
    int homes = 0;
    while (std::getline(in, line)) {
        if (line.find(R"("id":"HomeScreen")") != std::string::npos) ++homes;
        last = line;
    }
    if (homes < 2 || last.empty()) return 0;
    return nlohmann::json::parse(last).value("time", 0.0);
}

// One whole launch of a new player through `game session`, start to exit: start-up, the home screen, a bots
// match of 2,000 notes on autoplay, its result and the way home. "real_time_factor" is the launch's game time
// per second of wall time.
void BM_ScriptedLaunch(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "game_session_bench";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path data = MakeDataFolder(root);
    const fs::path script = root / "launch.json";
    std::ofstream(script) << kScript;
    const fs::path persistent = root / "player";
    const fs::path trace = root / "trace.jsonl";
    const fs::path log = root / "log.txt";

    const bench_support::ProgramRun program({GAME_PROGRAM, "session", "--persistent-dir", persistent.string(),
                                             "--data-dir", data.string(), "--script", script.string(),
                                             "--seed", "1"});

    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(persistent);
        state.ResumeTiming();
        if (!program.Run(trace, log)) {
            state.SkipWithError(("game session failed: " + LastLine(log)).c_str());
            break;
        }
        state.PauseTiming();
        const double seconds = LaunchSeconds(trace);
        if (seconds <= 0) state.SkipWithError("the launch did not come back to the home screen");
        gameSeconds += seconds;
        state.ResumeTiming();
    }
    state.counters["notes"] = kNotes;
    state.counters["real_time_factor"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    std::error_code ignored;
    // GAME_SESSION_BENCH_KEEP keeps the folder (data, script, the last trace and log) to look into.
    if (!std::getenv("GAME_SESSION_BENCH_KEEP")) fs::remove_all(root, ignored);
}
BENCHMARK(BM_ScriptedLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
