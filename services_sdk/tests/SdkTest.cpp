#include "services_sdk/tests/SdkTest.h"

#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX::testing {

namespace {
void ResetSdk() {
    KelQTX::engineCallbacks().Clear();
    KelQTX::dispatcher().ClearAndReset();
    QTXDebug::Reset();
    QTXUtils::ResetTimeDiffLastFire();
}
}  // namespace

void SdkTest::SetUp() {
    EngineTest::SetUp();
    ResetSdk();
}

void SdkTest::TearDown() {
    EngineTest::TearDown();
    ResetSdk();
}

KelQTX* SdkTest::CreateFacade() {
    return engine::GameObject::Create("KelQTX")->AddComponent<KelQTX>();
}

}  // namespace QTX::testing
