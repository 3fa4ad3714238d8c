#pragma once

#include "app/CommandLine.h"

namespace app {

// "game demo --data-dir DIR [--frames N] [--persistent-dir DIR]": runs the engine demo scene headless on a
// fixed 60 fps clock and prints its report.
int RunDemo(const CommandLine& commandLine);

}  // namespace app
