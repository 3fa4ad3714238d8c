#pragma once

namespace engine {

// Frame time, set by the frame loop at the start of every frame. Before the first frame every value is 0.
class Time {
public:
    static float time() { return static_cast<float>(_time); }
    static double timeAsDouble() { return _time; }
    static float deltaTime() { return static_cast<float>(_deltaTime); }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
    static float realtimeSinceStartup() { return static_cast<float>(_realtime); }
    static double realtimeSinceStartupAsDouble() { return _realtime; }
    static int frameCount() { return _frameCount; }

    static float timeScale() { return _timeScale; }
    static void setTimeScale(float scale);

    // Longest step of game time in one frame; longer real steps are clipped (unscaled time is not).
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static void setMaximumDeltaTime(float seconds);

    // Called by the frame loop: starts a frame that lasted unscaledDelta seconds, at realtime since start-up.
    static void BeginFrame(double unscaledDelta, double realtime);
    static void Reset();

private:
    static inline double _time = 0;
    static inline double _deltaTime = 0;
    static inline double _unscaledTime = 0;
    static inline double _unscaledDeltaTime = 0;
    static inline double _realtime = 0;
    static inline int _frameCount = 0;
    static inline float _timeScale = 1.0f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
