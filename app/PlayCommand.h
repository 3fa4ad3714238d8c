#pragma once

#include "app/CommandLine.h"

namespace app {

// "game play --chart FILE [--audio FILE] [--autoplay | --taps FILE] [--seed N] [--live-content FILE]
// [--fps N] [--data-dir DIR]": plays one match headless on a fixed clock and prints its report. A bad
// input ends with one line on stderr, a non-zero exit and nothing on stdout.
int RunPlay(const CommandLine& commandLine);

}  // namespace app
