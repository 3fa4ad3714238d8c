/*
 * Turns the command line into PlayOptions, plays the match and prints its report as JSON. Bad
 * options and failed matches leave as exceptions, which this code does not catch.
 */
#include "app/PlayCommand.h"

#include <iostream>

#include "app/HostArguments.h"
#include "app/Play/PlayOptions.h"
#include "app/Play/PlaySession.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {

namespace {

PlayOptions ReadOptions(const CommandLine& commandLine) {
    // Every option read below has to be listed here too, including "fps" and "data-dir", which
    // HostArguments reads.
    commandLine.CheckKnown({"chart", "audio", "autoplay", "taps", "seed", "live-content", "fps", "data-dir"});
    PlayOptions options;
    options.chart = commandLine.Require("chart");
    if (const auto audio = commandLine.Get("audio")) options.audio = *audio;
    options.autoplay = commandLine.Has("autoplay");
    if (const auto taps = commandLine.Get("taps")) options.taps = *taps;
    // Both would drive the same match, so the pair is refused before anything is played. Giving
    // neither is accepted.
    if (options.autoplay && options.taps) throw UsageError("--autoplay and --taps cannot be combined");
    options.seed = commandLine.GetInt("seed", 0);
    if (const auto liveContent = commandLine.Get("live-content")) options.liveContent = *liveContent;
    options.fps = HostArguments::Fps(commandLine);
    options.dataDir = HostArguments::DataDir(commandLine);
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
