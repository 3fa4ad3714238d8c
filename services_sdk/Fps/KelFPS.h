#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services_sdk/Fps/FPSConfig.h"
#include "services_sdk/Fps/FrameRecorder.h"
#include "services_sdk/Internal/IOnAppFocus.h"
#include "services_sdk/Internal/IOnAppPause.h"
#include "services_sdk/Internal/IOnFrameUpdate.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// The frame-rate monitor: an always-on recorder (measuring only when the settings ask for it), explicit
// measurements reported as "fps_measurement", and the one-off launch-time event "pm_launch_time".
class KelFPS : public IOnAppFocus, public IOnAppPause, public IOnFrameUpdate {
public:
    using EventHook = std::function<void(const std::string&, const QTXDictionary&)>;

    // The facade's monitor: takes its settings once the SDK's modules are initialised, and follows the
    // hub's frames, pauses and focus changes.
    KelFPS();
    // A monitor with its own settings and its always-on recorder at once; registered with nothing.
    explicit KelFPS(const FPSConfig& config);
    ~KelFPS() override;
    KelFPS(const KelFPS&) = delete;
    KelFPS& operator=(const KelFPS&) = delete;

    void OnQTXInit();
    float CurrentFPS() const;
    float AverageFPS() const;
    float MinFPS() const;
    float MaxFPS() const;

    void OnFrameUpdate() override;
    void UpdateFrame(float seconds);
    void OnAppPause(bool pauseStatus) override;
    void OnAppFocus(bool hasFocus) override;
    void OnFrameDrop();

    void StartRecordFPS(const std::string& context, std::optional<QTXDictionary> userData = std::nullopt);
    // The measurement's report, sent as "fps_measurement" when asked; none when nothing was recording.
    std::optional<QTXDictionary> StopRecordFPS(bool logEvent = true);
    void TrackLaunchTime();
    void LogEvent(const std::string& name, const QTXDictionary& parameters);

    const FrameRecorder* realtimeRecorder() const { return _realtime.get(); }

    // When set, events go here instead of the analytics pipeline.
    EventHook LogEventHook;

    // One frame never counts for more than 1200 frames per second.
    static constexpr float kMinFrameTime = 1.0f / 1200.0f;

private:
    bool _isAppReady = false;
    std::unique_ptr<FrameRecorder> _recorder;
    std::unique_ptr<FrameRecorder> _realtime;
    int32_t _skipFrames = 0;
    std::shared_ptr<const FPSConfig> _config;
    bool _registered = false;
};

}  // namespace QTX
