/*
 * Drives PinBone through stepped engine frames on a small hierarchy of stage, dancer and feet. One
 * step lets the component pin each foot to an anchor, the test then moves a foot in local space,
 * and a further step shows how far the root was shifted to bring the foot back. Build fills the
 * shared pointers and has to run first in each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match_flow/Stage/PinBone.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/tests/support/EngineTest.h"

using MatchFlow::PinBone;

namespace {

class PinBoneTest : public engine::testing::EngineTest {
protected:
    // A root under a parent that stands off the origin, with one foot per x offset at z 0.5.
    void Build(const std::vector<float>& feetX) {
        engine::CreationBatch batch;
        parent = engine::GameObject::Create("Stage")->transform();
        // With the parent at x 5, local and world coordinates differ, so an offset applied in the
        // wrong space would show up.
        parent->setPosition({5, 0, 0});
        root = engine::GameObject::Create("Dancer")->transform();
        root->SetParent(parent, false);
        pinBone = root->gameObject()->AddComponent<PinBone>();
        for (float x : feetX) {
            auto* foot = engine::GameObject::Create("Foot")->transform();
            foot->SetParent(root, false);
            foot->setLocalPosition({x, 0, 0.5f});
            feet.push_back(foot);
            pinBone->pins.push_back({.bone = foot, .pin = true});
        }
    }

    engine::Transform* parent = nullptr;
    engine::Transform* root = nullptr;
    PinBone* pinBone = nullptr;
    std::vector<engine::Transform*> feet;
};

TEST_F(PinBoneTest, APinnedFootDriftingForwardMovesTheRootBackByTheSameAmount) {
    Build({0});
    Step();
    ASSERT_TRUE(pinBone->pins[0].isPinned);
    const auto& anchor = pinBone->pins[0].anchor;
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->gameObject()->name(), "[PinAnchor] Foot");
    EXPECT_EQ(anchor->parent(), parent);
    EXPECT_EQ(anchor->gameObject()->hideFlags, engine::HideFlags::HideAndDontSave);

    // The foot drifts from z 0.5 to 0.6, so the root has to go to -0.1 for the foot's world z to
    // be 0.5 again.
    feet[0]->setLocalPosition({0, 0, 0.6f});
    Step();
    EXPECT_NEAR(root->localPosition().z, -0.1f, 1e-5f);
    EXPECT_NEAR(feet[0]->position().z, 0.5f, 1e-5f);
}

TEST_F(PinBoneTest, TwoPinsDriftingByPointTwoAndZeroMoveTheRootByTheirMean) {
    Build({-0.2f, 0.2f});
    Step();
    // The first foot moves from x -0.2 to 0, the second stays. The mean drift is (0.2 + 0) / 2 =
    // 0.1, hence a root at -0.1.
    feet[0]->setLocalPosition({0, 0, 0.5f});
    Step();
    EXPECT_NEAR(root->localPosition().x, -0.1f, 1e-5f);
}

TEST_F(PinBoneTest, WithoutTheHorizontalLockOnlyTheHeightIsHeld) {
    Build({0});
    pinBone->pins[0].lockXZ = false;
    Step();
    feet[0]->setLocalPosition({0.1f, 0.1f, 0.5f});
    Step();
    EXPECT_NEAR(root->localPosition().x, 0, 1e-6f);
    EXPECT_NEAR(root->localPosition().y, -0.1f, 1e-5f);
}

TEST_F(PinBoneTest, YawOnlyRemovesTiltAndALookStraightUpHasYawZero) {
    Build({0});
    root->setRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(30.0f), engine::Vector3(1, 0, 0)));
    Step();
    EXPECT_NEAR(root->eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(root->eulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(PinBone::Yaw(root->rotation()), 90, 1e-3f);
    // A forward vector pointing straight up has no horizontal part to take an angle from, and the
    // expected result is 0.
    EXPECT_FLOAT_EQ(PinBone::Yaw(glm::angleAxis(glm::radians(-90.0f), engine::Vector3(1, 0, 0))), 0);
}

TEST_F(PinBoneTest, DisablingDestroysTheAnchorsAndAnEnabledPinIsHeldAgainWhereItIs) {
    Build({0});
    Step();
    pinBone->setEnabled(false);
    Step();
    EXPECT_FALSE(pinBone->pins[0].anchor);
    EXPECT_TRUE(pinBone->pins[0].isPinned);
    // Moved while disabled. The new anchor is taken at z 0.7, so the root stays at 0 instead of
    // being pulled back by 0.2.
    feet[0]->setLocalPosition({0, 0, 0.7f});
    pinBone->setEnabled(true);
    Step();
    ASSERT_TRUE(pinBone->pins[0].anchor);
    EXPECT_NEAR(root->localPosition().z, 0, 1e-6f);
}

}  // namespace
