#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Services/AnalyticsService.h"
#include "platform/Services/AttributionService.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Services/RemoteConfigService.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reduces the record to method names in call order, so a test can compare the sequence apart from
// the details.
std::vector<std::string> Methods(const OutsideService& service) {
    std::vector<std::string> methods;
    for (const auto& call : service.calls())
        methods.push_back(call.method);
    return methods;
}

TEST(OutsideServiceStandInsThreadsTest, TheRecordFileHoldsEveryCallAsAJsonLine) {
    // The process id keeps test runs that overlap from sharing a directory. Nothing here creates
    // that directory, so WriteRecordTo has to do it to return true.
    const fs::path file =
        fs::temp_directory_path() / ("stand-in-record-" + std::to_string(::getpid())) / "analytics.jsonl";
    AnalyticsService service;
    // Recorded before a file is set, yet expected as the first line: WriteRecordTo must write out
    // the calls already held as well as append later ones.
    service.SetUserId("u1");
    ASSERT_TRUE(service.WriteRecordTo(file));
    service.LogEvent("song_end",
                     std::vector<AnalyticsParameter>{{"combo", AnalyticsParameter::Kind::Long, "", 3, 0}});
    // The service is still alive here, so each line must have reached the file by the time its
    // call returns.
    std::ifstream in(file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(JsonSerializer::Parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Json::parse(R"({"service":"analytics","call":"SetUserId","detail":"u1"})"));
    // The detail is one string, the event name followed by its parameters as JSON text, so the
    // inner object is not parsed along with the line.
    EXPECT_EQ(lines[1]["detail"], R"(song_end {"combo":3})");
    fs::remove_all(file.parent_path());
}

TEST(OutsideServiceStandInsThreadsTest, AnalyticsKeepsTypedParametersAndAnswersItsChecksAsSet) {
    AnalyticsService::Settings settings;
    // Only the dependency check is held back. The instance id keeps its default completion and is
    // expected to answer within its own call.
    settings.dependencyCheck.completion = ServiceCompletion::Manual;
    settings.dependencyStatus = DependencyStatus::UnavailableUpdating;
    settings.instanceId.succeeds = false;
    AnalyticsService service(settings);

    // Empty means not answered yet, which no status value could express.
    std::optional<DependencyStatus> status;
    service.CheckAndFixDependenciesAsync([&](DependencyStatus result) { status = result; });
    EXPECT_FALSE(status) << "a manual answer waits";
    // The join orders the callback's write before the read below, so status needs no lock.
    std::thread([&] { service.CompletePending(); }).join();
    EXPECT_EQ(status, DependencyStatus::UnavailableUpdating);

    // Starts with a value so that finding nullopt proves the callback ran and reported a failure.
    std::optional<std::string> id = "unset";
    std::string failure;
    service.GetAnalyticsInstanceIdAsync([&](std::optional<std::string> answer, std::string error) {
        id = std::move(answer);
        failure = std::move(error);
    });
    EXPECT_EQ(id, std::nullopt);
    EXPECT_EQ(failure, settings.instanceIdFailure);

    AnalyticsParameter rate;
    rate.SetDouble("rate", 0.25);
    AnalyticsParameter flag;
    // A bool is stored as text, which is why the detail below shows "true" in quotes while 0.25
    // stays a bare number.
    ASSERT_TRUE(flag.Assign("flag", Payload(true)));
    service.LogEvent("e", std::vector<AnalyticsParameter>{rate, flag});
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_EQ(service.events()[0].parameters[0].kind, AnalyticsParameter::Kind::Double);
    EXPECT_EQ(service.Details("LogEvent"), std::vector<std::string>{R"(e {"rate":0.25,"flag":"true"})"});
    // The record lists requests in the order they were made. CompletePending leaves no entry of
    // its own.
    EXPECT_EQ(Methods(service), (std::vector<std::string>{"CheckAndFixDependenciesAsync",
                                                          "GetAnalyticsInstanceIdAsync", "LogEvent"}));
}

TEST(OutsideServiceStandInsThreadsTest, AParameterTakesEachKindOfValue) {
    // B has the value 1, and the table expects that number as text instead of the enumerator's
    // name.
    enum class Plain { A, B };
    struct Case {
        Payload value;
        AnalyticsParameter::Kind kind;
        std::string json;
        bool supported;
    };
    // 1 << 40 does not fit in 32 bits, so it shows that integers keep 64. 0.25f is exact in
    // binary, so widening it adds no digits, and 2.0 keeps its ".0" to remain a floating-point
    // number in JSON. The uint8_t row is the unsupported case: Assign returns false but still
    // fills the parameter with the text "7".
    const Case cases[] = {
        {Payload(int32_t{-4}), AnalyticsParameter::Kind::Long, "-4", true},
        {Payload(int64_t{1} << 40), AnalyticsParameter::Kind::Long, "1099511627776", true},
        {Payload(0.25f), AnalyticsParameter::Kind::Double, "0.25", true},
        {Payload(2.0), AnalyticsParameter::Kind::Double, "2.0", true},
        {Payload(false), AnalyticsParameter::Kind::Text, "\"false\"", true},
        {Payload(std::string("x")), AnalyticsParameter::Kind::Text, "\"x\"", true},
        {Payload(Plain::B), AnalyticsParameter::Kind::Text, "\"1\"", true},
        {Payload(uint8_t{7}), AnalyticsParameter::Kind::Text, "\"7\"", false},
    };
    for (const auto& c : cases) {
        AnalyticsParameter parameter;
        EXPECT_EQ(parameter.Assign("k", c.value), c.supported) << c.json;
        EXPECT_EQ(parameter.name, "k");
        EXPECT_EQ(parameter.kind, c.kind) << c.json;
        EXPECT_EQ(parameter.ValueJson(), c.json);
    }
}

TEST(OutsideServiceStandInsThreadsTest, AttributionDeliversConversionDataAfterStart) {
    for (const bool succeeds : {true, false}) {
        AttributionService::Settings settings;
        settings.conversionData.succeeds = succeeds;
        AttributionService service(settings);
        std::vector<std::pair<AttributionService::Conversion, std::string>> received;
        // InitSDK only registers the callback. The answer comes during StartSDK, since the size is
        // checked right after it without a wait.
        service.InitSDK("key", [&](AttributionService::Conversion kind, const std::string& text) {
            received.emplace_back(kind, text);
        });
        EXPECT_TRUE(received.empty());
        service.StartSDK();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].first, succeeds ? AttributionService::Conversion::DataReceived
                                              : AttributionService::Conversion::DataFailed);
        EXPECT_EQ(received[0].second, succeeds ? settings.conversionDataText : settings.conversionFailure);
    }
}

