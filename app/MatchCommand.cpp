/*
 * Turns the command line into match options, runs one session and prints its report as JSON.
 * Options that contradict each other are refused with UsageError before a session exists.
 */
#include "app/MatchCommand.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/HostArguments.h"
#include "app/Match/MatchOptions.h"
#include "app/Match/MatchSession.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {

namespace {

// Matches whole words in two spellings each, so "hard" passes and "HARD" throws. "Normal" is
// another name for Medium.
LiveContent::SongDifficulty ParseDifficulty(const std::string& text) {
    if (text == "Easy" || text == "easy") return LiveContent::SongDifficulty::Easy;
    if (text == "Medium" || text == "medium" || text == "Normal" || text == "normal")
        return LiveContent::SongDifficulty::Medium;
    if (text == "Hard" || text == "hard") return LiveContent::SongDifficulty::Hard;
    throw UsageError("--difficulty is Easy, Medium (Normal) or Hard, not " + text);
}

// Unknown options are rejected first, so a mistyped name is reported instead of being ignored.
MatchOptions ReadOptions(const CommandLine& commandLine) {
    commandLine.CheckKnown({"persistent-dir", "data-dir", "song", "random", "difficulty", "seed", "fps",
                            "autoplay", "taps", "offline", "server-delay", "server-down", "force-end"});
    MatchOptions options;
    options.dataDir = HostArguments::DataDir(commandLine);
    options.persistentDir = HostArguments::PersistentDir(commandLine);
    options.songId = commandLine.Get("song");
    options.random = commandLine.Has("random");
    // Together the two checks demand exactly one source for the song: a named id or a random draw.
    if (options.songId && options.random) throw UsageError("--song and --random cannot be combined");
    if (!options.songId && !options.random) throw UsageError("name a song with --song ID or pass --random");
    if (const auto difficulty = commandLine.Get("difficulty")) {
        if (!options.random) throw UsageError("--difficulty goes with --random");
        options.difficulty = ParseDifficulty(*difficulty);
    }
    // Leaving the seed out gives the same run settings as passing 0.
    options.seed = commandLine.GetInt("seed", 0);
    options.fps = HostArguments::Fps(commandLine);
    options.autoplay = commandLine.Has("autoplay");
    if (const auto taps = commandLine.Get("taps")) options.taps = *taps;
    if (options.autoplay && options.taps) throw UsageError("--autoplay and --taps cannot be combined");
    options.offline = commandLine.Has("offline");
    options.serverDown = commandLine.Has("server-down");
    if (const auto delay = commandLine.Get("server-delay")) {
        try {
            options.serverDelay = std::stod(*delay);
        } catch (const std::exception&) {
            throw UsageError("--server-delay takes seconds, not " + *delay);
        }
        // std::stod accepts "nan" and "inf". NaN compares false with both bounds, so the range
        // test alone would let it through.
        if (!std::isfinite(options.serverDelay) || options.serverDelay < 0 || options.serverDelay > 120)
            throw UsageError("--server-delay takes 0 to 120 seconds");
    }
    if (commandLine.Has("force-end")) {
        // The fallback of 0 lies outside 1 to 3, so it cannot pass as a rank.
        options.forceEnd = commandLine.GetInt("force-end", 0);
        if (*options.forceEnd < 1 || *options.forceEnd > 3)
            throw UsageError("--force-end takes a rank of 1 to 3");
    }
    return options;
}

}  // namespace

int RunMatch(const CommandLine& commandLine) {
    MatchOptions options = ReadOptions(commandLine);
    MatchReport report;
    {
        MatchSession session(std::move(options));
        report = session.Run();
    }
    std::cout << engine::JsonSerializer::ToJson(report, true) << '\n';
    // Failures leave as exceptions, so a return from here means the report was printed.
    return 0;
}

}  // namespace app
