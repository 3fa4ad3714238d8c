/*
 * Checks waiting for an asset bundle request by two routes at once: a continuation set on the
 * awaiter by hand, and a coroutine that uses co_await. The bundle's loadFrames sets how many
 * frames a load takes and Step advances them, so the tests can pin the exact frame on which both
 * routes finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/AssetBundle.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Async/Task.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/com.toolkit.depotra2/ExtensionMethods.h"

namespace Toolkit::Depotra2::testing {
namespace {

// The request is taken by value, so the coroutine keeps its own share of it while suspended.
engine::Task<std::shared_ptr<engine::Asset>> AwaitAsset(std::shared_ptr<engine::AssetBundleRequest> request) {
    co_return co_await ExtensionMethods::GetAwaiter(std::move(request));
}

class AssetBundleRequestAwaiterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bundle.Add("chart", chart);
    }

    engine::AssetBundle bundle{"songs"};
    std::shared_ptr<engine::TextAsset> chart = std::make_shared<engine::TextAsset>("chart", "{}");
};

TEST_F(AssetBundleRequestAwaiterTest, AnAwaitEndsWithTheAssetOnTheFrameTheRequestIsDone) {
    bundle.loadFrames = 3;
    const auto request = bundle.LoadAssetAsync("chart");
    AssetBundleRequestAwaiter awaiter(request);
    std::vector<int> continued;
    awaiter.OnCompleted([&] { continued.push_back(1); });
    auto awaited = AwaitAsset(request);

    // Two of the three load frames: the result reads as null before the end, without blocking or
    // throwing.
    Step(2);
    EXPECT_FALSE(awaiter.IsCompleted());
    EXPECT_EQ(awaiter.GetResult(), nullptr);
    EXPECT_TRUE(continued.empty());
    EXPECT_FALSE(awaited.IsCompleted());
    // The third frame ends the load, and both the continuation and the coroutine finish within
    // this same step.
    Step();
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(awaiter.GetResult(), chart);
    EXPECT_EQ(continued, std::vector<int>{1});
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result(), chart);

    // Once done, a continuation runs at once and an await does not wait.
    awaiter.OnCompleted([&] { continued.push_back(2); });
    EXPECT_EQ(continued, (std::vector<int>{1, 2}));
    EXPECT_TRUE(AwaitAsset(request).IsCompletedSuccessfully());
    // However often the request is awaited, the bundle records a single load call.
    EXPECT_EQ(bundle.calls(), std::vector<std::string>{"chart"});
}

TEST_F(AssetBundleRequestAwaiterTest, AnAssetTheBundleLacksGivesNothing) {
    // With no load frames the request is done without any Step.
    bundle.loadFrames = 0;
    const auto request = bundle.LoadAssetAsync("missing");
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1);
    auto awaited = AwaitAsset(request);
    // A missing asset is a successful await with a null result, so callers must check the result
    // and not expect a failure.
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result(), nullptr);
    EXPECT_EQ(bundle.GetAllAssetNames(), std::vector<std::string>{"chart"});
}

}  // namespace
}  // namespace Toolkit::Depotra2::testing
