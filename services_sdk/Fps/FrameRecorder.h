#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services_sdk/Fps/BollingerBands.h"
#include "services_sdk/Fps/FPSConfig.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// Measures frame rates in groups of frames: the lowest, highest and average rate of a measurement, every
// group rate since it was made, and drops against a moving average.
class FrameRecorder {
public:
    // The percentiles of a history sorted from highest to lowest rate.
    class Percentile {
    public:
        explicit Percentile(const std::vector<float>& sortedHistory) : _history(sortedHistory) {}
        float P95() const { return GetFpsPercentile(_history, 0.95); }
        float P90() const { return GetFpsPercentile(_history, 0.9); }
        float P85() const { return GetFpsPercentile(_history, 0.85); }
        float P75() const { return GetFpsPercentile(_history, 0.75); }

    private:
        const std::vector<float>& _history;
    };

    explicit FrameRecorder(const FPSConfig& config);
    virtual ~FrameRecorder() = default;

    // One frame of that many seconds.
    void UpdateFrame(float seconds);
    // Counters, rates and the group back to their start; history and bands are kept.
    void Reset();
    void Start(std::string context, std::optional<QTXDictionary> userData);
    // Ends the measurement and gives its report.
    QTXDictionary Stop();
    // The report: rates, drops, percentiles, the caller's extra parameters and the device's facts.
    QTXDictionary GetRecordedData();

    // The rate at round(n * p) - 1 (halves to even, clamped into the list); 0 for no rates.
    static float GetFpsPercentile(const std::vector<float>& sortedHistory, double fraction);
    // The device's facts and status that both frame-rate events carry.
    static void AppendDeviceInfo(QTXDictionary& parameters);
    static void AppendDeviceStatus(QTXDictionary& parameters);

    float minFPS = -1;
    float maxFPS = 0;
    float avgFPS = 0;
    int32_t framesCount = 0;
    float duration = 0;
    float lastFPS = 0;
    float gFrameTime = 0;
    int32_t gFrameCount = 0;
    FPSConfig config;
    std::vector<float> fpsHistory;
    BollingerBands bands;
    std::string context;
    std::optional<QTXDictionary> userData;
    bool isRecording = false;

protected:
    // After each completed group: records it in the history, the extremes, the average and the bands.
    virtual void UpdateGroupFrame();
};

}  // namespace QTX
