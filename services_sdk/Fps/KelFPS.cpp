/*
 * Feeds each frame time to two recorders: one that measures while the real-time setting is on, and
 * one that measures between StartRecordFPS and StopRecordFPS. OnQTXInit fetches the settings and
 * connects the real-time recorder's drop event to the configured listeners. Pauses and focus
 * changes make both recorders skip frames. Measurement reports and the launch-time event both
 * leave through LogEvent.
 */
#include "services_sdk/Fps/KelFPS.h"

#include <cmath>

#include "platform/App/SystemInfo.h"
#include "platform/Loop/Time.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {

// The asset's own section, not a copy, so that drop listeners bound to it later are heard.
std::shared_ptr<const FPSConfig> ConfiguredSettings() {
    const auto config = KelQTX::Config();
    if (!config) return std::make_shared<const FPSConfig>();
    // Points at the section but shares ownership of the whole asset, so the asset lives as long as
    // this pointer is held.
    return std::shared_ptr<const FPSConfig>(config, &config->fpsConfig);
}

}  // namespace

KelFPS::KelFPS() : _registered(true) {
    KelQTX::SetCallback_OnQTXInit(engine::Delegate<>(this, &KelFPS::OnQTXInit));
    QTXUtils::AddEngineCallbacks(this);
}

KelFPS::KelFPS(const FPSConfig& config)
    : _realtime(std::make_unique<FrameRecorder>(config)),
      _config(std::make_shared<const FPSConfig>(config)) {}

KelFPS::~KelFPS() {
    // A monitor built with its own settings never registered, so it has nothing to remove.
    if (_registered) QTXUtils::RemoveEngineCallbacks(this);
}

void KelFPS::OnQTXInit() {
    _config = ConfiguredSettings();
    // The recorder copies the settings, so later changes to group or window size do not reach it.
    // An existing recorder is kept.
    if (!_realtime) _realtime = std::make_unique<FrameRecorder>(*_config);
    const engine::Delegate<> onDrop(this, &KelFPS::OnFrameDrop);
    // Removing the delegate first keeps a single subscription if this runs again; otherwise one
    // drop would be passed on twice.
    _realtime->bands.onFPSDrop -= onDrop;
    _realtime->bands.onFPSDrop += onDrop;
}

float KelFPS::CurrentFPS() const {
    return _realtime ? _realtime->lastFPS : 0;
}

float KelFPS::AverageFPS() const {
    return _realtime ? _realtime->avgFPS : 0;
}

float KelFPS::MinFPS() const {
    // Gives -1 between the recorder's creation and its first completed group, while the other
    // rates give 0.
    return _realtime ? _realtime->minFPS : 0;
}

float KelFPS::MaxFPS() const {
    return _realtime ? _realtime->maxFPS : 0;
}

void KelFPS::OnFrameUpdate() {
    UpdateFrame(engine::Time::unscaledDeltaTime());
}

void KelFPS::UpdateFrame(float seconds) {
    // Skipped frames reach neither recorder, so they add nothing to a measurement's duration
    // either.
    if (_skipFrames > 0) {
        --_skipFrames;
        return;
    }
    // A broken clock reading would stay in the sums for good.
    if (!std::isfinite(seconds)) return;
    // Also lifts zero or negative times, so a group's total time is above zero when the recorder
    // divides by it.
    seconds = std::max(seconds, kMinFrameTime);
    if (_realtime && _config && _config->enableRealtimeFPS) _realtime->UpdateFrame(seconds);
    if (_recorder && _recorder->isRecording) _recorder->UpdateFrame(seconds);
}

void KelFPS::OnAppPause(bool) {
    // Sets the count rather than adding to it: with a setting of 10, a pause followed at once by a
    // focus change still skips 10 frames.
    _skipFrames = _config ? _config->skipFrameFocus : 0;
}

void KelFPS::OnAppFocus(bool) {
    _skipFrames = _config ? _config->skipFrameFocus : 0;
}

void KelFPS::OnFrameDrop() {
    // Only the real-time recorder's drops arrive here; those of an explicit measurement just
    // appear in its report.
    if (!_config || _config->onFrameDrop.empty()) return;
    QTXUtils::SafeInvoke([this] { _config->onFrameDrop.Invoke(); });
}

void KelFPS::StartRecordFPS(const std::string& context, std::optional<QTXDictionary> userData) {
    // Made once and reused, so it keeps the settings of the first call. Before OnQTXInit they come
    // straight from the configuration.
    if (!_recorder) _recorder = std::make_unique<FrameRecorder>(_config ? *_config : *ConfiguredSettings());
    // A second start is refused and the running measurement goes on unchanged, with its own
    // context and user data.
    if (_recorder->isRecording) {
        QTXDebug::LogWarning(
            "Not yet support - Start multiple recorders at the same time! Please stop the previous session "
            "first!");
        return;
    }
    _recorder->Start(context, std::move(userData));
}

std::optional<QTXDictionary> KelFPS::StopRecordFPS(bool logEvent) {
    if (!_recorder || !_recorder->isRecording) {
        QTXDebug::LogWarning("No tracking session found!");
        return std::nullopt;
    }
    QTXDictionary report = _recorder->Stop();
    if (logEvent) LogEvent("fps_measurement", report);
    return report;
}

void KelFPS::TrackLaunchTime() {
    // The event is sent at most once for each monitor; later calls only write a log line.
    if (_isAppReady) {
        QTXDebug::Log("TrackAppReady() being called multiple time!");
        return;
    }
    _isAppReady = true;
    QTXDictionary parameters;
    parameters.Set("loading_time", engine::Time::realtimeSinceStartup());
    parameters.Set("session", KelQTX::User().Session());
    parameters.Set("device_name", engine::SystemInfo::deviceModel());
    parameters.Set("device_os_version", engine::SystemInfo::operatingSystem());
    parameters.Set("game_time", engine::Time::time());
    FrameRecorder::AppendDeviceInfo(parameters);
    FrameRecorder::AppendDeviceStatus(parameters);
    LogEvent("pm_launch_time", parameters);
}

void KelFPS::LogEvent(const std::string& name, const QTXDictionary& parameters) {
    if (LogEventHook) {
        LogEventHook(name, parameters);
        return;
    }
    KelQTX::Analytics::LogEvent(name, parameters);
}

}  // namespace QTX
