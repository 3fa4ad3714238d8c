/*
 * Runs the SDK's start-up on the frame loop and prints what came of it as a JSON report. RunStart
 * checks its options first, then starts the runtime, fills the live content, creates the SDK
 * object and steps frames until start-up settles or the limit is reached. The report is built
 * while the SDK and its services are still alive. Shutdown then writes the pending saves, and only
 * after that are failed saves checked and the saved files listed.
 */
#include "app/StartCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/OutsideServiceRecords.h"
#include "app/Play/MediaServer.h"
#include "app/StartReport.h"
#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Services/OutsideServices.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/Main.h"
#include "services_sdk/Ad/AdLogic.h"
#include "services_sdk/Consent/KelQTXConsent.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXRemoteConfig.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "startup/Adapters/OutsideServiceAdapters.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using QTX::KelQTX;

// Compared with the time since the engine started, not since the waiting loop began. The error
// text in RunStart spells out the same limit, so change both together.
constexpr double kStartLimitSeconds = 10.0;

// Empty text gives no lines, and a final newline adds no empty one: "a\nb\n" gives "a" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The outside SDK each adapter hands its calls to.
std::shared_ptr<engine::OutsideService> ServiceOf(const std::string& adapterId) {
    if (adapterId == KelQTX::AdapterID::AppsFlyer) return engine::OutsideServices::Attribution();
    if (adapterId == KelQTX::AdapterID::FirebaseAnalytics) return engine::OutsideServices::Analytics();
    if (adapterId == KelQTX::AdapterID::FirebaseRemoteConfig) return engine::OutsideServices::RemoteConfig();
    if (adapterId == KelQTX::AdapterID::IronSource) return engine::OutsideServices::AdMediation();
    // An adapter with no known service is still reported, with an empty service name and no calls.
    return nullptr;
}

std::vector<std::string> CallsOf(const engine::OutsideService& service) {
    std::vector<std::string> calls;
    for (const auto& call : service.calls())
        calls.push_back(call.detail.empty() ? call.method : call.method + " " + call.detail);
    return calls;
}

// Events the host queues once start-up is over, for runs that check the analytics record.
struct ScriptedEvent {
    std::string kind;
    std::string name;
};

// "kind:name" items separated by commas; kind is plain, accumulated or funnel.
std::vector<ScriptedEvent> ParseScriptedEvents(const std::string& list) {
    std::vector<ScriptedEvent> events;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        // Splits at the first colon, so "funnel:a:b" gives kind "funnel" and name "a:b". An item
        // without a colon gets an empty kind, which the check below refuses.
        const size_t colon = item.find(':');
        ScriptedEvent event{item.substr(0, colon == std::string::npos ? 0 : colon),
                            colon == std::string::npos ? item : item.substr(colon + 1)};
        if ((event.kind != "plain" && event.kind != "accumulated" && event.kind != "funnel") ||
            event.name.empty())
            throw UsageError("--log-events items are plain:NAME, accumulated:NAME or funnel:NAME, not " +
                             item);
        events.push_back(std::move(event));
    }
    return events;
}

// Expects kinds that ParseScriptedEvents has let through, since whatever is neither accumulated
// nor funnel is logged as plain.
void QueueScriptedEvents(const std::vector<ScriptedEvent>& events) {
    for (const auto& [kind, name] : events) {
        if (kind == "accumulated")
            KelQTX::Analytics::LogEvent(name, QTX::QTXDictionary{}).SetAsAccumulated(false);
        else if (kind == "funnel")
            KelQTX::Analytics::LogFunnelEvent(name, QTX::QTXDictionary{}, "");
        else
            KelQTX::Analytics::LogEvent(name, QTX::QTXDictionary{});
    }
}

