#include "platform/Debug/LogViewer.h"

#include <cstdio>
#include <utility>

namespace engine {

std::vector<LogViewer::Entry> LogViewer::entries() const {
    std::lock_guard lock(_buffer->mutex);
    return {_buffer->lines.begin(), _buffer->lines.end()};
}

void LogViewer::Clear() {
    std::lock_guard lock(_buffer->mutex);
    _buffer->lines.clear();
}

void LogViewer::OnEnable() {
    {
        std::lock_guard lock(_buffer->mutex);
        _buffer->capacity = capacity;
    }
    // The previous sink is chained, not replaced: the console or a test capture still sees every line.
    _previous = Debug::SetSink(nullptr);
    Debug::SetSink([buffer = _buffer, previous = _previous](LogType type, const std::string& message) {
        {
            std::lock_guard lock(buffer->mutex);
            buffer->lines.push_back({type, message});
            while (buffer->lines.size() > buffer->capacity)
                buffer->lines.pop_front();
        }
        if (previous) {
            previous(type, message);
        } else if (type == LogType::Log) {
            std::fprintf(stderr, "%s\n", message.c_str());
        } else {
            const auto prefix = ToString(type);
            std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(prefix.size()), prefix.data(),
                         message.c_str());
        }
    });
    _listening = true;
}

void LogViewer::OnDisable() {
    if (!_listening) return;
    Debug::SetSink(std::exchange(_previous, nullptr));
    _listening = false;
}

}  // namespace engine
