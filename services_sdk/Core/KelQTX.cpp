/*
 * Runs the SDK's start-up as a single coroutine and answers the static calls that depend on how
 * far it has come. The shared state sits in a function-local FacadeState and not in the component,
 * so a caller can subscribe or ask for the status before a component exists. InitRoutine takes the
 * status from None to Initialize to Ready, and the callback setters read that status to decide
 * between calling at once and queueing. Awake must have claimed the instance before OnEnable
 * starts the routine. From then on the component forwards frame and application events to the
 * callback hub, until DestroyAndReset or OnDestroy gives the instance up.
 */
#include "services_sdk/Core/KelQTX.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/Assets/Resources.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Text/Unicode.h"
#include "platform/Util/Format.h"
#include "platform/Util/SecretMask.h"
#include "services_sdk/Consent/KelQTXConsent.h"
#include "services_sdk/Core/AdAdapter.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/ForceQuitMonitor.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXAudio.h"
#include "services_sdk/Core/KelQTXHook.h"
#include "services_sdk/Core/KelQTXRemoteConfig.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Core/QTXException.h"
#include "services_sdk/Fps/KelFPS.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXGeoLocation.h"
#include "services_sdk/Utils/QTXPool.h"
#include "services_sdk/Utils/QTXServerTime.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {

// Outlives any one component: DestroyAndReset clears part of it for a second run, while the user
// profile and the subscriber lists stay until ResetStatics.
struct FacadeState {
    Status status = Status::None;
    std::shared_ptr<ConfigAsset> config;
    // Tells "not tried yet" from "tried and missing", which a null config alone cannot.
    bool hasLoadConfig = false;
    // The start-up gate, opened by Init or by autoInit and polled each frame by WaitForManualInit.
    bool allowInit = false;
    // This list and onQTXReady are emptied as they fire; onAdapterReady is reused for each adapter
    // and cleared at the end of start-up; onUserIdChange is kept.
    std::vector<engine::Delegate<>> onQTXInit;
    std::vector<engine::Delegate<>> onQTXReady;
    std::vector<engine::Delegate<std::string>> onAdapterReady;
    std::vector<engine::Delegate<std::string>> onUserIdChange;
    std::optional<KelQTX::UserProfile> user;
    std::unique_ptr<QTXGeoLocation> geoLocation;
    std::unique_ptr<QTXServerTime> serverTime;
    std::unique_ptr<KelFPS> fps;
    std::unique_ptr<ForceQuitMonitor> forceQuit;
    QTX::Context context;
    std::string summary;
    double initDuration = 0;
};

FacadeState& facade() {
    // The hub and the analytics listeners are made first so that they outlive the monitors the state owns,
    // whose destructors leave them at the process's end.
    static const bool dependenciesFirst = [] {
        // Function-local statics are destroyed in the reverse order of their construction, so a
        // hub built before the state below goes after it.
        KelQTX::engineCallbacks();
        KelQTX::Analytics::RemoveOnEventSent({});
        return true;
    }();
    static_cast<void>(dependenciesFirst);
    static FacadeState state;
    return state;
}

// Held at most once: an equal callback already there is replaced.
template <typename... Args>
void Subscribe(std::vector<engine::Delegate<Args...>>& list, const engine::Delegate<Args...>& callback) {
    // A repeated callback moves to the end: with A and B in the list, subscribing A again leaves
    // B, A.
    std::erase(list, callback);
    list.push_back(callback);
}

double Now() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

std::string Seconds(double seconds) {
    return engine::Format::Number(seconds, "#0.00");
}

// Rounded to whole units, halves to the even neighbour (the default rounding mode).
int32_t RoundHalfEven(double value) {
    // 2.5 gives 2 and 3.5 gives 4. The rounded value must fit in 32 bits, since the cast is
    // undefined beyond that range.
    return static_cast<int32_t>(std::nearbyint(value));
}

std::string Trim(std::string_view text) {
    return std::string(engine::Unicode::Trim(text));
}

}  // namespace

KelQTX* KelQTX::instance() {
    return _instance.get();
}

std::thread::id KelQTX::mainThreadId() {
    return _mainThreadId.load();
}

float KelQTX::time() {
    // Narrowing costs precision in long runs: from 131072 seconds, about 36 hours, neighbouring
    // floats lie 1/64 second apart.
    return static_cast<float>(_time.load());
}