// Start-up waits for the ad adapter's first interstitial: loaded, or refused by the mediation (the watcher
// hears that).
bool InterstitialSettled(bool loadFailed) {
    const auto& adapter = KelQTX::Ads::adapter();
    // With no adapter, or with interstitials turned off, there is no load to wait for; answering
    // false would hold the loop until the time limit.
    if (!adapter || !KelQTX::Ads::moduleConfig().enableInterstitial) return true;
    return loadFailed || adapter->interstitial().loadState() == QTX::LoadAdsState::Ready;
}

StartAdsState DescribeAds() {
    StartAdsState ads;
    ads.bannerShowing = KelQTX::Ads::IsBannerShowing();
    const auto& adapter = KelQTX::Ads::adapter();
    // Without an adapter only the banner state is filled in, and the other fields keep their
    // defaults.
    if (!adapter) return ads;
    ads.adapter = adapter->adapterId;
    ads.status = std::string(QTX::ToString(adapter->status()));
    ads.interstitial = std::string(QTX::ToString(adapter->interstitial().loadState()));
    ads.rewardedVideo = std::string(QTX::ToString(adapter->rewardVideo().loadState()));
    return ads;
}

// Reads the live SDK and services, so it has to run before the runtime shuts down and the services
// are reset.
StartReport BuildReport(int32_t frames, std::vector<std::string> sentEvents) {
    StartReport report;
    report.status = std::string(QTX::ToString(KelQTX::status()));
    report.frames = frames;
    report.summary = SplitLines(KelQTX::initSummary());
    const bool started = KelQTX::isReady();
    // Before the SDK is ready the adapter makes no difference: the state is "Initialized" or
    // "None". Once it is ready, an empty analytics adapter list, for example, gives "Started
    // without adapter".
    const auto moduleState = [&](bool hasAdapter) {
        if (!started) return std::string(KelQTX::isInitted() ? "Initialized" : "None");
        return std::string(hasAdapter ? "Started" : "Started without adapter");
    };
    report.modules = {
        {"UserProfile", moduleState(true)},
        {"Consent", KelQTX::Consent::allConsentTaskTracker().HasCompleted() ? "Completed" : "Requesting"},
        {"Analytics", moduleState(!KelQTX::Analytics::adapters().empty())},
        {"Ads", KelQTX::isInitted()
                    ? (KelQTX::Ads::adapter() ? KelQTX::Ads::adapter()->adapterId : "No adapter")
                    : "None"},
        {"RemoteConfig",
         KelQTX::isInitted()
             ? (KelQTX::RemoteConfig::adapter() ? KelQTX::RemoteConfig::adapter()->adapterId : "No adapter")
             : "None"},
    };
    for (const auto& [id, adapter] : QTX::Adapter2::adapterMap()) {
        const auto service = ServiceOf(id);
        report.adapters.push_back({id, adapter->compatibleSDKVersion, adapter->initOrder,
                                   std::string(QTX::ToString(adapter->status())),
                                   service ? service->name() : std::string(),
                                   service ? CallsOf(*service) : std::vector<std::string>{}});
    }
    // Each outside SDK, with the events it was sent.
    const std::pair<std::shared_ptr<engine::OutsideService>, const char*> services[] = {
        {engine::OutsideServices::Analytics(), "LogEvent"},
        {engine::OutsideServices::Attribution(), "SendEvent"},
        {engine::OutsideServices::RemoteConfig(), nullptr},
        {engine::OutsideServices::AdMediation(), nullptr},
        {engine::OutsideServices::AdQuality(), nullptr}};
    // A null event method means the service has no events to list, but its calls are still
    // counted. Ad quality shows up only here, because ServiceOf maps no adapter to it.
    for (const auto& [service, eventMethod] : services)
        report.services.push_back(
            {service->name(),
             (fs::path(OutsideServiceRecords::Folder) / (service->name() + ".jsonl")).string(),
             static_cast<int32_t>(service->calls().size()),
             eventMethod ? service->Details(eventMethod) : std::vector<std::string>{}});
    report.ads = DescribeAds();
    report.userId = KelQTX::User().UserId();
    report.session = KelQTX::User().Session();
    report.events = std::move(sentEvents);
    return report;
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a folder that is missing gives an empty list and no exception.
    // Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps reports comparable between runs.
    std::sort(files.begin(), files.end());
    return files;
}

