#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Delegate.h"
#include "services_sdk/Core/Context.h"
#include "services_sdk/Core/Status.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Internal/QTXDispatcher.h"
#include "services_sdk/Internal/QTXEngineCallback.h"
#include "services_sdk/Utils/QTXDevice.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

class ConfigAsset;
class QTXGeoLocation;
class QTXServerTime;
class ForceQuitMonitor;
class KelFPS;
class StringBuilder;

// The SDK's single long-lived scene component and its static entry points. The component owns the start-up
// routine, copies the frame times for other threads and drives the callback hub from the engine's frame loop
// and application events; routines of the SDK run on it.
class KelQTX final : public engine::Behaviour {
public:
    class Hook;
    class UserProfile;
    class Consent;
    class Analytics;
    class Ads;
    class AdStat;
    class AdsData;
    class Audio;
    class RemoteConfig;
    enum class RemoteConfigSource : int32_t;

    static constexpr std::string_view VERSION = "0.2.92";

    // The ids of the adapters the SDK knows of.
    struct AdapterID {
        static constexpr const char* FirebaseAnalytics = "FirebaseAnalytics";
        static constexpr const char* FirebaseRemoteConfig = "FirebaseRemoteConfig";
        static constexpr const char* AppsFlyer = "AppsFlyer";
        static constexpr const char* IronSource = "IronSource";
    };

    // The names of the events the SDK raises on its dispatcher.
    struct Event {
        static constexpr const char* INTER_REQUEST = "INTER_REQUEST";
        static constexpr const char* INTER_SHOW_CALLED = "INTER_SHOW_CALLED";
        static constexpr const char* INTER_SHOW_READY = "INTER_SHOW_READY";
        static constexpr const char* INTER_SHOW_NOT_READY = "INTER_SHOW_NOT_READY";
        static constexpr const char* INTER_SHOW_BEGIN = "INTER_SHOW_BEGIN";
        static constexpr const char* INTER_SHOW_END = "INTER_SHOW_END";
        static constexpr const char* REWARD_REQUEST = "REWARD_REQUEST";
        static constexpr const char* REWARD_VIDEO_SHOW_CALLED = "REWARD_VIDEO_SHOW_CALLED";
        static constexpr const char* REWARD_VIDEO_SHOW_READY = "REWARD_VIDEO_SHOW_READY";
        static constexpr const char* REWARD_VIDEO_SHOW_NOT_READY = "REWARD_VIDEO_SHOW_NOT_READY";
        static constexpr const char* REWARD_VIDEO_SHOW_BEGIN = "REWARD_VIDEO_SHOW_BEGIN";
        static constexpr const char* REWARD_VIDEO_SHOW_END = "REWARD_VIDEO_SHOW_END";
        static constexpr const char* BANNER_SHOW = "BANNER_SHOW";
        static constexpr const char* REMOTE_CONFIG_FETCH_COMPLETE = "REMOTE_CONFIG_FETCH_COMPLETE";
        static constexpr const char* QTX_AUDIO_INFO_CHANGE = "QTX_AUDIO_INFO_CHANGE";
        static constexpr const char* QTX_AUDIO_INTERRUPT_BEGIN = "QTX_AUDIO_INTERRUPT_BEGIN";
        static constexpr const char* QTX_AUDIO_INTERRUPT_END = "QTX_AUDIO_INTERRUPT_END";
    };

    // Serialized: when false, start-up waits for a KelQTX::Init call after the hooks.
    bool autoInit = true;
    // Whether a new facade starts the start-up routine; off only where a test drives the callback hub alone.
    static inline bool runStartup = true;

    // The live component, or null.
    static KelQTX* instance();
    // The thread that created the live component; no thread (a default id) before it exists.
    static std::thread::id mainThreadId();
    // Copies of the frame's time and real time, taken at the start of each of the component's frames.
    static float time();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static QTXEngineCallback& engineCallbacks();
    static QTXDispatcher& dispatcher();
    static QTXDevice& Device();
    // The ad context the game sets.
    static QTX::Context& Context();

