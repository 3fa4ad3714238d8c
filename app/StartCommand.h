#pragma once

#include "app/CommandLine.h"

namespace app {

// "game start --data-dir DIR [--frames N] [--persistent-dir DIR] [--live-content FILE]": fills the live
// content (the bundled document unless FILE is given; a FILE that cannot be loaded is an error), runs the
// services SDK's start-up on the real frame loop for N frames (default: until its summary is out, at most
// 10 s) and prints its report.
int RunStart(const CommandLine& commandLine);

}  // namespace app
