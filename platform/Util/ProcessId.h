#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Process ids as names of files and folders that belong to one run, so that a later run can tell the ones
// a killed run left behind.
class ProcessId {
public:
    static long Current();
    // Whether a process with that id runs (this one included). An id may be reused, so a leftover can look
    // owned; it is then only kept longer.
    static bool IsRunning(long pid);
    // The id written as digits, with nothing else; nothing for anything else or for 0.
    static std::optional<long> Parse(std::string_view digits);
};

}  // namespace engine
