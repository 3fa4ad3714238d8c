#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Loop/Time.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Core/QTXException.h"
#include "services_sdk/Utils/CountryLookupGeoLocationProvider.h"
#include "services_sdk/Utils/QTXGeoLocation.h"
#include "services_sdk/Utils/QTXServerTime.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/TimeApiTimeProvider.h"
#include "services_sdk/Utils/TimePageTimeProvider.h"
#include "services_sdk/tests/WebSdkTest.h"

namespace QTX {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogType;

struct TimeTextCase {
    const char* text;
    std::optional<DateTime> expected;
};

void PrintTo(const TimeTextCase& value, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(value.text));
}

class TimeApiParseTest : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeApiParseTest, ReadsOnlyTheExactPatternAsUniversalTime) {
    const TimeTextCase& c = GetParam();
    if (!c.expected) {
        EXPECT_THROW(TimeApiTimeProvider::ParseDateTime(c.text), std::invalid_argument) << c.text;
        return;
    }
    const DateTime parsed = TimeApiTimeProvider::ParseDateTime(c.text);
    EXPECT_EQ(parsed.Ticks(), c.expected->Ticks()) << c.text;
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
}

DateTime Utc(int y, int mo, int d, int h, int mi, int s, int64_t micros = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc).AddTicks(micros * 10);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeApiParseTest,
    ::testing::Values(TimeTextCase{"2024-05-01T12:30:45.123456+07:00", Utc(2024, 5, 1, 5, 30, 45, 123456)},
                      TimeTextCase{"2024-05-01T02:00:00.000001+07:00", Utc(2024, 4, 30, 19, 0, 0, 1)},
                      TimeTextCase{"2024-05-01T12:30:45.500000-03:30", Utc(2024, 5, 1, 16, 0, 45, 500000)},
                      TimeTextCase{"2024-05-01T12:30:45.123456+00:00", Utc(2024, 5, 1, 12, 30, 45, 123456)},
                      TimeTextCase{"2024-05-01T12:30:45.123+07:00", std::nullopt},
                      TimeTextCase{"2024-05-01T12:30:45.123456", std::nullopt},
                      TimeTextCase{"2024-05-01T12:30:45.123456Z", std::nullopt},
                      TimeTextCase{"2024-13-01T12:30:45.123456+07:00", std::nullopt},
                      TimeTextCase{"2024-02-30T12:30:45.123456+07:00", std::nullopt},
                      TimeTextCase{"2024-05-01T12:30:45.123456+07:99", std::nullopt},
                      TimeTextCase{"", std::nullopt}));

TEST(TimeApiResponseTest, ReportsAParseFailureAsAnError) {
    const TimeApiTimeProvider provider;
    EXPECT_EQ(provider.ParseResponse(R"({"datetime":"2024-05-01T12:30:45.123456+07:00"})").time,
              Utc(2024, 5, 1, 5, 30, 45, 123456));
    for (const char* body : {"{}", "[1]", "nope", R"({"datetime":5})", R"({"datetime":"2024-05-01"})"}) {
        const ServerTimeData data = provider.ParseResponse(body);
        EXPECT_FALSE(data.time) << body;
        ASSERT_TRUE(data.errorMessage) << body;
        EXPECT_TRUE(data.errorMessage->starts_with("Error parsing time data: ")) << *data.errorMessage;
    }
}

TEST(CountryLookupResponseTest, ReadsTheCountryOrReportsWhyNot) {
    struct Case {
        const char* body;
        std::optional<std::string> code;
        bool error;
    };
    for (const Case& c :
         {Case{R"({"ip":"1.2.3.4","country":"vn"})", "vn", false}, Case{"{}", std::nullopt, false},
          Case{R"({"country":null})", std::nullopt, false}, Case{R"({"country":5})", std::nullopt, true},
          Case{"[1]", std::nullopt, true}, Case{"", std::nullopt, true}, Case{"{", std::nullopt, true}}) {
        const GeoLocationData data = CountryLookupGeoLocationProvider::ParseResponse(c.body);
        EXPECT_EQ(data.countryCode, c.code) << c.body;
        EXPECT_EQ(data.errorMessage.has_value(), c.error) << c.body;
        if (data.errorMessage) EXPECT_TRUE(data.errorMessage->starts_with("Error parsing location data: "));
    }
}

