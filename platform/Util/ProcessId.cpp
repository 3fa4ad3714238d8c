/*
 * Asks the system for process ids and strictly parses ids back from text.
 */
#include "platform/Util/ProcessId.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace engine {

long ProcessId::Current() {
    return static_cast<long>(::getpid());
}

// Signal 0 delivers nothing and just checks the target. errno is read last, when kill has failed
// and set it.
bool ProcessId::IsRunning(long pid) {
    // A process of another user answers EPERM, yet it runs.
    return pid == Current() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<long> ProcessId::Parse(std::string_view digits) {
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first non-digit, so "12x" is caught by the end check.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || error != std::errc() ||
        end != digits.data() + digits.size() || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace engine
