#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace app::testing {

// One run of the built host program in a child process.
struct HostRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments to its end and collects its output.
HostRun RunHost(const std::vector<std::string>& arguments);
// Starts the program with its output thrown away; the caller ends it.
pid_t StartHost(const std::vector<std::string>& arguments);

}  // namespace app::testing