struct PageCase {
    const char* page;
    std::optional<int64_t> milliseconds;
};

void PrintTo(const PageCase& value, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(value.page));
}

class TimePageParseTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TimePageParseTest, ReadsTheDigitsAfterTheMarker) {
    const auto time = TimePageTimeProvider::ParseTimeStamp(GetParam().page);
    if (!GetParam().milliseconds) {
        EXPECT_FALSE(time) << GetParam().page;
        return;
    }
    ASSERT_TRUE(time) << GetParam().page;
    EXPECT_EQ(time->Ticks(), DateTime::UnixEpochTicks + *GetParam().milliseconds * 10000);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TimePageParseTest,
    ::testing::Values(PageCase{R"(<input id="serverTimeStamp" value="1714566645123.456"/>)", 1714566645123},
                      PageCase{R"(<input id="serverTimeStamp" value="1714566645123"/>)", 1714566645123},
                      PageCase{R"(<input id="serverTimeStamp" value="abc"/>)", std::nullopt},
                      PageCase{R"(<input id="serverTimeStamp" value=""/>)", std::nullopt},
                      PageCase{R"(<input id="serverTimeStamp" value="99999999999999999999"/>)", std::nullopt},
                      PageCase{R"(<input id="other" value="1714566645123"/>)", std::nullopt}));

// A provider whose answers the test scripts; it records the real time of each request.
class ScriptedProvider : public IServerTimeProvider {
public:
    std::vector<double>* requests = nullptr;
    std::optional<DateTime> answer;

    void FetchServerTime(std::function<void(const ServerTimeData&)> callback) override {
        requests->push_back(engine::Time::realtimeSinceStartupAsDouble());
        const auto value = answer;
        QTXUtils::DoOnceNextFrame(engine::Delegate<>::Lambda([callback, value] {
            callback(value ? ServerTimeData(*value) : ServerTimeData(std::string("down")));
        }));
    }
};

class QTXServerTimeTest : public testing::WebSdkTest {
protected:
    void SetUp() override {
        WebSdkTest::SetUp();
        _config->enableServerTime = true;
        _config->enableGeoLocation = true;
    }

    std::shared_ptr<ScriptedProvider> Provider() {
        auto provider = std::make_shared<ScriptedProvider>();
        provider->requests = &_requests;
        return provider;
    }

    std::vector<double> _requests;
};

TEST_F(QTXServerTimeTest, RetriesAtOnceThenBacksOffUpToAMinute) {
    QTXServerTime serverTime;
    const auto first = Provider();
    const auto second = Provider();
    serverTime.SetTimeProviders({first, second});
    int calls = 0;
    std::optional<DateTime> got = DateTime();
    serverTime.UpdateTime([&](std::optional<DateTime> time) {
        ++calls;
        got = time;
    });
    const double start = _requests.front();
    Step(60 * 200);
    ASSERT_GE(_requests.size(), 9u);
    // Each request is answered one frame later; the back-off starts from that answer.
    const double frame = 1.0 / 60;
    const std::vector<double> waits{0, 2, 4, 8, 16, 32, 60, 60};
    double expected = start;
    for (size_t i = 0; i < waits.size(); ++i) {
        expected += frame + waits[i];
        EXPECT_NEAR(_requests[i + 1], expected, 2 * frame) << "request " << i + 1;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, std::nullopt);
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX down"));
}

