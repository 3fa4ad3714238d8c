#pragma once

#include <unistd.h>

namespace engine {

// Owns an open file descriptor and closes it on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Negative when the open failed.
    int get() const { return _fd; }
    // Closes now, so a failing close (a late write error) can be reported.
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

}  // namespace engine
