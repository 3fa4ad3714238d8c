#pragma once

namespace engine::testing {

// Counts the coroutine frames that hold a copy of it (parameters live as long as the frame).
class FrameProbe {
public:
    explicit FrameProbe(int* live) : _live(live) { ++*_live; }
    FrameProbe(const FrameProbe& other) : _live(other._live) { ++*_live; }
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { --*_live; }

private:
    int* _live;
};

}  // namespace engine::testing