float KelQTX::realtimeSinceStartup() {
    return static_cast<float>(_realtimeSinceStartup.load());
}

double KelQTX::realtimeSinceStartupAsDouble() {
    // Keeps the full precision, so differences between two moments are better taken from this one
    // than from the float form.
    return _realtimeSinceStartup.load();
}

QTXEngineCallback& KelQTX::engineCallbacks() {
    // Belongs to the process and not to the component, so hub subscriptions can be made before
    // Awake.
    static QTXEngineCallback hub;
    return hub;
}

QTXDispatcher& KelQTX::dispatcher() {
    static QTXDispatcher instance;
    return instance;
}

QTXDevice& KelQTX::Device() {
    static QTXDevice instance;
    return instance;
}

QTX::Context& KelQTX::Context() {
    return facade().context;
}

std::shared_ptr<ConfigAsset> KelQTX::Config() {
    auto& state = facade();
    if (!state.config && !state.hasLoadConfig) {
        // Set before the load, so a missing asset is not looked up again on later reads.
        state.hasLoadConfig = true;
        state.config = engine::Resources::Load<ConfigAsset>(ConfigAsset::kResourceName);
        // The source reads logLevel() whenever it is called, so a change made through setLogLevel
        // shows at its next call.
        if (state.config) QTXDebug::SetLevelSource([] { return KelQTX::logLevel(); });
    }
    return state.config;
}

KelQTX::UserProfile& KelQTX::User() {
    auto& user = facade().user;
    if (!user) user.emplace();
    return *user;
}

QTXGeoLocation& KelQTX::GeoLocation() {
    auto& geoLocation = facade().geoLocation;
    if (!geoLocation) geoLocation = std::make_unique<QTXGeoLocation>();
    return *geoLocation;
}

QTXServerTime& KelQTX::ServerTime() {
    auto& serverTime = facade().serverTime;
    if (!serverTime) serverTime = std::make_unique<QTXServerTime>();
    return *serverTime;
}

KelFPS& KelQTX::FPS() {
    auto& fps = facade().fps;
    if (!fps) fps = std::make_unique<KelFPS>();
    return *fps;
}

ForceQuitMonitor& KelQTX::ForceQuit() {
    auto& monitor = facade().forceQuit;
    if (!monitor) monitor = std::make_unique<ForceQuitMonitor>();
    return *monitor;
}

Status KelQTX::status() {
    return facade().status;
}

LogLevel KelQTX::logLevel() {
    // Reads the field and not Config(), so asking for the level cannot start the load. Warning
    // holds until an asset is there.
    const auto& config = facade().config;
    return config ? config->common.logLevel : LogLevel::Warning;
}

void KelQTX::setLogLevel(LogLevel level) {
    // Unlike the getter this may load the asset. Without one the new level is dropped.
    if (const auto config = Config()) config->common.logLevel = level;
}

// When Ready, onReady runs inside this call. Before that it is queued even if an earlier Init has
// opened the gate, so a second caller still hears of Ready; just the gate and the component
// creation are skipped for it.
void KelQTX::Init(const engine::Delegate<>& onReady) {
    auto& state = facade();
    if (isReady()) {
        QTXDebug::LogWarning("init has been called!");
        if (onReady) onReady();
        return;
    }
    if (onReady) Subscribe(state.onQTXReady, onReady);
    if (state.allowInit) {
        QTXDebug::LogWarning("init has been called!");
        return;
    }
    // Set before the component is made, because OnEnable starts InitRoutine from inside
    // AddComponent and the routine reads this flag.
    state.allowInit = true;
    if (!_instance) engine::GameObject::Create("KelQTX")->AddComponent<KelQTX>();
}

void KelQTX::SetCallback_OnQTXInit(const engine::Delegate<>& onInit) {
    if (!onInit) return;
    // Holds for any status above None, so a late subscriber is called inside this call and is not
    // stored.
    if (isInitted()) {
        onInit();
        return;
    }
    Subscribe(facade().onQTXInit, onInit);
}

void KelQTX::SetCallback_OnQTXReady(const engine::Delegate<>& onReady) {
    if (!onReady) return;
    if (isReady()) {
        onReady();
        return;
    }
    Subscribe(facade().onQTXReady, onReady);
}

