/*
 * Replaces the debug sink with one that appends to a list, and puts the old sink back on
 * destruction. The sink and the readers take the same mutex, so lines may be logged from other
 * threads while a test inspects them.
 */
#include "platform/tests/support/LogCapture.h"

#include <algorithm>

namespace engine::testing {

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, which is why the class cannot be copied.
    _previous = Debug::SetSink([this](LogType type, const std::string& message) {
        std::lock_guard lock(_mutex);
        _lines.push_back({type, message});
    });
}

LogCapture::~LogCapture() {
    Debug::SetSink(std::move(_previous));
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(_mutex);
    // The copy is made before the lock is released, so the caller's list stays unchanged by later
    // logging.
    return _lines;
}

std::vector<std::string> LogCapture::messages(LogType type) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> result;
    for (const auto& line : _lines) {
        if (line.type == type) result.push_back(line.message);
    }
    return result;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    // An empty text matches any captured line, yet the result is still false when nothing was
    // captured.
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.type == type && line.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) { return line.type == type; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine::testing
