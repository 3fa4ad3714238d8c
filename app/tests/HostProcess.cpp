/*
 * Starts the built host program as a child process in three ways: run to the end and collect its
 * output, start and leave it to the caller, or start and follow its stderr line by line. All three
 * build a Command before forking, redirect the standard streams in the child and then exec. The
 * parent closes its copy of a pipe's write end, since otherwise reading would never meet the end
 * of the stream.
 */
#include "app/tests/HostProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace app::testing {

namespace {

// The program's path and arguments, and its environment, made before the fork: the child only calls exec.
class Command {
public:
    // Stores pointers into the caller's strings and into its own _program, so both vectors must
    // outlive the object and the object must not be copied or moved.
    Command(const std::vector<std::string>& arguments, const Environment& environment)
        : _program(GAME_PROGRAM) {
        _arguments.push_back(_program.data());
        for (const auto& argument : arguments)
            _arguments.push_back(const_cast<char*>(argument.c_str()));
        // execve finds the end of both arrays by a null pointer, so this entry must stay last.
        _arguments.push_back(nullptr);
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view current(*entry);
            const auto overridden = [&](const std::string& set) {
                const auto equals = set.find('=');
                // Compares names only, up to the '='. With "TMPDIR=/x" in the set, equals is 6,
                // and an inherited "TMPDIR=/tmp" is left out, so the child sees the variable once.
                return current.substr(0, current.find('=')) == std::string_view(set).substr(0, equals);
            };
            bool replaced = false;
            for (const auto& set : environment)
                replaced = replaced || overridden(set);
            if (!replaced) _environment.push_back(*entry);
        }
        for (const auto& set : environment)
            _environment.push_back(const_cast<char*>(set.c_str()));
        _environment.push_back(nullptr);
    }

    [[noreturn]] void Exec() {
        execve(_arguments[0], _arguments.data(), _environment.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, and RunHost reports the failure as exit code 127.
        _exit(127);
    }

private:
    std::string _program;
    std::vector<char*> _arguments;
    std::vector<char*> _environment;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

int ExitCodeOf(int status) {
    // A child ended by a signal has no exit code and gives -1, which no normal exit can produce.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

HostRun RunHost(const std::vector<std::string>& arguments, const Environment& environment) {
    Command command(arguments, environment);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    // stderr goes to a file, so a chatty child never blocks on a second full pipe.
    char errPath[] = "/tmp/game-stderr-XXXXXX";
    // mkstemp writes the real name over the X's, so errPath has to be a writable array.
    const int errFd = mkstemp(errPath);
    if (errFd < 0) throw std::runtime_error("mkstemp failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        close(out[0]);
        command.Exec();
    }
    close(out[1]);
    HostRun run;
    // Read before waiting: a child with more output than the pipe holds would block on its write,
    // and waitpid would never return.
    run.out = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The child wrote through a duplicate of this descriptor, which shares its file offset, so the
    // offset now stands at the end of the text.
    lseek(errFd, 0, SEEK_SET);
    run.err = ReadAll(errFd);
    close(errFd);
    unlink(errPath);
    run.exitCode = ExitCodeOf(status);
    return run;
}

pid_t StartHost(const std::vector<std::string>& arguments, const std::string& errPath,
                const Environment& environment) {
    Command command(arguments, environment);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        // Appending lets several runs write to one file without erasing what the earlier ones
        // left.
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(devNull, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        command.Exec();
    }
    return child;
}

WatchedHost::WatchedHost(const std::vector<std::string>& arguments, const Environment& environment) {
    Command command(arguments, environment);
    int err[2];
    if (pipe(err) != 0) throw std::runtime_error("pipe failed");
    _pid = fork();
    if (_pid < 0) throw std::runtime_error("fork failed");
    if (_pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        command.Exec();
    }
    close(err[1]);
    _err = err[0];
}

WatchedHost::~WatchedHost() {
    // Ends and reaps the child even when a failed assertion leaves the test early.
    Kill();
    close(_err);
}

bool WatchedHost::AwaitLine(std::string_view text) {
    char buffer[4096];
    for (;;) {
        for (size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1)) {
            // Lines are dropped up to and including the match, so the next call looks only at
            // later ones. Awaiting "x" in "a\nb x\nc" drops "a", matches "b x" and keeps "c" until
            // its newline arrives.
            if (std::string_view(_pending).substr(0, end).find(text) != std::string_view::npos) {
                _pending.erase(0, end + 1);
                return true;
            }
        }
        // Blocks until the program writes something or its end of the pipe closes.
        const ssize_t n = read(_err, buffer, sizeof buffer);
        if (n <= 0) return false;
        _pending.append(buffer, static_cast<size_t>(n));
    }
}

void WatchedHost::Kill() {
    // Once the child has been reaped its id can be given to another process, so a second call must
    // not send the signal again.
    if (_ended) return;
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    _ended = true;
}

}  // namespace app::testing