void KelQTX::SetCallback_AdapterReady(const engine::Delegate<std::string>& onReady) {
    // Dropped once Ready, when InitAdapters has finished. A callback added during start-up hears
    // just the adapters still to come.
    if (!onReady || isReady()) return;
    Subscribe(facade().onAdapterReady, onReady);
}

void KelQTX::SetCallback_OnUserIdUpdated(const engine::Delegate<std::string>& onUserIdChange) {
    if (!onUserIdChange) return;
    // Has no replay: the current id is not reported, just later changes.
    Subscribe(facade().onUserIdChange, onUserIdChange);
}

void KelQTX::NotifyUserIdChanged(const std::string& userId) {
    // A copy: a subscriber may subscribe others while the list runs.
    const auto subscribers = facade().onUserIdChange;
    QTXUtils::SafeInvoke(subscribers, userId);
}

const std::string& KelQTX::initSummary() {
    return facade().summary;
}

double KelQTX::initDuration() {
    return facade().initDuration;
}

void KelQTX::ResetStatics() {
    // The monitors leave the hub and the analytics listeners before the modules forget them.
    facade().fps.reset();
    facade().forceQuit.reset();
    facade() = FacadeState{};
    UserProfile::SetAdvertisingIdFetcher({});
    Adapter2::ResetRegistry();
    Analytics::Reset();
    Ads::Reset();
    Audio::Reset();
    RemoteConfig::Reset();
    Consent::Reset();
    Hook::Reset();
}

void KelQTX::DestroyAndReset() {
    // The raw pointer is kept because ForgetInstance empties the reference, and the loop below
    // still has to skip this component.
    KelQTX* const live = _instance.get();
    if (live) {
        Destroy(live);
        // The destroy is deferred, so the instance is given up here: isLive() turns false at once
        // and the component stops driving the hub for the rest of the frame.
        ForgetInstance();
    }
    for (KelQTX* other : engine::FindObjectsOfType<KelQTX>(true)) {
        if (other != live) Destroy(other->gameObject());
    }
    for (const auto& [id, adapter] : Adapter2::adapterMap())
        adapter->setStatus(Status::None);
    auto& state = facade();
    state.config.reset();
    // Lets the next Config() call load the asset again.
    state.hasLoadConfig = false;
    state.geoLocation.reset();
    dispatcher().ClearAndReset();
    state.status = Status::None;
    state.allowInit = false;
}

bool KelQTX::isLive() const {
    return _instance.get() == this;
}

void KelQTX::Awake() {
    QTXDebug::Log("KelQTX created");
    // The first component wins. A duplicate removes itself but not its game object, and since it
    // never becomes the instance, isLive() keeps its OnEnable and its frame methods idle.
    if (_instance && _instance.get() != this) {
        QTXDebug::LogWarning("multiple instance found!");
        Destroy(this);
        return;
    }
    _instance = this;
    _mainThreadId = std::this_thread::get_id();
    // Made now so that it hears the modules-initialised event.
    FPS();
    engine::DontDestroyOnLoad(gameObject());
    // The marker is the handle by which ForgetInstance removes this step. The lambda captures
    // nothing, so it does not depend on the component's lifetime.
    engine::PlayerLoop::AppendStep(engine::LoopPhase::EndOfFrame, std::string(kEndOfFrameMarker), [] {
        auto& hub = engineCallbacks();
        hub.Invoke(hub.OnEndOfFrame);
    });
}

// Routines run only on an enabled component, which it first is here, still inside its creation.
void KelQTX::OnEnable() {
    // Disabling and enabling the component again must not run start-up twice, which
    // _routineStarted prevents.
    if (!isLive() || _routineStarted || !runStartup) return;
    _routineStarted = true;
    QTXUtils::StartCoroutine([this] { return InitRoutine(); });
}

