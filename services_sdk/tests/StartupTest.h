#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX::testing {

// The SDK's real start-up on a configuration asset of the test's own, with test adapters added to it.
class StartupTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        KelQTX::runStartup = true;
        engine::SystemInfo::setDeviceUniqueIdentifier("abc123");
        TestConfigAsset::RegisterFields();
        _config = std::make_shared<TestConfigAsset>();
        engine::Resources::Register(ConfigAsset::kResourceName, _config);
    }
    void TearDown() override {
        engine::Resources::Register(ConfigAsset::kResourceName, nullptr);
        SdkTest::TearDown();
    }

    template <typename T>
    std::shared_ptr<T> AddAdapter(const std::string& id, int32_t initOrder, InitAnswer answer) {
        auto adapter = std::make_shared<T>();
        adapter->initOrder = initOrder;
        adapter->answer = answer;
        _config->adapters[id] = adapter;
        EXPECT_TRUE(Adapter2::Register(id, "1.0"));
        return adapter;
    }

    // Steps until the summary is out, at most limit frames; the frames it took.
    int StepUntilSummary(int limit = 100) {
        int frames = 0;
        while (KelQTX::initSummary().empty() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<TestConfigAsset> _config;
};

}  // namespace QTX::testing