TEST_F(QTXServerTimeTest, AnswersTheFetchedTimePlusTheRealTimeSince) {
    QTXServerTime serverTime;
    const auto provider = Provider();
    provider->answer = Utc(2024, 5, 1, 0, 0, 0);
    serverTime.SetTimeProviders({provider});
    EXPECT_EQ(serverTime.GetTime(), std::nullopt);
    std::optional<DateTime> got;
    serverTime.GetTime([&](std::optional<DateTime> time) { got = time; });
    Step();
    ASSERT_EQ(got, provider->answer);
    Step(90 * 60);
    const auto now = serverTime.GetTime();
    ASSERT_TRUE(now);
    EXPECT_NEAR((*now - *provider->answer).TotalSeconds(), 90.0, 1e-3);
    // With a time already fetched the callback is answered at once, without a new request.
    const size_t requests = _requests.size();
    std::optional<DateTime> again;
    serverTime.GetTime([&](std::optional<DateTime> time) { again = time; });
    EXPECT_EQ(again, now);
    EXPECT_EQ(_requests.size(), requests);
}

TEST_F(QTXServerTimeTest, AnswersAfterTheServicesAreGoneAreDropped) {
    _server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"country":"vn"})", "application/json");
    });
    const auto provider = Provider();
    int calls = 0;
    {
        QTXServerTime serverTime;
        serverTime.SetTimeProviders({provider});
        serverTime.UpdateTime([&](std::optional<DateTime>) { ++calls; });
        QTXGeoLocation geoLocation;
        geoLocation.SetGeoLocationProvider(std::make_shared<CountryLookupGeoLocationProvider>());
        geoLocation.GetCountryCode([&](std::optional<std::string>) { ++calls; });
    }
    ASSERT_TRUE(StepUntil([&] { return _server.requests().size() == 1; }));
    Step(10 * 60);
    EXPECT_EQ(calls, 0);
    // The failed time fetch was not retried by the service that is gone.
    EXPECT_EQ(_requests.size(), 1u);
}

TEST_F(QTXServerTimeTest, FetchesFromTheTimeServiceOverHttp) {
    _server.Get("/api/ip", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"datetime":"2024-05-01T12:30:45.123456+07:00"})", "application/json");
    });
    QTXServerTime serverTime;
    std::optional<DateTime> got;
    serverTime.UpdateTime([&](std::optional<DateTime> time) { got = time; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, Utc(2024, 5, 1, 5, 30, 45, 123456));
}

TEST_F(QTXServerTimeTest, AFailedServiceSwitchesToTheTimePage) {
    _server.Get("/api/ip",
                [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    _server.Get("/current_time_in_LA.aspx", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"(<input id="serverTimeStamp" value="1714566645123"/>)", "text/html");
    });
    QTXServerTime serverTime;
    std::optional<std::optional<DateTime>> first;
    serverTime.UpdateTime([&](std::optional<DateTime> time) { first = time; });
    ASSERT_TRUE(StepUntil([&] { return serverTime.GetTime().has_value(); }));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, std::nullopt);
    EXPECT_EQ(serverTime.GetTime()->Ticks() / 10000, DateTime::UnixEpochTicks / 10000 + 1714566645123);
    EXPECT_EQ(serverTime.currentProviderIndex(), 1);
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX Error fetching time: "));
}

TEST_F(QTXServerTimeTest, ProvidersMustNotBeEmpty) {
    QTXServerTime serverTime;
    try {
        serverTime.SetTimeProviders({});
        FAIL();
    } catch (const QTXException& error) {
        EXPECT_STREQ(error.what(), "Server time providers list cannot be null or empty.");
    }
    EXPECT_THROW(serverTime.SetTimeProviders({nullptr}), QTXException);
}