engine::Task<void> KelQTX::InitRoutine() {
    auto& state = facade();
    QTXDebug::Log("InitRoutine!");
    // autoInit can open the gate but not close it: an Init() made earlier counts even when
    // autoInit is false.
    state.allowInit = state.allowInit || autoInit;
    // The throw leaves the status at None with no callback called. The later steps dereference
    // Config() unchecked and rely on this test.
    if (!Config()) throw QTXException("[KelQTX] KelQTXConfig not found in Resources!");

    // Stage A: modules and hooks.
    const double startTime = Now();
    auto builder = QTXPool::GetStringBuilder();
    InitModules();
    const double modulesDone = Now();
    builder->Append("- InitModules() took (~ " + Seconds(modulesDone - startTime) + "s)").Append('\n');
    co_await InitHook();

    // Stage B: initialised; the manual-start gate.
    builder->Append("- InitHook() took (~ " + Seconds(Now() - modulesDone) + "s)").Append("\n\n");
    // Raised before the callbacks run, so one that subscribes another gets it called at once and
    // not queued in a list that has already been taken.
    state.status = Status::Initialize;
    // The exchange empties the list first: each callback fires once, and the list being walked
    // cannot change under the loop.
    QTXUtils::SafeInvoke(std::exchange(state.onQTXInit, {}));
    if (!state.allowInit) co_await WaitForManualInit();

    // Stage C: adapters.
    co_await InitAdapters(*builder);

    // Stage D: start and ready.
    StartModules();
    ConfigGeoLocation();
    if (Config()->enableServerTime) ServerTime().UpdateTime();
    ForceQuit().Init();
    state.status = Status::Ready;
    QTXUtils::SafeInvoke(std::exchange(state.onQTXReady, {}));
    // Counts everything since startTime, the manual wait and the ready callbacks included: 2
    // seconds of work and 10 seconds of waiting for Init() give 12. A ready callback that reads
    // initDuration() still sees the earlier value.
    state.initDuration = Now() - startTime;
    // Not awaited, so reading the version file does not hold up start-up.
    LogEvent_QTXInitAsync(InitDurationSeconds(state.initDuration)).Forget();
    co_await engine::NextFrame();

    // Stage E: the summary.
    builder->Append('\n').Append("Mapping UserId: " + User().UserId()).Append('\n');
    state.summary = "v" + std::string(VERSION) + " | Ready in " + Seconds(state.initDuration) + "s\n\n" +
                    builder->ToString();
    QTXDebug::ForceLog(state.summary);
    // Comes after the last use of the builder, which is moved from here.
    QTXPool::Return(std::move(builder));
    state.onAdapterReady.clear();
}

void KelQTX::InitModules() {
    User().InitModule();
    Consent::InitModule();
    Analytics::InitModule();
    Ads::InitModule();
    RemoteConfig::InitModule();
    if (Config()->enableAudioModule) Audio::InitModule();
}

void KelQTX::StartModules() {
    User().StartModule();
    Analytics::StartModule();
    Ads::StartModule();
    RemoteConfig::StartModule();
}

void KelQTX::ConfigGeoLocation() {
    if (!Config()->enableGeoLocation) return;
    const std::string saved = User().Country();
    // A saved country made of blanks counts as none and leads to a lookup.
    if (!engine::Unicode::IsEmptyOrWhiteSpace(saved)) {
        GeoLocation().SetCountryCode(saved);
        return;
    }
    // The answer may come later, so the lambda captures nothing and goes through the static
    // accessors.
    GeoLocation().GetCountryCode([](std::optional<std::string> code) {
        User().SetCountry(code.value_or(""));
        GeoLocation().SetCountryCode(code.value_or(""));
    });
}

engine::Task<void> KelQTX::InitHook() {
    // Without hooks start-up goes on in the same frame.
    if (Hook::Count() == 0) {
        QTXDebug::Log("[Hook] No hook registered!");
        co_return;
    }
    // Read before the hooks run, so the log gives the number that was started.
    const int32_t count = Hook::Count();
    const double start = Now();
    // Shared between the callback and this coroutine, so a callback that outlives the coroutine
    // still writes to a live flag.
    auto done = std::make_shared<bool>(false);
    Hook::TriggerHooks([done] { *done = true; });
    // There is no time limit: a hook has to report completion, or start-up stays here with the
    // status at None.
    while (!*done)
        co_await engine::NextFrame();
    QTXDebug::Log(engine::Format::String("[Hook] {0} hooks complete after {1} secs", count, Now() - start));
}

engine::Task<void> KelQTX::WaitForManualInit() {
    int32_t frames = 0;
    while (!facade().allowInit) {
        ++frames;
        co_await engine::NextFrame();
        // First holds at frame 601, then at 901, 1201 and so on. The seconds are estimated at 60
        // frames each: 601 is reported as 10 and 901 as 15, whatever the real frame rate.
        if (frames > 600 && frames % 300 == 1)
            QTXDebug::LogWarning(engine::Format::String("Waiting for manual Init() call (~ {0}s passed!)",
                                                        RoundHalfEven(frames / 60.0)));
    }
}

