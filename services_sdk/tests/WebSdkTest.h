#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "platform/Assets/Resources.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/tests/support/LocalHttpServer.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX::testing {

// An SDK with its facade and configuration asset, and a local HTTP server that the service addresses
// point at.
class WebSdkTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        TestConfigAsset::RegisterFields();
        _config = std::make_shared<TestConfigAsset>();
        _config->common.logLevel = LogLevel::Verbose;
        _config->common.internetCheckUrl = _server.url("/generate_204");
        _config->common.timeApiUrl = _server.url("");
        _config->common.timePageUrl = _server.url("");
        _config->common.geoLocationUrl = _server.url("");
        engine::Resources::Register(ConfigAsset::kResourceName, _config);
        // The first read also hands the asset's log level to the logger.
        KelQTX::Config();
        if (!_createFacade) return;
        CreateFacade();
        Step();
    }
    void TearDown() override {
        _server.Stop();
        engine::Resources::Register(ConfigAsset::kResourceName, nullptr);
        SdkTest::TearDown();
    }

    // Steps frames, letting the transfer threads run, until done() holds or a bound is reached.
    template <typename Done>
    static bool StepUntil(const Done& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            engine::PlayerLoop::Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    // Cleared by a fixture that runs the start-up itself.
    bool _createFacade = true;
    engine::testing::LocalHttpServer _server;
    std::shared_ptr<TestConfigAsset> _config;
};

}  // namespace QTX::testing
