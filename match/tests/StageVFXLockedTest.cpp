/*
 * Checks the tint of a locked tile, which fades from red to a half transparent grey each time its
 * object is shown. The tests turn the object on and off, step frames and read the colour back from
 * the renderer's property block.
 */
#include <gtest/gtest.h>

#include "match/Gameplay/CVP/VFX/CVPTileVFXLocked.h"
#include "platform/Core/GameObject.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Tween/Easing.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;

namespace {

class StageVFXLockedTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::GameObject::Create("Locked");
        // Inactive during setup, so the fade starts when a test shows the object and not before.
        object->SetActive(false);
        renderer = object->AddComponent<engine::MeshRenderer>();
        locked = object->AddComponent<CVPTileVFXLocked>();
        locked->_meshRenderer = renderer;
    }

    engine::Color Shown() const {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetColor(CVPTileVFXLocked::ColorPropertyId);
    }

    engine::GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    CVPTileVFXLocked* locked = nullptr;
};

TEST_F(StageVFXLockedTest, EachShowFadesFromRedToHalfGrey) {
    // The second round shows that the fade starts at red again and not from the grey it ended on.
    for (int show = 0; show < 2; ++show) {
        object->SetActive(true);
        EXPECT_EQ(Shown(), engine::Color(1, 0, 0, 1)) << show;
        Step(9);  // 0.15 s of 0.3
        // OutQuad at half time is 0.75, so red and alpha are at 1 - 0.375 = 0.625 and green is at
        // 0.375.
        const float eased = engine::Easing::Evaluate(engine::Ease::OutQuad, 0.5f);
        EXPECT_NEAR(Shown().r, 1 - 0.5f * eased, 1e-3f);
        EXPECT_NEAR(Shown().g, 0.5f * eased, 1e-3f);
        EXPECT_NEAR(Shown().a, 1 - 0.5f * eased, 1e-3f);
        // 21 steps are 0.35 s, just past the end of the fade.
        Step(12);
        EXPECT_EQ(Shown(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f)) << show;
        EXPECT_FALSE(locked->colorTweener());
        object->SetActive(false);
    }
}

TEST_F(StageVFXLockedTest, HidingStopsTheFadeWhereItIs) {
    object->SetActive(true);
    Step(3);
    // Held before hiding, so its state can still be asked afterwards.
    const auto running = locked->colorTweener();
    ASSERT_TRUE(running);
    object->SetActive(false);
    const engine::Color at = Shown();
    Step(30);
    EXPECT_FALSE(running->IsActive());
    // The fade is dropped and not finished, so the colour does not jump to grey.
    EXPECT_FALSE(running->IsComplete());
    EXPECT_EQ(Shown(), at);
}

TEST_F(StageVFXLockedTest, WithoutARendererNothingIsTinted) {
    locked->_meshRenderer = nullptr;
    object->SetActive(true);
    Step(30);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_FALSE(locked->colorTweener());
}

}  // namespace