engine::Task<void> KelQTX::InitAdapters(StringBuilder& builder) {
    auto adapters = Adapter2::GetAllAdapter();
    // Lower initOrder goes first. The sort is not stable, so adapters with equal values have no
    // fixed order between them.
    std::sort(adapters.begin(), adapters.end(),
              [](const auto& a, const auto& b) { return a->initOrder < b->initOrder; });
    for (const auto& adapter : adapters) {
        // A disabled adapter gets no InitSDK call, no callback and no line in the summary.
        if (!adapter->enabled) {
            QTXDebug::Log("Adapter <" + adapter->adapterId + " is disabled!");
            continue;
        }
        const double initStart = Now();
        adapter->InitSDK();
        if (adapter->status() != Status::Ready) {
            const double waitStart = Now();
            const float timeout = adapter->Timeout();
            // Waits for the status to leave Initialize, which covers failure as well as success.
            // The captured reference stays valid because the loop variable lives in the
            // coroutine's frame across the wait.
            co_await QTXUtils::Timeout(timeout,
                                       [&adapter] { return adapter->status() != Status::Initialize; });
            if (adapter->status() == Status::Initialize)
                QTXDebug::LogWarning(adapter->adapterId + " init time out: " + Seconds(timeout));
            else
                QTXDebug::Log(adapter->adapterId + " init took: " + Seconds(Now() - waitStart) + " s");
        }
        // Copied afresh for each adapter, so a callback that subscribes another does not disturb
        // the walk, and the new one joins from the next adapter on.
        const auto subscribers = facade().onAdapterReady;
        // Also reached after a time-out or a failure: the id means that the attempt is over, not
        // that the adapter is usable.
        QTXUtils::SafeInvoke(subscribers, adapter->adapterId);
        // Records the state at this moment. An adapter that becomes ready after its time-out stays
        // listed as FAIL.
        builder
            .Append("[" + std::string(adapter->IsReady() ? " OK " : "FAIL") + "] " + adapter->adapterId +
                    " (~ " + Seconds(Now() - initStart) + "s)")
            .Append('\n');
        // Puts the next adapter's InitSDK in a later frame, so their blocking work does not add up
        // in one.
        co_await engine::NextFrame();
    }
}

int32_t KelQTX::InitDurationSeconds(double seconds) {
    return RoundHalfEven(seconds);
}

double KelQTX::MemoryMegabytes(int64_t bytes) {
    // Scales to hundredths before rounding: 1234567 bytes are about 1.1774 megabytes, so 117.74
    // rounds to 118 and gives 1.18.
    return std::nearbyint(static_cast<double>(bytes) / 1048576.0 * 100.0) / 100.0;
}

QTXDictionary KelQTX::BuildQTXInitParams(int32_t initDurationSeconds,
                                         const std::vector<std::pair<std::string, std::string>>& versions) {
    QTXDictionary params;
    params.Set("qtx_version", std::string(VERSION));
    params.Set("session", User().Session());
    params.Set("qtx_init_duration", initDurationSeconds);
    params.Set("user_id", User().UserId());
    params.Set("device_spec",
               std::string(QTXDevice::ToString(Device().GetDeviceSpec(User().QualitySetting()))));
    // The headless engine reserves no managed memory of its own.
    params.Set("reserved_memory", MemoryMegabytes(0));
    params.Set("allocated_memory", MemoryMegabytes(0));
    params.Set("unused_memory", MemoryMegabytes(0));
    const std::pair<const char*, const char*> keys[] = {{"appsflyer_key", AdapterID::AppsFlyer},
                                                        {"ironsource_key", AdapterID::IronSource}};
    for (const auto& [param, id] : keys) {
        // An adapter that is absent or has no key leaves its parameter out altogether.
        const auto adapter = Adapter2::GetAdapterById(id);
        if (!adapter) continue;
        const std::string key = adapter->GetServiceKey();
        if (!key.empty()) params.Set(param, engine::SecretMask::Mask(key));
    }
    for (const auto& [name, version] : versions) {
        // Add refuses a key that is present, where Set is used for the base keys. A package named
        // session would throw here, and LogEvent_QTXInitAsync would then send no event.
        if (!params.Add(name, version))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
    }
    return params;
}