TEST(OutsideServiceStandInsThreadsTest, RemoteConfigFetchesActivatesAndReadsFromAWorker) {
    RemoteConfigService::Settings settings;
    // Given out of order, so the sorted result from Keys does not merely echo the input.
    settings.values = {{"b", "2"}, {"a", "{\"x\":1}"}};
    RemoteConfigService service(settings);
    std::vector<std::string> keys;
    std::string value;
    bool activated = false;
    // The main thread sits in join meanwhile, so the futures must become ready without its help or
    // get() would block for good.
    std::thread worker([&] {
        // The first number is the fetch time-out and the second the minimum fetch interval, both
        // in milliseconds.
        service.SetConfigSettingsAsync({2000, 10}).get();
        service.FetchAsync().get();
        EXPECT_EQ(service.lastFetchStatus(), RemoteConfigService::LastFetchStatus::Success);
        activated = service.ActivateAsync().get();
        keys = service.Keys();
        value = service.GetStringValue("a");
    });
    worker.join();
    EXPECT_TRUE(activated);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(value, "{\"x\":1}");
    EXPECT_EQ(service.configSettings().FetchTimeoutInMilliseconds, 2000);
    EXPECT_EQ(service.Details("SetConfigSettingsAsync"),
              std::vector<std::string>{"fetchTimeout=2000ms minimumFetchInterval=10ms"});
}

TEST(OutsideServiceStandInsThreadsTest, RemoteConfigFailsLateFetchesAndItsUnreadableKey) {
    RemoteConfigService::Settings settings;
    settings.fetch.completion = ServiceCompletion::Never;
    settings.values = {{"a", "1"}};
    settings.unreadableKey = "broken";
    RemoteConfigService service(settings);
    service.SetConfigSettingsAsync({20, 0}).get();
    // Never answered: it fails once its 20 ms time-out has passed.
    service.FetchAsync().get();
    EXPECT_EQ(service.lastFetchStatus(), RemoteConfigService::LastFetchStatus::Failure);
    // With no successful fetch there is nothing to activate, and the configured "a" stays hidden:
    // values become readable only after both a fetch and an activation.
    EXPECT_FALSE(service.ActivateAsync().get());
    EXPECT_TRUE(service.Keys().empty());

    // Restores the default fetch behaviour while keeping the values and the unreadable key, then
    // applies the result to the same service.
    settings.fetch = {};
    service.Configure(settings);
    service.FetchAsync().get();
    service.ActivateAsync().get();
    // The unreadable key is listed like any other and fails only when read, whereas an absent key
    // reads as an empty string.
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"a", "broken"}));
    EXPECT_THROW(service.GetStringValue("broken"), RemoteConfigService::ValueException);
    EXPECT_EQ(service.GetStringValue("missing"), "");
}

TEST(OutsideServiceStandInsThreadsTest, SettingsReadFromTheHostsDocument) {
    const auto settings = JsonSerializer::FromJson<OutsideServices::Settings>(R"({
        "analytics": {"dependencyCheck": {"completion": "delayed", "delaySeconds": 0.2},
                      "dependencyStatus": "UnavailableMissing"},
        "attribution": {"attributionId": "1-2"},
        "remoteConfig": {"values": {"k": "v"}, "fetch": {"succeeds": false}}})");
    EXPECT_EQ(settings.analytics.dependencyCheck.completion, ServiceCompletion::Delayed);
    EXPECT_DOUBLE_EQ(settings.analytics.dependencyCheck.delaySeconds, 0.2);
    EXPECT_EQ(settings.analytics.dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(settings.attribution.attributionId, "1-2");
    EXPECT_EQ(settings.remoteConfig.values.at("k"), "v");
    EXPECT_FALSE(settings.remoteConfig.fetch.succeeds);

    // Each text is well-formed JSON with one bad value: an unknown completion, an unknown status
    // and a negative delay. The rejection must therefore come from checking values, not from
    // syntax.
    for (const char* broken : {R"({"analytics": {"dependencyCheck": {"completion": "soon"}}})",
                               R"({"analytics": {"dependencyStatus": "Fine"}})",
                               R"({"remoteConfig": {"fetch": {"delaySeconds": -1}}})"}) {
        EXPECT_THROW(JsonSerializer::FromJson<OutsideServices::Settings>(broken), JsonError) << broken;
    }
}

TEST(OutsideServiceStandInsThreadsTest, TheSharedStandInsAreReplacedByReset) {
    const auto before = OutsideServices::Analytics();
    EXPECT_EQ(before, OutsideServices::Analytics());
    OutsideServices::Reset();
    EXPECT_NE(before, OutsideServices::Analytics());
    // Leaves fresh instances for tests that run later in this process.
    OutsideServices::Reset();
}

}  // namespace
}  // namespace engine
