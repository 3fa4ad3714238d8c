#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Behaviour.h"

namespace engine {

// The on-screen frame-rate counter, kept as state: while its object is active it measures the frames of
// unscaled time and exposes the rate of the last whole sample window and the extremes seen since enabled.
class FpsOverlay final : public Behaviour {
public:
    // Length of one sample window in seconds of unscaled time.
    float sampleSeconds = 0.5f;

    // Frames per second of the last finished window; 0 before the first window ends.
    float currentFps() const { return _currentFps; }
    float minFps() const { return _minFps; }
    float maxFps() const { return _maxFps; }
    // The text the overlay shows, e.g. "60 FPS".
    std::string text() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _currentFps = 0.0f;
    float _minFps = 0.0f;
    float _maxFps = 0.0f;
    float _windowSeconds = 0.0f;
    int32_t _windowFrames = 0;
};

}  // namespace engine
