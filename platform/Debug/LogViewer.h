#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Log/Debug.h"

namespace engine {

// The in-game log viewer, kept as state: while its object is active it keeps the latest log lines (still
// passing each to the sink that was there before), and `show` says whether its window is open.
class LogViewer final : public Behaviour {
public:
    struct Entry {
        LogType type;
        std::string message;
        bool operator==(const Entry&) const = default;
    };

    // Oldest lines are dropped beyond this many.
    std::size_t capacity = 500;
    // Whether the viewer's window is open (the object may be active with the window closed).
    bool show = false;

    std::vector<Entry> entries() const;
    void Clear();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shared with the sink, which may run on any thread and may outlive a disable racing a log call.
    struct Buffer {
        std::mutex mutex;
        std::deque<Entry> lines;
        std::size_t capacity = 0;
        bool listening = false;
        // Which enable the current sink belongs to: a sink left over from an earlier one only passes on.
        uint64_t generation = 0;
    };

    // The sink while listening: keeps a line, then passes it to the sink it replaced.
    struct Sink {
        std::shared_ptr<Buffer> buffer;
        uint64_t generation = 0;
        Debug::Sink previous;
        void operator()(LogType type, const std::string& message) const;
    };

    std::shared_ptr<Buffer> _buffer = std::make_shared<Buffer>();
    bool _listening = false;
};

}  // namespace engine
