#include <gtest/gtest.h>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/tests/support/EngineTest.h"
#include "startup/Init/FirebaseRemoteConfigInitializer.h"

using namespace GameSettings;
using namespace Startup;

namespace {

class FirebaseRemoteConfigInitializerTest : public engine::testing::EngineTest {
protected:
    void TearDown() override { RemoteConfigDocument::FirebaseConfig = FirebaseConfig{}; }
};

TEST_F(FirebaseRemoteConfigInitializerTest, AppliesToTheDocumentEveryLayerReads) {
    EXPECT_STREQ(FirebaseRemoteConfigInitializer::AB_TEST_PREFIX, "ABTest_");
    EXPECT_EQ(&FirebaseRemoteConfigInitializer::FirebaseConfig, &RemoteConfigDocument::FirebaseConfig);

    ASSERT_TRUE(FirebaseRemoteConfigInitializer::FirebaseConfig.Overwrite(R"({"song_list_id":"summer"})"));
    EXPECT_EQ(RemoteConfigDocument::FirebaseConfig.song_list_id, "summer");
}

}  // namespace
