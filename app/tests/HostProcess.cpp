#include "app/tests/HostProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace app::testing {

namespace {

std::vector<char*> Argv(const std::vector<std::string>& arguments, std::string& program) {
    program = GAME_PROGRAM;
    std::vector<char*> argv{program.data()};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

}  // namespace

HostRun RunHost(const std::vector<std::string>& arguments) {
    std::string program;
    auto argv = Argv(arguments, program);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    // stderr goes to a file, so a chatty child never blocks on a second full pipe.
    char errPath[] = "/tmp/game-stderr-XXXXXX";
    const int errFd = mkstemp(errPath);
    if (errFd < 0) throw std::runtime_error("mkstemp failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        close(out[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    HostRun run;
    run.out = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    lseek(errFd, 0, SEEK_SET);
    run.err = ReadAll(errFd);
    close(errFd);
    unlink(errPath);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

pid_t StartHost(const std::vector<std::string>& arguments) {
    std::string program;
    auto argv = Argv(arguments, program);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

}  // namespace app::testing
