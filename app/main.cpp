#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoCommand.h"
#include "app/StartCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: game <command> [options]\n"
    "  demo --data-dir DIR [--frames N] [--persistent-dir DIR]   run the engine demo scene headless\n"
    "  start --data-dir DIR [--frames N] [--persistent-dir DIR]  run the services SDK start-up\n"
    "        [--live-content FILE]                              live content (default: the bundled one)\n"
    "        [--log-events KIND:NAME,...]                       analytics events queued after start-up\n"
    "                                                           (KIND: plain, accumulated or funnel)\n";

int Dispatch(const app::CommandLine& commandLine) {
    if (commandLine.command() == "demo") return app::RunDemo(commandLine);
    if (commandLine.command() == "start") return app::RunStart(commandLine);
    if (commandLine.command() == "help" || commandLine.command() == "--help") {
        std::cout << kUsage;
        return 0;
    }
    throw app::UsageError("unknown command '" + commandLine.command() + "'");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return Dispatch(app::CommandLine(arguments, {}));
    } catch (const app::UsageError& error) {
        std::cerr << "game: " << error.what() << '\n' << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "game: " << error.what() << '\n';
        return 1;
    }
}