TEST_F(QTXServerTimeTest, DisabledServicesRefuseTheirGetters) {
    _config->enableServerTime = false;
    _config->enableGeoLocation = false;
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const QTXException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    const std::string time = "ServerTime is disabled, Please enable it in the KelQTXConfig";
    const std::string geo = "GeoLocation is disabled, Please enable it in the KelQTXConfig";
    EXPECT_EQ(message([] { QTXUtils::GetServerTime(); }), time);
    EXPECT_EQ(message([] { QTXUtils::GetServerTime([](std::optional<DateTime>) {}); }), time);
    EXPECT_EQ(message([] { QTXUtils::GetCountryCode(); }), geo);
    EXPECT_EQ(message([] { QTXUtils::GetCountryCode([](std::optional<std::string>) {}); }), geo);
}

TEST_F(QTXServerTimeTest, CountryIsUpperCasedAndNotStored) {
    _server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ip":"1.2.3.4","country":"vn"})", "application/json");
    });
    std::optional<std::optional<std::string>> code;
    QTXUtils::GetCountryCode([&](std::optional<std::string> value) { code = value; });
    ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, std::optional<std::string>("VN"));
    EXPECT_EQ(QTXUtils::GetCountryCode(), std::nullopt);

    KelQTX::GeoLocation().SetCountryCode("DE");
    std::optional<std::string> local;
    QTXUtils::GetCountryCode([&](std::optional<std::string> value) { local = value; });
    EXPECT_EQ(local, "DE");
    EXPECT_EQ(_server.requests().size(), 1u);
}

TEST_F(QTXServerTimeTest, AFailedLookupGivesNoCodeAndLogsWhy) {
    _server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{", "text/plain");
    });
    std::optional<std::optional<std::string>> code;
    QTXUtils::GetCountryCode([&](std::optional<std::string> value) { code = value; });
    ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, std::nullopt);
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX Error parsing location data: "));
}

class ServicesStartupTest : public QTXServerTimeTest {
protected:
    void SetUp() override {
        _createFacade = false;
        QTXServerTimeTest::SetUp();
        KelQTX::runStartup = true;
    }
    void Start() {
        CreateFacade();
        ASSERT_TRUE(StepUntil([] { return KelQTX::isReady(); }));
    }
};

TEST_F(ServicesStartupTest, ASavedCountryMeansNoLookupAndProvidersAreFixedOnceStarted) {
    _server.Get("/api/ip", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"datetime":"2024-05-01T12:30:45.123456+07:00"})", "application/json");
    });
    const auto provider = std::make_shared<TimeApiTimeProvider>();
    QTXUtils::RegisterServerTimeProvider({provider});
    KelQTX::User().SetCountry("VN");
    Start();
    EXPECT_EQ(QTXUtils::GetCountryCode(), std::optional<std::string>("VN"));
    ASSERT_TRUE(StepUntil([] { return QTXUtils::GetServerTime().has_value(); }));
    for (const auto& request : _server.requests())
        EXPECT_EQ(request.path, "/api/ip");
    try {
        QTXUtils::RegisterServerTimeProvider({provider});
        FAIL();
    } catch (const QTXException& error) {
        EXPECT_STREQ(
            error.what(),
            "Please call RegisterServerTimeProvider() before initializing KelQTX by calling KelQTX.Init()");
    }
    try {
        QTXUtils::SetGeoLocationProvider(nullptr);
        FAIL();
    } catch (const QTXException& error) {
        EXPECT_STREQ(
            error.what(),
            "Please call SetGeoLocationProvider() before initializing KelQTX by calling KelQTX.Init()");
    }
}

TEST_F(ServicesStartupTest, WithoutASavedCountryTheAnswerIsStoredInBothPlaces) {
    _config->enableServerTime = false;
    _server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"country":"de"})", "application/json");
    });
    Start();
    ASSERT_TRUE(StepUntil([] { return QTXUtils::GetCountryCode().has_value(); }));
    EXPECT_EQ(QTXUtils::GetCountryCode(), std::optional<std::string>("DE"));
    EXPECT_EQ(KelQTX::User().Country(), "DE");
}

}  // namespace
}  // namespace QTX
