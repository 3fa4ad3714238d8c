#pragma once

#include "platform/tests/support/EngineTest.h"
#include "view_framework/Api/FileEntry.h"
#include "view_framework/Api/VantrelApi.h"
#include "view_framework/EventBus/KEventBus.h"

namespace Keltonar::Vantrel::testing {

// A fresh engine (with the frame updater installed by the runtime) and an empty framework state.
class FrameworkTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetFramework();
    }
    void TearDown() override {
        ResetFramework();
        EngineTest::TearDown();
    }

private:
    static void ResetFramework() {
        KEventBus::ClearAllListeners();
        KEventBus::UsePooling(false);
        VantrelApi::Reset();
        FileEntry::Clear();
    }
};

}  // namespace Keltonar::Vantrel::testing