    // The resource "KelQTXConfig", loaded on the first read (one attempt per process); null when missing.
    static std::shared_ptr<ConfigAsset> Config();
    static UserProfile& User();
    // The country lookup and the server clock, made on first use.
    static QTXGeoLocation& GeoLocation();
    static QTXServerTime& ServerTime();
    // The frame-rate monitor, made with the facade's first component.
    static KelFPS& FPS();
    // The force-quit monitor, made on first use and started at the end of start-up.
    static ForceQuitMonitor& ForceQuit();

    static Status status();
    static bool isReady() { return status() == Status::Ready; }
    static bool isInitted() { return status() > Status::None; }
    static LogLevel logLevel();
    static void setLogLevel(LogLevel level);

    // The manual start: lets start-up pass its manual-start wait, creating the facade when none exists.
    static void Init(const engine::Delegate<>& onReady = {});
    static void SetCallback_OnQTXInit(const engine::Delegate<>& onInit);
    static void SetCallback_OnQTXReady(const engine::Delegate<>& onReady);
    static void SetCallback_AdapterReady(const engine::Delegate<std::string>& onReady);
    [[deprecated("Use SetCallback_AdapterReady instead")]] static void SetAdapterReadyCallback(
        const engine::Delegate<std::string>& onReady) {
        SetCallback_AdapterReady(onReady);
    }
    static void SetCallback_OnUserIdUpdated(const engine::Delegate<std::string>& onUserIdChange);
    // Calls the user-id subscribers (guarded: a throwing one is logged and ends the list).
    static void NotifyUserIdChanged(const std::string& userId);

    // The start-up summary as it was logged (empty before), and the measured start-up time.
    static const std::string& initSummary();
    static double initDuration();

    // The "qtx_init" parameters: base keys, then the package versions; throws when a version name repeats a
    // base key. Service keys are masked to their last four characters.
    static QTXDictionary BuildQTXInitParams(int32_t initDurationSeconds,
                                            const std::vector<std::pair<std::string, std::string>>& versions);
    // The package versions of an "SDKVersion.txt" text, in file order.
    static std::vector<std::pair<std::string, std::string>> ProcessFileContent(std::string_view content);
    // Start-up time in whole seconds, halves to the even neighbour.
    static int32_t InitDurationSeconds(double seconds);
    // Bytes as megabytes to two decimals, halves to the even neighbour.
    static double MemoryMegabytes(int64_t bytes);

    // Forgets every static state (a fresh process in tests).
    static void ResetStatics();

protected:
    friend class Forbidden;

    // Destroys this component and the objects of every other one, sets each registered adapter back to None,
    // forgets the configuration and the country lookup, empties the dispatcher, and returns the facade to
    // None with start-up not allowed: a later facade starts as the first one of a run did.
    static void DestroyAndReset();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // A second component waits for its deferred destroy without driving anything.
    bool isLive() const;
    static void ForgetInstance();

    engine::Task<void> InitRoutine();
    static void InitModules();
    static void StartModules();
    // The saved country when there is one, else the lookup's answer, stored in both places.
    static void ConfigGeoLocation();
    static engine::Task<void> InitHook();
    static engine::Task<void> WaitForManualInit();
    static engine::Task<void> InitAdapters(StringBuilder& builder);
    static engine::Task<void> LogEvent_QTXInitAsync(int32_t initDurationSeconds);
    static engine::Task<std::vector<std::pair<std::string, std::string>>> ParseThirdPartyVersionsAsync();
    // Writes pending saves now, so a pause or quit keeps the last half second of them.
    static void FlushSaves();

    static constexpr std::string_view kEndOfFrameMarker = "KelQTX.EndOfFrame";

    bool _routineStarted = false;

    static inline engine::Ref<KelQTX> _instance;
    // Read from any thread.
    static inline std::atomic<std::thread::id> _mainThreadId{};
    static inline std::atomic<double> _time{0};
    static inline std::atomic<double> _realtimeSinceStartup{0};
};

}  // namespace QTX
