#include "startup/Adapters/IronSourceAdapter.h"

void IronSourceAdapter::SetTestSuiteEnabled(bool enabled) {
    const auto adapter = QTX::Adapter2::GetAdapter<IronSourceAdapter>();
    if (!adapter) return;
    adapter->launchTestSuite = enabled;
    adapter->validateIntegration = enabled;
}
