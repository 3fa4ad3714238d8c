/*
 * Declares a scoped recorder of log lines that tests can query by type or by text.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log/Debug.h"

namespace engine::testing {

struct LogLine {
    LogType type;
    std::string message;
};

// Captures every log line while it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> messages(LogType type) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    int Count(LogType type) const;
    void Clear();

private:
    // Guards the captured lines; mutable so that the const queries can lock it.
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    // The sink that was active before construction, held for the destructor to reinstate.
    Debug::Sink _previous;
};

}  // namespace engine::testing
