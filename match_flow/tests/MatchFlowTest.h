#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "profile/AssetHubs/AnimationClipAsset.h"
#include "profile/AssetHubs/LiveAssetLoader.h"
#include "profile/tests/LiveContentTest.h"

namespace match_flow_test {

// An engine with its own live content, an empty live-content asset client and nothing of an earlier test.
class MatchFlowTest : public profile_testing::LiveContentTest {
protected:
    void SetUp() override {
        LiveContentTest::SetUp();
        LiveAssetLoader::Clear();
    }
    void TearDown() override {
        LiveAssetLoader::Clear();
        LiveContentTest::TearDown();
    }

    static void LoadContent(std::string_view document) { Load(document); }

    static std::shared_ptr<AnimationClipAsset> Clip(const std::string& name) {
        return std::make_shared<AnimationClipAsset>(engine::AnimationClip{name, 4.0f, true});
    }

    // Steps frames until the task ends, at most limit of them.
    template <typename T>
    static void StepUntilDone(const engine::Task<T>& task, int limit = 600) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i)
            Step();
        ASSERT_TRUE(task.IsCompleted());
    }
};

}  // namespace match_flow_test
