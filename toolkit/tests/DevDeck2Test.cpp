#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

namespace {

class DevDeck2Test : public engine::testing::EngineTest {};

TEST_F(DevDeck2Test, AskingWhetherAPanelExistsNeverCreatesOne) {
    EXPECT_TRUE(DevDeck2::IsNull());
    EXPECT_TRUE(DevDeck2::IsNull());
    DevDeck2* created = DevDeck2::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(DevDeck2::IsNull());
    EXPECT_EQ(DevDeck2::Instance(), created);
    ASSERT_TRUE(created->gmData);
    EXPECT_FALSE(created->gmData->isAutoPlay);
    EXPECT_FALSE(created->gmData->debugScore);
}

TEST_F(DevDeck2Test, TheInstanceFollowsThePanelsInTheScene) {
    auto* first = engine::GameObject::Create("First")->AddComponent<DevDeck2>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<DevDeck2>();
    EXPECT_EQ(DevDeck2::Instance(), first);
    engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(DevDeck2::IsNull());
    EXPECT_EQ(DevDeck2::Instance(), second);
    engine::Object::Destroy(second->gameObject());
    Step();
    EXPECT_TRUE(DevDeck2::IsNull());
}

}  // namespace
