#pragma once

#include "services_sdk/Core/AdAdapter.h"

// The game's ad-mediation adapter, registered under "IronSource". The mediation bridge itself (its load and
// show engines, the banner, the user id) comes with the adapter's concrete form; what is shared now are the
// two switches it reads when it initialises.
class IronSourceAdapter : public QTX::AdAdapter {
public:
    static constexpr const char* kAdapterId = "IronSource";

    // Sets the mediation meta data "is_test_suite" to "enable" before init and opens the test suite after.
    bool launchTestSuite = false;
    // Asks the mediation to validate its integration after init.
    bool validateIntegration = false;

    // Both switches of the registered adapter, as the debug panel's ad test toggle sets them; nothing
    // without one.
    static void SetTestSuiteEnabled(bool enabled);
};
