#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

// Runs of a built program, start to exit, for the benchmarks that time a whole process.
namespace bench_support {

// A program with its arguments, spawned as is (no shell).
class ProgramRun {
public:
    explicit ProgramRun(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {
        for (std::string& argument : _arguments)
            _argv.push_back(argument.data());
        _argv.push_back(nullptr);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Runs the program to its end with its stdout and stderr written to the files; true when it exited 0.
    bool Run(const std::filesystem::path& out, const std::filesystem::path& err) const {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, _argv[0], &files, nullptr, _argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        int status = 0;
        return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

private:
    std::vector<std::string> _arguments;
    std::vector<char*> _argv;
};

}  // namespace bench_support