engine::Task<void> KelQTX::LogEvent_QTXInitAsync(int32_t initDurationSeconds) {
    try {
        const auto versions = co_await ParseThirdPartyVersionsAsync();
        Analytics::LogEvent("qtx_init", BuildQTXInitParams(initDurationSeconds, versions));
    } catch (...) {
        // A failing event never touches start-up.
    }
}

engine::Task<std::vector<std::pair<std::string, std::string>>> KelQTX::ParseThirdPartyVersionsAsync() {
    const auto text = co_await QTXFileUtils::LoadFromStreamingAssets("SDKVersion.txt");
    // A missing or empty file gives an empty list, so the event still goes out with its base keys.
    if (!text || text->empty()) {
        QTXDebug::LogWarning("Failed to load SDKVersion.txt.");
        co_return std::vector<std::pair<std::string, std::string>>{};
    }
    co_return ProcessFileContent(*text);
}

// Skips everything up to the marker line, then reads name=version lines until the section ends.
// The marker, a "//---" rule, "Foo = 1.2" and a blank line give the one pair Foo and 1.2.
std::vector<std::pair<std::string, std::string>> KelQTX::ProcessFileContent(std::string_view content) {
    std::vector<std::pair<std::string, std::string>> versions;
    bool inSection = false;
    bool sawMarker = false;
    std::istringstream lines{std::string(content)};
    std::string line;
    while (std::getline(lines, line)) {
        // getline strips just the line feed. Left in place, the carriage return would make the
        // right side of "Foo=" count as filled in the test below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inSection) {
            if (line.find("// THIRD PARTY") != std::string::npos) inSection = sawMarker = true;
            continue;
        }
        // Must come before the next test: a rule line also contains "//" and would otherwise end
        // the section.
        if (line.find("//-") != std::string::npos) continue;
        if (engine::Unicode::IsEmptyOrWhiteSpace(line) || line.find("//") != std::string::npos) break;
        // Splits at the first equals sign, so "A=1=2" gives the name A and the version 1=2.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string left = line.substr(0, equals);
        const std::string right = line.substr(equals + 1);
        if (left.empty() || right.empty()) continue;
        const std::string name = Trim(left);
        const std::string version = Trim(right);
        // A repeated name keeps its first position and takes the last version: A=1, B=2, A=3 gives
        // A=3, B=2.
        const auto existing = std::find_if(versions.begin(), versions.end(),
                                           [&](const auto& entry) { return entry.first == name; });
        if (existing != versions.end())
            existing->second = version;
        else
            versions.emplace_back(name, version);
    }
    if (!sawMarker)
        QTXDebug::LogWarning("Failed to fetch third-party packages' version from SDKVersions.txt.");
    return versions;
}

void KelQTX::FlushSaves() {
    // Tests the optional directly, because User() would create a profile just to save it. The
    // profile goes first so that its save is among those written out.
    if (facade().user) facade().user->SaveIfDirty();
    QTXFileUtils::Shutdown();
}

void KelQTX::Update() {
    if (!isLive()) return;
    // Stored before the hub runs, so subscribers and other threads read this frame's values.
    _time = engine::Time::timeAsDouble();
    _realtimeSinceStartup = engine::Time::realtimeSinceStartupAsDouble();
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnFrameUpdate);
    hub.Invoke(hub.DoOnceNextFrame);
}

void KelQTX::LateUpdate() {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnLateUpdate);
}

void KelQTX::OnDestroy() {
    // A duplicate, or a component already replaced, must not clear the live instance or remove its
    // end-of-frame step.
    if (_instance.get() == this) ForgetInstance();
}

void KelQTX::ForgetInstance() {
    _instance.reset();
    _mainThreadId = std::thread::id();
    engine::PlayerLoop::RemoveStep(engine::LoopPhase::EndOfFrame, kEndOfFrameMarker);
}

void KelQTX::OnApplicationPause(bool paused) {
    if (!isLive()) return;
    // Runs before the pause subscribers, so what they change is not part of this flush. Returning
    // from a pause flushes nothing.
    if (paused) FlushSaves();
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnAppPause, paused);
}

void KelQTX::OnApplicationFocus(bool focused) {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnAppFocus, focused);
}

void KelQTX::OnApplicationQuit() {
    if (!isLive()) return;
    auto& hub = engineCallbacks();
    hub.Invoke(hub.OnAppQuit);
    // Comes after the quit subscribers, the reverse of the pause order, so that their last changes
    // are written too.
    FlushSaves();
}

}  // namespace QTX
