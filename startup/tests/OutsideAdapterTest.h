#pragma once

#include <memory>

#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/EngineTest.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXHook.h"
#include "services_sdk/Core/QTXInternal.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"
#include "startup/Adapters/FirebaseHook.h"
#include "startup/Adapters/KelQTXConfigAsset.h"

namespace startup_test {

// A fresh services SDK that is not started, with the game's configuration asset and fresh stand-ins of the
// outside SDKs. The SDK's component exists, so this thread is its main thread.
class OutsideAdapterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetAll();
        QTX::KelQTX::runStartup = false;
        config = std::make_shared<Startup::KelQTXConfigAsset>();
        Startup::KelQTXConfigAsset::RegisterFields();
        engine::Resources::Register(QTX::ConfigAsset::kResourceName, config);
        engine::GameObject::Create("KelQTX")->AddComponent<QTX::KelQTX>();
    }
    void TearDown() override {
        config->FirebaseRemoteConfig->JoinFetchWork();
        engine::Resources::Register(QTX::ConfigAsset::kResourceName, nullptr);
        EngineTest::TearDown();
        ResetAll();
        QTX::KelQTX::runStartup = true;
    }

    // The start-up hooks as the SDK runs them; true once they have all handed on.
    static std::shared_ptr<bool> RunHooks() {
        auto done = std::make_shared<bool>(false);
        QTX::KelQTX::Hook::TriggerHooks([done] { *done = true; });
        return done;
    }

    std::shared_ptr<Startup::KelQTXConfigAsset> config;

private:
    static void ResetAll() {
        QTX::KelQTX::engineCallbacks().Clear();
        QTX::KelQTX::dispatcher().ClearAndReset();
        QTX::QTXDebug::Reset();
        QTX::QTXUtils::ResetTimeDiffLastFire();
        QTX::KelQTX::ResetStatics();
        QTX::QTXFileUtils::SetPassWait({});
        QTX::QTXFileUtils::Reset();
        QTX::Adapter2::ResetRegistry();
        QTX::QTXInternal::_onAdImpression().Clear();
        Startup::FirebaseHook::Reset();
        Startup::FirebaseAnalyticsAdapter::ResetStatics();
        engine::OutsideServices::Reset();
    }
};

}  // namespace startup_test
