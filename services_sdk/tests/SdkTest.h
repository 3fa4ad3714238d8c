#pragma once

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX::testing {

// An engine on a fixed 60 fps clock with a fresh SDK state; the facade component is made on demand.
class SdkTest : public engine::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the facade's scene object (its component wakes at once; its first frame is the next step).
    KelQTX* CreateFacade();
    // Every SDK line of one log type, as written (with the "KelQTX " prefix).
    std::vector<std::string> Lines(engine::LogType type) const { return _log.messages(type); }

    engine::testing::LogCapture _log;
};

}  // namespace QTX::testing
