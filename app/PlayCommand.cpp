#include "app/PlayCommand.h"

#include <filesystem>
#include <iostream>

#include "app/Play/PlayOptions.h"
#include "app/Play/PlaySession.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxFps = 1000;

PlayOptions ReadOptions(const CommandLine& commandLine) {
    commandLine.CheckKnown({"chart", "audio", "autoplay", "taps", "seed", "live-content", "fps", "data-dir"});
    PlayOptions options;
    options.chart = commandLine.Require("chart");
    if (const auto audio = commandLine.Get("audio")) options.audio = *audio;
    options.autoplay = commandLine.Has("autoplay");
    if (const auto taps = commandLine.Get("taps")) options.taps = *taps;
    if (options.autoplay && options.taps) throw UsageError("--autoplay and --taps cannot be combined");
    options.seed = commandLine.GetInt("seed", 0);
    if (const auto liveContent = commandLine.Get("live-content")) options.liveContent = *liveContent;
    options.fps = commandLine.GetInt("fps", 60);
    if (options.fps < 1 || options.fps > kMaxFps)
        throw UsageError("--fps takes a frame rate of 1 to " + std::to_string(kMaxFps));
    options.dataDir = commandLine.Get("data-dir").value_or(GAME_BUNDLED_DATA_DIR);
    if (!fs::is_directory(options.dataDir)) throw UsageError("no data folder at " + options.dataDir.string());
    return options;
}

}  // namespace

int RunPlay(const CommandLine& commandLine) {
    const PlayOptions options = ReadOptions(commandLine);
    const PlayReport report = PlaySession::Play(options);
    // Printed only once the whole match has run, so a failure leaves stdout empty.
    std::cout << engine::JsonSerializer::ToJson(report, true) << '\n';
    return 0;
}

}  // namespace app
