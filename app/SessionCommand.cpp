/*
 * Turns the command line into session options, runs one launch with them and prints the trace it
 * returns. An exception from the launch leaves standard output without a trace.
 */
#include "app/SessionCommand.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "app/HostArguments.h"
#include "app/Session/SessionLaunch.h"
#include "app/Session/SessionOptions.h"

namespace app {

namespace {

SessionOptions ReadOptions(const CommandLine& commandLine) {
    commandLine.CheckKnown({"persistent-dir", "data-dir", "script", "seed", "fps"});
    SessionOptions options;
    options.dataDir = HostArguments::DataDir(commandLine);
    options.persistentDir = HostArguments::PersistentDir(commandLine);
    if (const auto script = commandLine.Get("script")) options.script = *script;
    options.seed = commandLine.GetInt("seed", 0);
    options.fps = HostArguments::Fps(commandLine);
    return options;
}

}  // namespace

int RunSession(const CommandLine& commandLine) {
    SessionOptions options = ReadOptions(commandLine);
    std::string trace;
    {
        // The scope destroys the launch before anything is printed, so the trace has to be held
        // outside it.
        SessionLaunch launch(std::move(options));
        trace = launch.Run();
    }
    std::cout << trace << std::flush;
    return 0;
}

}  // namespace app
