#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/GeneratedSong.h"
#include "platform/Serialization/JsonSerializer.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kNotes = 2000;
constexpr int32_t kSampleRate = 8000;

// Silence as long as the song, as a 16-bit mono WAV file.
void WriteSilence(const fs::path& path, float seconds) {
    const auto samples = static_cast<uint32_t>(seconds * kSampleRate);
    const uint32_t bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&out](uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [&out](uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    const std::vector<char> zeros(bytes, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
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
    song["audioLink"] = "Audio/bench.wav";
    song["jsonLink"] = "Charts/bench.json";
    for (const char* link : {"previewStartLink", "endingStartLink", "previewLoopLink", "endingLoopLink"})
        song[link] = "";
    content["Song"] = nlohmann::ordered_json::array({song});
    for (auto& list : content["SongList"])
        list["refSongs"] = nlohmann::ordered_json::array({"song_bench"});
    std::ofstream(data / "LiveContent" / "LiveContent.json") << content.dump(1);

    std::ofstream(data / "Charts" / "bench.json")
        << engine::JsonSerializer::ToJson(*bench_support::GenerateSong(kNotes));
    WriteSilence(data / "Audio" / "bench.wav", bench_support::kSongSeconds);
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

    const std::string program = GAME_PROGRAM;
    std::vector<std::string> arguments = {program,
                                          "session",
                                          "--persistent-dir",
                                          persistent.string(),
                                          "--data-dir",
                                          data.string(),
                                          "--script",
                                          script.string(),
                                          "--seed",
                                          "1"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(persistent);
        state.ResumeTiming();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        int status = 0;
        if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("game session failed");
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
    fs::remove_all(root, ignored);
}
BENCHMARK(BM_ScriptedLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
