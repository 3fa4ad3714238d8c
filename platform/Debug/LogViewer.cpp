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

void LogViewer::Sink::operator()(LogType type, const std::string& message) const {
    {
        std::lock_guard lock(buffer->mutex);
        if (buffer->listening && buffer->generation == generation) {
            buffer->lines.push_back({type, message});
            while (buffer->lines.size() > buffer->capacity)
                buffer->lines.pop_front();
        }
    }
    if (previous) {
        previous(type, message);
    } else if (type == LogType::Log) {
        std::fprintf(stderr, "%s\n", message.c_str());
    } else {
        const auto prefix = ToString(type);
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(prefix.size()), prefix.data(), message.c_str());
    }
}

void LogViewer::OnEnable() {
    {
        std::lock_guard lock(_buffer->mutex);
        _buffer->capacity = capacity;
        _buffer->listening = true;
        ++_buffer->generation;
    }
    // The previous sink is chained, not replaced: the console or a test capture still sees every line.
    Debug::Sink previous = Debug::SetSink(nullptr);
    Debug::SetSink(Sink{_buffer, _buffer->generation, previous});
    _listening = true;
}

void LogViewer::OnDisable() {
    if (!_listening) return;
    _listening = false;
    {
        std::lock_guard lock(_buffer->mutex);
        _buffer->listening = false;
    }
    // Hand back the sink that was there before, unless someone has replaced ours since: theirs stays, and
    // ours, if they restore it later, only passes lines on.
    Debug::Sink current = Debug::SetSink(nullptr);
    const Sink* ours = current.target<Sink>();
    if (!ours || ours->buffer != _buffer) {
        Debug::SetSink(std::move(current));
        return;
    }
    Debug::SetSink(ours->previous);
}

}  // namespace engine
