#pragma once

#include <string_view>

#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/DataEditor.h"
#include "profile/Config/ServerClock.h"

namespace profile_testing {

// An engine with an empty live-content registry, fresh lookup indexes and the device server clock.
class LiveContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Forget();
    }
    void TearDown() override {
        Forget();
        EngineTest::TearDown();
    }

    // Loads a document of the test's own and expects it to be taken.
    static void Load(std::string_view document) {
        ASSERT_TRUE(LiveContent::DataEditor::LoadFromJson(document));
    }

private:
    static void Forget() {
        LiveContent::DataEditor::Clear();
        LiveContent::DataEditor::OnModelsWereRefreshed.Clear();
        BalancyDataBinding::ResetIndexes();
        LiveContent::ServerClock::Reset();
    }
};

}  // namespace profile_testing
