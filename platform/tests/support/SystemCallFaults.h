#pragma once

#include <filesystem>

namespace engine::testing {

// Makes chosen file-system calls of this process fail while it lives, for failures that no set-up of files
// can cause where the tests run as a user who may write anywhere. Only programs that use it have the calls
// replaced; one instance at a time.
class SystemCallFaults {
public:
    SystemCallFaults();
    ~SystemCallFaults();
    SystemCallFaults(const SystemCallFaults&) = delete;
    SystemCallFaults& operator=(const SystemCallFaults&) = delete;

    // Every flush of a folder fails with error.
    void FailFolderSync(int error);
    // Every rename onto target fails with error.
    void FailRenameOnto(const std::filesystem::path& target, int error);
    // The calls made to fail so far.
    int failures() const;
};

}  // namespace engine::testing
