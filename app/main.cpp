/*
 * Installs the debug and game hooks, parses the command line and hands it to the function that
 * runs the named command, whose return value becomes the exit code. Failures reach main as
 * exceptions and become a line on stderr plus a code: 2 for misuse of the command line, 1 for
 * other standard exceptions.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoCommand.h"
#include "app/ErrorLine.h"
#include "app/MatchCommand.h"
#include "app/PlayCommand.h"
#include "app/SessionCommand.h"
#include "app/StartCommand.h"
#include "match/Gameplay/CVP/Debug/BotMatchmakingDebugView.h"
#include "startup/Init/GameHooks.h"
#include "toolkit/com.toolkit.devdeck/FirebasePresetEnvDebugView.h"

namespace {

constexpr const char* kUsage =
    "usage: game <command> [options]\n"
    "  play --chart FILE [--audio FILE] [--autoplay | --taps FILE]  play one match headless, print its "
    "report\n"
    "       [--seed N] [--live-content FILE] [--fps N]            (fps default 60)\n"
    "       [--data-dir DIR]                                      data folder (default: the bundled one)\n"
    "  demo --data-dir DIR [--frames N] [--persistent-dir DIR]   run the engine demo scene headless\n"
    "  start --data-dir DIR [--frames N] [--persistent-dir DIR]  run the services SDK start-up\n"
    "        [--live-content FILE]                              live content (default: the bundled one)\n"
    "        [--log-events KIND:NAME,...]                       analytics events queued after start-up\n"
    "                                                           (KIND: plain, accumulated or funnel)\n"
    "  match --persistent-dir DIR [--data-dir DIR]               one match through the menus, print its "
    "report\n"
    "        [--song ID | --random [--difficulty D]] [--seed N] [--fps N] [--autoplay | --taps FILE]\n"
    "        [--offline] [--server-delay S] [--server-down] [--force-end RANK]\n"
    "  session --persistent-dir DIR [--data-dir DIR]             one launch of the whole game, print its "
    "trace\n"
    "          [--script FILE] [--seed N] [--fps N]\n";

// Names are compared exactly and in full. An unknown one throws instead of returning a code, so
// that main reports it together with the usage text.
int Dispatch(const app::CommandLine& commandLine) {
    if (commandLine.command() == "play") return app::RunPlay(commandLine);
    if (commandLine.command() == "demo") return app::RunDemo(commandLine);
    if (commandLine.command() == "start") return app::RunStart(commandLine);
    if (commandLine.command() == "match") return app::RunMatch(commandLine);
    if (commandLine.command() == "session") return app::RunSession(commandLine);
    if (commandLine.command() == "help" || commandLine.command() == "--help") {
        // Help that was asked for goes to stdout with code 0; after a usage error the same text
        // goes to stderr with code 2.
        std::cout << kUsage;
        return 0;
    }
    throw app::UsageError("unknown command '" + commandLine.command() + "'");
}

}  // namespace

int main(int argc, char** argv) {
    // The debug panel can switch the matchmaking overlay on any screen, not only during a match.
    Match::BotMatchmakingDebugView::InstallDebugPanelHook();
    Startup::GameHooks::Install();
    FirebasePresetEnvDebugView::PresetEnvFirebase();
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // These four names are the options that the usage text shows without a value, so a new
        // option of that kind has to be added here as well.
        return Dispatch(app::CommandLine(arguments, {"autoplay", "random", "offline", "server-down"}));
    } catch (const app::UsageError& error) {
        // This handler stands before the general one so that a usage error gets the usage text and
        // code 2. The message can quote an argument as it was typed, which is why it passes
        // through Printable.
        std::cerr << "game: " << app::ErrorLine::Printable(error.what()) << '\n' << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "game: " << app::ErrorLine::Printable(error.what()) << '\n';
        return 1;
    }
}