// What the live-content registry holds after its fill.
StartLiveContent DescribeLiveContent(bool loaded) {
    StartLiveContent content;
    content.loaded = loaded;
    // A missing song list leaves the songs empty, and null entries in it are skipped.
    if (const auto songList = BalancyDataBinding::MainSongList()) {
        for (const auto& song : songList->Songs())
            if (song) content.songs.push_back(song->Id);
    }
    content.dancers = static_cast<int32_t>(BalancyDataBinding::Dancers().size());
    content.avatars = static_cast<int32_t>(BalancyDataBinding::Avatars().size());
    content.scoreConfigs = static_cast<int32_t>(BalancyDataBinding::ScoreConfigs().size());
    content.botConfigs = static_cast<int32_t>(BalancyDataBinding::BotConfigs().size());
    content.matchRules = static_cast<int32_t>(BalancyDataBinding::MatchRules().size());
    return content;
}

// A run whose state did not reach the disk must not look like one that did.
void ThrowIfNotSaved() {
    const auto failed = QTX::QTXFileUtils::failedSaves();
    if (failed.empty()) return;
    std::string files;
    // Joins the failures into one message, such as "a (reason); b (reason)".
    for (const auto& [name, reason] : failed)
        files += (files.empty() ? "" : "; ") + name + " (" + reason + ")";
    throw std::runtime_error("the SDK's state was not saved: " + files);
}

}  // namespace

