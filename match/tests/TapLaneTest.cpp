/*
 * Checks the timing, colour and events of a single lane's flash by stepping frames and reading the
 * alpha back from the renderer's property block. The fixture builds the lane by hand, with a
 * renderer to flash and an object to hide meanwhile, and records start and end events in two
 * lists. The end list also drives the sampling: frames are stepped until it is no longer empty, so
 * the number of samples is the length of the flash in frames. Expected values follow from 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPVFXTapLane.h"
#include "platform/Core/GameObject.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Tween/Easing.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;

namespace {

constexpr float kFrame = 1.0f / 60;

// One lane's flash on its own, driven by the frame loop.
class TapLaneTest : public engine::testing::EngineTest {
protected:
    // Wires the lane's fields before the two calls at the end, which need the renderer and the
    // covered objects to put the flash into its resting state.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("TapLane");
        engine::GameObject* flash = engine::GameObject::Create("Flash", object->transform());
        renderer = flash->AddComponent<engine::MeshRenderer>();
        hidden = engine::GameObject::Create("Glow", object->transform());
        lane = object->AddComponent<CVPVFXTapLane>();
        lane->_laneIndex = 2;
        lane->_meshRenderer = renderer;
        // The null entry makes the tests also cover an empty slot in the list whenever the lane
        // hides or shows these objects.
        lane->_disableOnPlayVFX = {hidden->transform(), nullptr};
        lane->onTapLaneVFXStart +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t i) { starts.push_back(i); });
        lane->onTapLaneVFXEnd +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t i) { ends.push_back(i); });
        lane->InitializeMaterialPropertyBlock();
        lane->SetDefaultState();
    }

    // Reading the colour also checks that the plain and emission colours agree, so a test that
    // samples every frame verifies this on every frame.
    engine::Color Shown() const {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        EXPECT_EQ(block.GetColor(CVPVFXTapLane::colorProperty),
                  block.GetColor(CVPVFXTapLane::EmissionColorProperty));
        return block.GetColor(CVPVFXTapLane::colorProperty);
    }

    // The flash's alpha on each frame until it has ended.
    std::vector<float> AlphaPerFrame(int maxFrames = 120) {
        // The loop stops once ends has an entry, so a test that plays a second flash must clear
        // ends first or it gets an empty result. The last entry belongs to the frame on which the
        // flash ended. The cap of 120 frames, two seconds, keeps a flash that never ends from
        // hanging the test.
        std::vector<float> alphas;
        for (int i = 0; i < maxFrames && ends.empty(); ++i) {
            Step();
            alphas.push_back(Shown().a);
        }
        return alphas;
    }

    engine::MeshRenderer* renderer = nullptr;
    engine::GameObject* hidden = nullptr;
    CVPVFXTapLane* lane = nullptr;
    std::vector<int32_t> starts;
    std::vector<int32_t> ends;
};

TEST_F(TapLaneTest, DefaultStateHidesTheFlashAndShowsWhatItCovers) {
    EXPECT_TRUE(lane->IsValid());
    EXPECT_FALSE(renderer->gameObject()->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(TapLaneTest, AFlashFadesInHoldsAndFadesOutThenRestores) {
    auto config = std::make_shared<CVPGameplayVFXConfig>();
    config->tapLaneVFXDelay = 0.1f;
    config->tapLaneVFXFadeInDuration = 0.1f;
    // The duration includes both fades but not the delay: 0.4 less 0.1 in and 0.1 out leaves a 0.2
    // s hold, and with the 0.1 s delay the whole takes 0.5 s.
    config->tapLaneVFXDuration = 0.4f;
    config->tapLaneVFXFadeOutDuration = 0.1f;
    config->tapLaneVFXEaseType = engine::Ease::Linear;
    lane->_config = config;

    lane->PlayTapLaneVFX({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(starts, (std::vector<int32_t>{2}));
    EXPECT_TRUE(renderer->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // The red, green and blue of the new flash are applied at once, while alpha starts at 0 even
    // though the colour passed in has alpha 1.
    EXPECT_FLOAT_EQ(Shown().a, 0);
    EXPECT_FLOAT_EQ(Shown().g, 0.4f);

    const std::vector<float> alphas = AlphaPerFrame();
    // 0.1 s wait, 0.1 s in, 0.2 s hold, 0.1 s out: 30 frames; entry i is (i + 1) frames in.
    ASSERT_NEAR(static_cast<float>(alphas.size()), 30, 1);
    // Entry 8 is 9 frames or 0.15 s in, halfway through the fade-in. Entry 26 is 27 frames or 0.45
    // s in, halfway through the fade-out. Entries 14 and 20 fall in the hold, and entry 2 in the
    // delay.
    const struct {
        size_t frame;
        float alpha;
    } checks[] = {{2, 0}, {8, 0.5f}, {14, 1}, {20, 1}, {26, 0.5f}, {alphas.size() - 1, 0}};
    for (const auto& check : checks)
        EXPECT_NEAR(alphas[check.frame], check.alpha, 0.02f) << check.frame;
    EXPECT_EQ(ends, (std::vector<int32_t>{2}));
    EXPECT_FALSE(renderer->gameObject()->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(lane->tapLaneSequence());
}

// A duration shorter than both fades together leaves no hold: the flash fades in and straight out.
TEST_F(TapLaneTest, ADurationShorterThanTheFadesHoldsNothing) {
    auto config = std::make_shared<CVPGameplayVFXConfig>();
    // Delay and fades keep the config's defaults. The expected 12 frames are 0.2 s, two fades of
    // 0.1 s with no delay, so the shorter duration does not cut the fades.
    config->tapLaneVFXDuration = 0.05f;
    config->tapLaneVFXEaseType = engine::Ease::Linear;
    lane->_config = config;
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    const std::vector<float> alphas = AlphaPerFrame();
    ASSERT_NEAR(static_cast<float>(alphas.size()), 12, 1);
    EXPECT_NEAR(alphas[5], 1, 0.02f);
    EXPECT_NEAR(alphas[8], 0.5f, 0.1f);
    EXPECT_EQ(ends, (std::vector<int32_t>{2}));
}

TEST_F(TapLaneTest, WithoutAConfigurationItFadesInAndOutInATenthEachWithOutQuad) {
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    const std::vector<float> alphas = AlphaPerFrame();
    ASSERT_NEAR(static_cast<float>(alphas.size()), 12, 1);
    // Three frames are 0.05 s, half the fade, where OutQuad gives 0.75 and not the 0.5 of a linear
    // fade. Entry 8 is the same point of the fade-out, so it expects 1 - 0.75 = 0.25.
    EXPECT_NEAR(alphas[2], engine::Easing::Evaluate(engine::Ease::OutQuad, 3 * kFrame / 0.1f), 0.02f);
    EXPECT_NEAR(alphas[5], 1, 0.02f);
    EXPECT_NEAR(alphas[8], 1 - engine::Easing::Evaluate(engine::Ease::OutQuad, 0.5f), 0.02f);
}

TEST_F(TapLaneTest, ANewFlashReplacesTheRunningOneWithoutEndingIt) {
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    // Three frames leave the first flash halfway through its fade-in, so the second call
    // interrupts a running sequence. The first flash then never reports an end: ends stays empty
    // here and holds one entry after both.
    Step(3);
    lane->PlayTapLaneVFX({1, 0, 0, 1});
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_TRUE(ends.empty());
    EXPECT_FLOAT_EQ(Shown().g, 0);
    EXPECT_NEAR(static_cast<float>(AlphaPerFrame().size()), 12, 1)
        << "the second flash runs its whole length";
    EXPECT_EQ(ends.size(), 1u);
}

// Each flash after the first replays the same frames in its own colour, and picks up a changed timing.
TEST_F(TapLaneTest, EveryFlashPlaysItsWholeTimelineInItsOwnColour) {
    auto config = std::make_shared<CVPGameplayVFXConfig>();
    config->tapLaneVFXEaseType = engine::Ease::Linear;
    lane->_config = config;
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    const std::vector<float> first = AlphaPerFrame();
    ASSERT_EQ(ends.size(), 1u);

    // Without this, AlphaPerFrame would return at once on the first flash's end event.
    ends.clear();
    lane->PlayTapLaneVFX({0, 0.5f, 0, 1});
    EXPECT_FLOAT_EQ(Shown().g, 0.5f);
    // The samples are compared exactly, not within a tolerance, so a replay may not drift from the
    // first run by even a rounding error.
    EXPECT_EQ(AlphaPerFrame(), first);
    EXPECT_EQ(ends, (std::vector<int32_t>{2}));
    EXPECT_FALSE(renderer->gameObject()->activeSelf());
    EXPECT_FALSE(lane->tapLaneSequence());

    ends.clear();
    // The lane shares this config object, so the change needs no new assignment. A delay of 0.1 s
    // adds 6 frames to the flash.
    config->tapLaneVFXDelay = 0.1f;
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    EXPECT_NEAR(static_cast<float>(AlphaPerFrame().size()), static_cast<float>(first.size()) + 6, 1);
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(ends.size(), 1u);
}

// A lane without a renderer ignores the call altogether: no start event is raised and no sequence
// is created.
TEST_F(TapLaneTest, WithoutARendererNothingPlays) {
    lane->_meshRenderer = nullptr;
    EXPECT_FALSE(lane->IsValid());
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(lane->tapLaneSequence());
}

TEST_F(TapLaneTest, DestroyingTheLaneStopsItsFlash) {
    lane->PlayTapLaneVFX({1, 1, 1, 1});
    // The sequence is kept in its own variable because the lane must not be read once it is
    // destroyed. Thirty frames are 0.5 s, well past the 0.2 s flash, so a sequence still running
    // would have reached its end event by then.
    const auto running = lane->tapLaneSequence();
    engine::Object::Destroy(lane->gameObject());
    Step(30);
    EXPECT_FALSE(running->IsActive());
    EXPECT_TRUE(ends.empty());
}

}  // namespace
