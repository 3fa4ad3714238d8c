#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/tests/support/LocalHttpServer.h"
#include "services_sdk/Ad/AdsData.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/tests/AdTestSupport.h"

namespace QTX {
namespace {

using namespace std::chrono_literals;

// While it waits for an ad, a show asks the configured check address once whether the device is online.
struct ProbeCase {
    const char* name;
    int status;
    int32_t showTimeout;
    AdShowReadyStatus expected;
};

class KelQTXAdsProbeTest : public testing::AdTest, public ::testing::WithParamInterface<ProbeCase> {
protected:
    // Steps (letting the probe's worker run between frames) until the show has called back.
    void StepUntilResult() {
        for (int i = 0; i < 20000 && _results.empty(); ++i) {
            Step();
            std::this_thread::sleep_for(100us);
        }
    }

    engine::testing::LocalHttpServer _server;
};

TEST_P(KelQTXAdsProbeTest, TheProbesAnswerDecidesWhetherTheWaitGoesOn) {
    const ProbeCase& c = GetParam();
    _server.Get("/check", [status = c.status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
    });
    _config->common.internetCheckUrl = _server.url("/check");
    adConfig().adShowTimeoutInSecs = c.showTimeout;
    adConfig().checkInternet = true;

    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    // The wait and its probe start at the end of this frame; the clock stands still until the server has
    // answered, so the answer is in before the first one-second check.
    Step();
    ASSERT_TRUE(_server.AwaitRequests(1));
    StepUntilResult();
    EXPECT_EQ(_results, std::vector<bool>{false});
    EXPECT_EQ(Count("INTER_SHOW_NOT_READY " + std::string(ToString(c.expected))), 1);
    EXPECT_EQ(_server.requests().size(), 1u);
    EXPECT_EQ(KelQTX::Ads::localData().interstitial.failedTotal, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, KelQTXAdsProbeTest,
                         ::testing::Values(
                             // No end to the wait but the probe's answer.
                             ProbeCase{"ServerError", 500, -1, AdShowReadyStatus::NoInternet},
                             ProbeCase{"Online", 204, 3, AdShowReadyStatus::TimeOut},
                             // A server that refuses for load still answered: online.
                             ProbeCase{"TooManyRequests", 429, 3, AdShowReadyStatus::TimeOut}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QTX
