/*
 * Defines fsync and rename in the test program itself, so calls that resolve to these symbols pass
 * through here first. Each one asks the shared fault state whether to fail; if so it sets errno
 * and returns -1, otherwise it forwards to the next definition of the function. SystemCallFaults
 * objects hold no data and only edit that shared state.
 */
#include "platform/tests/support/SystemCallFaults.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace engine::testing {
namespace {

struct Faults {
    std::mutex mutex;
    int folderSyncError = 0;
    std::string renameTarget;
    int renameError = 0;
    int failures = 0;
};

// Never destroyed: a thread may still write files while the program exits.
Faults& faults() {
    static Faults* instance = new Faults();
    return *instance;
}

template <typename Function>
Function Next(const char* name) {
    // RTLD_NEXT skips this program's own definition; a plain lookup could find the replacement
    // again and recurse forever.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool IsFolder(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// The error a call is to fail with, 0 to let it through.
int FaultFor(int Faults::*error, bool applies) {
    auto& state = faults();
    std::lock_guard lock(state.mutex);
    // An error of 0 means the fault is switched off, so only calls really made to fail are
    // counted.
    if (state.*error == 0 || !applies) return 0;
    ++state.failures;
    return state.*error;
}

}  // namespace

SystemCallFaults::SystemCallFaults() = default;

// Clears the shared state, since it outlives the object and would otherwise carry faults into the
// next test.
SystemCallFaults::~SystemCallFaults() {
    auto& state = faults();
    std::lock_guard lock(state.mutex);
    state.folderSyncError = 0;
    state.renameError = 0;
    state.renameTarget.clear();
    state.failures = 0;
}

void SystemCallFaults::FailFolderSync(int error) {
    auto& state = faults();
    std::lock_guard lock(state.mutex);
    state.folderSyncError = error;
}

void SystemCallFaults::FailRenameOnto(const std::filesystem::path& target, int error) {
    auto& state = faults();
    std::lock_guard lock(state.mutex);
    // Paths are compared as normalized text without touching the disk: /a/./b matches /a/b, but a
    // relative path does not match its absolute form.
    state.renameTarget = target.lexically_normal().string();
    state.renameError = error;
}

int SystemCallFaults::failures() const {
    auto& state = faults();
    std::lock_guard lock(state.mutex);
    return state.failures;
}

}  // namespace engine::testing

using engine::testing::Faults;

extern "C" int fsync(int fd) {
    if (const int error =
            engine::testing::FaultFor(&Faults::folderSyncError, engine::testing::IsFolder(fd))) {
        errno = error;
        return -1;
    }
    static const auto next = engine::testing::Next<int (*)(int)>("fsync");
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) {
    // The lock is released when this lambda returns, before FaultFor takes the same non-recursive
    // mutex.
    const auto applies = [to] {
        auto& state = engine::testing::faults();
        std::lock_guard lock(state.mutex);
        return std::filesystem::path(to).lexically_normal().string() == state.renameTarget;
    };
    if (const int error = engine::testing::FaultFor(&Faults::renameError, applies())) {
        errno = error;
        return -1;
    }
    static const auto next = engine::testing::Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}
