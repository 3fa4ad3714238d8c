#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace app::testing {

// One run of the built host program in a child process.
struct HostRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// "NAME=value" entries set in the child's environment, over the test's own.
using Environment = std::vector<std::string>;

// Runs the program with the arguments to its end and collects its output.
HostRun RunHost(const std::vector<std::string>& arguments, const Environment& environment = {});
// Starts the program with its output thrown away, or its stderr written to errPath; the caller ends it.
pid_t StartHost(const std::vector<std::string>& arguments, const std::string& errPath = "/dev/null",
                const Environment& environment = {});

// A running program whose stderr the test reads, to act at a point of its run without waiting on a clock.
class WatchedHost {
public:
    WatchedHost(const std::vector<std::string>& arguments, const Environment& environment = {});
    ~WatchedHost();
    WatchedHost(const WatchedHost&) = delete;
    WatchedHost& operator=(const WatchedHost&) = delete;

    pid_t pid() const { return _pid; }
    // Reads stderr until a line holding text has been written; false when the program ended first.
    bool AwaitLine(std::string_view text);
    // SIGKILL, then waits for the end.
    void Kill();

private:
    pid_t _pid = -1;
    int _err = -1;
    std::string _pending;
    bool _ended = false;
};

}  // namespace app::testing
