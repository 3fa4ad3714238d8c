#include "services_sdk/tests/SdkTest.h"

#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX::testing {

namespace {
void ResetSdk() {
    KelQTX::engineCallbacks().Clear();
    KelQTX::dispatcher().ClearAndReset();
    QTXDebug::Reset();
    QTXUtils::ResetTimeDiffLastFire();
    KelQTX::ResetStatics();
    QTXFileUtils::SetPassWait({});
    QTXFileUtils::Reset();
}
}  // namespace

void SdkTest::SetUp() {
    EngineTest::SetUp();
    ResetSdk();
    KelQTX::runStartup = false;
}

void SdkTest::TearDown() {
    EngineTest::TearDown();
    ResetSdk();
    KelQTX::runStartup = true;
}

KelQTX* SdkTest::CreateFacade() {
    return engine::GameObject::Create("KelQTX")->AddComponent<KelQTX>();
}

}  // namespace QTX::testing