int RunStart(const CommandLine& commandLine) {
    commandLine.CheckKnown({"data-dir", "frames", "persistent-dir", "live-content", "log-events"});
    const fs::path dataDir = commandLine.Require("data-dir");
    if (!fs::is_directory(dataDir)) throw UsageError("no data folder at " + dataDir.string());
    // -1 stands for no --frames and selects the open-ended wait. A negative number that was given
    // is refused on the next line, so the two cannot be confused; 0 is accepted.
    const int frames = commandLine.GetInt("frames", -1);
    if (commandLine.Has("frames") && frames < 0) throw UsageError("--frames cannot be negative");
    const fs::path persistent = commandLine.Get("persistent-dir").value_or(dataDir.string());
    // The bundled live content unless another document is given.
    const std::optional<std::string> liveContentOption = commandLine.Get("live-content");
    const fs::path liveContent =
        liveContentOption ? fs::path(*liveContentOption) : dataDir / "LiveContent" / "LiveContent.json";
    // Parsed before the runtime starts, so a malformed list ends the command with nothing to shut
    // down.
    const auto scripted = ParseScriptedEvents(commandLine.Get("log-events").value_or(""));
    OutsideServiceRecords::Configure(dataDir, persistent);

    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::RealClock>(60);
    options.resourcesRoot = dataDir / "Resources";
    options.streamingAssetsPath = dataDir / "Resources";
    options.persistentDataPath = persistent;
    engine::Runtime::Initialize(std::move(options));

    // The songs' media links of the live content lead to the data folder, served on loopback for the run.
    const MediaServer media(dataDir);
    // The callback writes to this local by reference and the flag is read right after Init, so the
    // load has to report before Init returns.
    bool liveContentLoaded = false;
    LiveContent::Main::Init(
        {liveContent, [&liveContentLoaded](bool loaded) { liveContentLoaded = loaded; }, media.baseUrl()});
    // Only a document named on the command line is fatal. If the bundled one fails, the run goes
    // on and the report shows it as not loaded.
    if (!liveContentLoaded && liveContentOption) {
        engine::Runtime::Shutdown();
        throw std::runtime_error("cannot load the live content " + liveContent.string());
    }

    // What load time does before the SDK object exists: the game's configuration asset, the dependency
    // check as a start-up hook, each adapter's registration.
    Startup::OutsideServiceAdapters::AutoStart();
    // Shared with the callback, so the list lives as long as the SDK holds on to it. The callback
    // is added before the SDK object is created, so events sent from its creation on are heard.
    auto sentEvents = std::make_shared<std::vector<std::string>>();
    KelQTX::Analytics::AddOnEventSent(KelQTX::Analytics::EventSentCallback::Lambda(
        [sentEvents](const std::string& name, const QTX::QTXDictionary&) { sentEvents->push_back(name); }));
    engine::GameObject::Create("KelQTX")->AddComponent<KelQTX>();
    // The runtime is already up, so it is shut down before the error leaves this function.
    if (!KelQTX::Config()) {
        engine::Runtime::Shutdown();
        throw std::runtime_error("[KelQTX] KelQTXConfig not found in Resources!");
    }

    // Start-up is over once the summary is out, the remote configuration's fetch has ended (its cache is
    // written then) and the first interstitial has been loaded or refused.
    auto fetchEnded = std::make_shared<bool>(false);
    KelQTX::RemoteConfig::SetFetchCompleteCallback(engine::Delegate<KelQTX::RemoteConfigSource>::Lambda(
        [fetchEnded](KelQTX::RemoteConfigSource) { *fetchEnded = true; }));
    auto interstitialFailed = std::make_shared<bool>(false);
    engine::OutsideServices::AdMediation()->interstitialLoadFailed +=
        engine::Delegate<engine::AdMediationService::AdError>::Lambda(
            [interstitialFailed](const engine::AdMediationService::AdError&) { *interstitialFailed = true; });
    int stepped = 0;
    // A fixed count runs exactly that many frames, whether or not start-up has finished by then.
    if (frames >= 0) {
        engine::PlayerLoop::Run(frames);
        stepped = frames;
    } else {
        // All three conditions must be met to leave early; otherwise the time limit ends the wait.
        // A fetch or interstitial still open at the limit is not an error, while a missing summary
        // is one further down.
        while ((KelQTX::initSummary().empty() || !*fetchEnded || !InterstitialSettled(*interstitialFailed)) &&
               engine::Time::realtimeSinceStartupAsDouble() < kStartLimitSeconds) {
            engine::PlayerLoop::Step();
            ++stepped;
        }
    }
    // Queued after the last frame, so the events depend on the explicit ProcessEventQueue call to
    // go out before the report is built.
    QueueScriptedEvents(scripted);
    // A final pump step hands queued analytics events to the adapters.
    KelQTX::Analytics::ProcessEventQueue();
    // Copies the sent events as they stand now, scripted ones included; anything sent during
    // shutdown is not in the report.
    StartReport report = BuildReport(stepped, *sentEvents);
    report.liveContent = DescribeLiveContent(liveContentLoaded);
    // Quitting writes the SDK's pending saves.
    engine::Runtime::Shutdown();
    // Answers still under way come in before the stand-ins go.
    engine::OutsideServices::Reset();
    // Comes after Shutdown, which does the saving, and after Reset, so a failed save still leaves
    // the runtime and services taken down.
    ThrowIfNotSaved();
    // Listed after the saves, so files written by the shutdown are included.
    report.files = FilesUnder(persistent / "KelQTX");

    // Applies only to the open-ended wait, since a run with --frames may stop before the summary.
    // The report goes to standard error here, which keeps standard output for runs that succeed.
    if (frames < 0 && report.summary.empty()) {
        std::cerr << engine::JsonSerializer::ToJson(report, true) << '\n';
        throw std::runtime_error("the SDK start-up did not finish within 10 s");
    }
    std::cout << engine::JsonSerializer::ToJson(report, true) << '\n';
    return 0;
}

}  // namespace app
