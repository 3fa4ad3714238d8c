#pragma once

#include "app/CommandLine.h"

namespace app {

// `game session --persistent-dir DIR [--data-dir DIR] [--script FILE] [--seed N] [--fps N]`: one launch of
// the game; prints its trace, one JSON object a line.
int RunSession(const CommandLine& commandLine);

}  // namespace app
