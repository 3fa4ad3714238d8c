/*
 * Collects frame times into groups, turns each full group into one rate, and builds a report from
 * the rates. UpdateFrame adds up frames and calls UpdateGroupFrame when a group is full, which
 * updates the history, extremes, average and drop bands. Start clears the counters but not the
 * history, so the percentiles in a report cover earlier measurements of the same recorder too.
 */
#include "services_sdk/Fps/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/App/Screen.h"
#include "platform/App/SystemInfo.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

FrameRecorder::FrameRecorder(const FPSConfig& config)
    : config(config), bands(config.windowSize, config.deviation) {}

void FrameRecorder::UpdateFrame(float seconds) {
    ++framesCount;
    ++gFrameCount;
    duration += seconds;
    gFrameTime += seconds;
    // The settings may come from code rather than FromJson, so a group size below one is taken as
    // one here.
    if (gFrameCount < std::max(config.frameGroup, 1)) return;
    // A group of 20 frames that took 0.5 seconds gives 40. The frame times must add up to more
    // than zero, which KelFPS ensures with its minimum frame time.
    lastFPS = static_cast<float>(gFrameCount) / gFrameTime;
    UpdateGroupFrame();
    // Cleared only after UpdateGroupFrame, so an override can still read the group's sums.
    gFrameTime = 0;
    gFrameCount = 0;
}

void FrameRecorder::UpdateGroupFrame() {
    fpsHistory.push_back(lastFPS);
    // A negative minimum means that no group has completed since Reset. The first rate then fills
    // the whole band window, so later rates are not compared with zeros or an old measurement, and
    // the drop counts start again.
    if (minFPS < 0) {
        minFPS = maxFPS = avgFPS = lastFPS;
        bands.Reset(lastFPS);
        return;
    }
    minFPS = std::min(minFPS, lastFPS);
    maxFPS = std::max(maxFPS, lastFPS);
    // Weighted by time, not a mean of group rates: 20 frames in 0.5 seconds and 20 in 1 second
    // give about 26.7, not 30.
    avgFPS = static_cast<float>(framesCount) / duration;
    bands.Add(lastFPS);
}

void FrameRecorder::Reset() {
    lastFPS = 0;
    gFrameTime = 0;
    gFrameCount = 0;
    framesCount = 0;
    duration = 0;
    // The -1 makes the next group count as the first; a report taken before that group completes
    // shows -1 for these rates.
    avgFPS = minFPS = maxFPS = -1;
}

void FrameRecorder::Start(std::string context, std::optional<QTXDictionary> userData) {
    this->context = std::move(context);
    this->userData = std::move(userData);
    Reset();
    isRecording = true;
}

QTXDictionary FrameRecorder::Stop() {
    isRecording = false;
    return GetRecordedData();
}

QTXDictionary FrameRecorder::GetRecordedData() {
    // The percentiles need the highest rate first. The history is sorted in place, so its order in
    // time is lost.
    std::sort(fpsHistory.begin(), fpsHistory.end(), std::greater<>());
    const Percentile percentile(fpsHistory);
    QTXDictionary data;
    data.Set("game_context", context);
    // Includes the frames of an unfinished group, which the average and extremes do not.
    data.Set("duration", duration);
    data.Set("avg_fps", avgFPS);
    data.Set("highest_fps", maxFPS);
    data.Set("lowest_fps", minFPS);
    data.Set("fps_drop_count", bands.isoDrop);
    data.Set("fps_total_drop_count", bands.totalDrop);
    data.Set("fps_p95", percentile.P95());
    data.Set("fps_p90", percentile.P90());
    data.Set("fps_p85", percentile.P85());
    data.Set("fps_p75", percentile.P75());
    data.Set("device_name", engine::SystemInfo::deviceModel());
    data.Set("device_os_version", engine::SystemInfo::operatingSystem());
    if (userData) {
        for (const auto& [key, value] : *userData) {
            if (!data.Add(key, value)) QTXDebug::Log("Duplicated key: " + key);
        }
    }
    AppendDeviceInfo(data);
    AppendDeviceStatus(data);
    return data;
}

float FrameRecorder::GetFpsPercentile(const std::vector<float>& sortedHistory, double fraction) {
    if (sortedHistory.empty()) return 0;
    const auto count = static_cast<int64_t>(sortedHistory.size());
    // For 20 rates and 0.95 this is 19 - 1 = 18, the second lowest, so 95% of the rates are at or
    // above it.
    const auto index = static_cast<int64_t>(std::nearbyint(static_cast<double>(count) * fraction)) - 1;
    return sortedHistory[static_cast<size_t>(std::clamp<int64_t>(index, 0, count - 1))];
}

void FrameRecorder::AppendDeviceInfo(QTXDictionary& parameters) {
    // Nothing is rendered: the engine's graphics interface is the null one, with no shader model.
    constexpr const char* kGraphicsDeviceType = "Null";
    constexpr int32_t kGraphicsShaderLevel = 0;
    const auto screen = engine::Screen::currentResolution();
    parameters.Set("system_memory_size", engine::SystemInfo::systemMemorySize());
    parameters.Set("graphics_memory_size", engine::SystemInfo::graphicsMemorySize());
    parameters.Set("graphics_device_type", std::string(kGraphicsDeviceType));
    parameters.Set("graphics_shader_level", kGraphicsShaderLevel);
    parameters.Set("processor_count", engine::SystemInfo::processorCount());
    parameters.Set("processor_frequency", engine::SystemInfo::processorFrequency());
    parameters.Set("screen_width", screen.width);
    parameters.Set("screen_height", screen.height);
    parameters.Set("screen_refresh_rate", screen.refreshRate);
}

void FrameRecorder::AppendDeviceStatus(QTXDictionary& parameters) {
    const float level = engine::SystemInfo::batteryLevel();
    // Any negative level is reported as -100; a level of 0.5 becomes 50.
    const int32_t percent = level < 0 ? -100 : static_cast<int32_t>(std::nearbyint(level * 100.0f));
    parameters.Set("battery_level", percent);
}

}  // namespace QTX
