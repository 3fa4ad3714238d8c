/*
 * Checks that the shared effects settings are one lasting instance with default values until an
 * instance is registered as a resource, which then takes over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "platform/Assets/Resources.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;

namespace {

class StageVFXConfigTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // Takes out the registered instance, since it would otherwise stay in place for the tests
        // that run afterwards.
        engine::Resources::Register(CVPGameplayVFXConfig::ResourcePath, nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(StageVFXConfigTest, TheSharedInstanceIsTheRegisteredOneOrKeptDefaults) {
    const auto first = CVPGameplayVFXConfig::Shared();
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->tapLaneVFXDuration, 0.2f);
    EXPECT_EQ(first->tapLaneVFXMissColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(first->swipeArrowEndColor, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(first->positionSwapEase, engine::Ease::OutQuad);
    EXPECT_EQ(CVPGameplayVFXConfig::Shared(), first) << "one instance for the application";

    auto tuned = std::make_shared<CVPGameplayVFXConfig>();
    tuned->tapLaneVFXDelay = 0.05f;
    // The defaults have already been handed out, so the registered settings must replace an
    // instance that is in use.
    engine::Resources::Register(CVPGameplayVFXConfig::ResourcePath, tuned);
    EXPECT_EQ(CVPGameplayVFXConfig::Shared(), tuned);
}

}  // namespace
