#pragma once

#include "app/CommandLine.h"

namespace app {

// `game match`: one match through the menus, from the find-match screen to the result; prints its report.
int RunMatch(const CommandLine& commandLine);

}  // namespace app
