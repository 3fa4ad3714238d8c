/*
 * Checks the effect's fan-out and the behaviours beside it without a match: tint, particles and
 * swipe arrow on one hand-built object. Tests call the fan-out's state methods with a null tile,
 * step the engine and read colours, activity and positions from the behaviours. The helpers switch
 * the root off while they add a behaviour and fill its fields, then on again, so it wakes fully
 * set up. ResetVFX is used as another way into the default state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXMeshRenderer.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXParticles.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXSwipeArrow.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;

namespace {

// The colours the behaviours fall back to when they have no configuration; kGreen is the end
// state's and kRed the miss state's.
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

// One effect object as a template holds it: the fan-out, then the behaviours on the same object.
class TileVFXTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("Effect");
        fanOut = root->AddComponent<CVPTileVFX>();
    }

    // The renderer goes on a child object and not on the root, since it is the children that are
    // switched off after a fade.
    engine::MeshRenderer* AddChildRenderer(const char* name) {
        return engine::GameObject::Create(name, root->transform())->AddComponent<engine::MeshRenderer>();
    }

    // Adds a tint behaviour with its own child renderer. A null configuration is allowed and
    // selects the built-in colours. It can be called more than once, which leaves several tints
    // listening to the same fan-out.
    CVPTileVFXMeshRenderer* AddTint(std::shared_ptr<const CVPGameplayVFXConfig> config) {
        engine::MeshRenderer* renderer = AddChildRenderer("Tint");
        // Set before the behaviour wakes, as a template does.
        root->SetActive(false);
        auto* tint = root->AddComponent<CVPTileVFXMeshRenderer>();
        tint->_meshRenderer = renderer;
        tint->_config = std::move(config);
        root->SetActive(true);
        return tint;
    }

    // Looks at the direct children's own switches, not at the root's. With no children at all it
    // returns true, so add a renderer before relying on it.
    bool ChildrenActive() const {
        const engine::Transform* t = root->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            if (!t->GetChild(i)->gameObject()->activeSelf()) return false;
        }
        return true;
    }

    engine::GameObject* root = nullptr;
    CVPTileVFX* fanOut = nullptr;
};

// Walks the states in turn with a null configuration. The end colour is green here, unlike the
// configured case, where it is the touch colour.
TEST_F(TileVFXTest, WithoutAConfigurationTheTintGoesWhiteYellowGreenAndStaysLit) {
    CVPTileVFXMeshRenderer* tint = AddTint(nullptr);
    ASSERT_TRUE(tint->IsValid());
    const engine::MeshRenderer* renderer = tint->_meshRenderer.get();

    fanOut->OnSetDefaultState(nullptr);
    EXPECT_EQ(tint->color(), kWhite);
    fanOut->OnSetTouchState(nullptr);
    EXPECT_EQ(tint->color(), kYellow);
    fanOut->OnSetEndState(nullptr);
    EXPECT_EQ(tint->color(), kGreen);
    // Both colour properties reach the renderer.
    engine::MaterialPropertyBlock applied;
    // Reads back what was handed to the renderer; the behaviour's color() alone would not show
    // that the material properties were set.
    renderer->GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetColor("_Color"), kGreen);
    EXPECT_EQ(applied.GetColor("_SpecularColor"), kGreen);
    fanOut->OnSetMissState(nullptr);
    EXPECT_EQ(tint->color(), kRed);

    // Long enough for a fade to have run, so the checks below show that none was started without a
    // configuration.
    Step(60);
    EXPECT_FALSE(tint->IsFading());
    EXPECT_TRUE(ChildrenActive());
}

// One fade length and the moment it is looked at. The alpha bounds are inclusive, so equal bounds
// such as 0 and 0 ask for exactly that value.
struct FadeCase {
    const char* name;
    float fadeOutDuration;
    // Frames after the end state, and what is seen then.
    int frames;
    float alphaLow;
    float alphaHigh;
    bool childrenActive;
};

class TileVFXFadeTest : public TileVFXTest, public ::testing::WithParamInterface<FadeCase> {};

// Goes from the default state straight to the end, then steps and reads the tint. As no touch
// comes between, the yellow it finds is set by the end state itself and is not left over from a
// touch.
TEST_P(TileVFXFadeTest, TheEndColourFadesAndThenTheChildrenGoDark) {
    const FadeCase& c = GetParam();
    auto config = std::make_shared<CVPGameplayVFXConfig>();
    config->tileVFXDefaultColor = {0, 0, 1, 1};
    config->tileVFXTouchColor = {1, 1, 0, 1};
    config->tileVFXFadeOutDuration = c.fadeOutDuration;
    CVPTileVFXMeshRenderer* tint = AddTint(config);

    fanOut->OnSetDefaultState(nullptr);
    EXPECT_EQ(tint->color(), config->tileVFXDefaultColor);
    fanOut->OnSetEndState(nullptr);
    Step(c.frames);
    // Turning the colour into a Vector3 drops its alpha, so this compares the hue alone: the fade
    // may change the alpha but not red, green or blue.
    EXPECT_EQ(engine::Vector3(tint->color()), engine::Vector3(1, 1, 0));
    EXPECT_GE(tint->color().a, c.alphaLow);
    EXPECT_LE(tint->color().a, c.alphaHigh);
    EXPECT_EQ(ChildrenActive(), c.childrenActive);

    // The next default state lights everything again and stops a running fade.
    tint->_meshRenderer->transform()->setLocalScale(engine::Vector3(2));
    // The renderer was scaled to 2 just above, so finding 1 afterwards shows that the reset
    // restores the scale as well as the tint and the children.
    fanOut->ResetVFX();
    EXPECT_TRUE(ChildrenActive());
    EXPECT_FALSE(tint->IsFading());
    EXPECT_EQ(tint->color(), config->tileVFXDefaultColor);
    EXPECT_EQ(tint->_meshRenderer->transform()->localScale(), engine::Vector3(1));
}

// A duration of 0 means no fade: after 60 frames the alpha is still 1 and the children are lit.
// With 0.3 the tint is part way after 5 frames and the children stay lit; after 30 it has reached
// 0 and they are off.
INSTANTIATE_TEST_SUITE_P(Durations, TileVFXFadeTest,
                         ::testing::Values(FadeCase{"NoFade", 0, 60, 1, 1, true},
                                           FadeCase{"Fading", 0.3f, 5, 0.3f, 0.9f, true},
                                           FadeCase{"Faded", 0.3f, 30, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tile's next end fades from full again, whether the last fade had ended or was cut short.
TEST_F(TileVFXTest, EveryEndFadesTheWholeWay) {
    auto config = std::make_shared<CVPGameplayVFXConfig>();
    config->tileVFXFadeOutDuration = 0.3f;
    CVPTileVFXMeshRenderer* tint = AddTint(config);
    // Runs one default and end pair and returns the alpha some frames later. It does not wait for
    // the fade to finish, so the next call starts on whatever state this one left.
    const auto fadeAfter = [&](int frames) {
        fanOut->OnSetDefaultState(nullptr);
        fanOut->OnSetEndState(nullptr);
        Step(frames);
        return tint->color().a;
    };
    // Serves as the yardstick for the later calls: the same number of frames must give the same
    // alpha whatever came before.
    const float midway = fadeAfter(5);
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 0.9f);
    // The fade before was stopped after 5 frames. Had the new one gone on from that alpha, the
    // result would be lower than midway.
    EXPECT_FLOAT_EQ(fadeAfter(5), midway) << "after a fade cut short";
    EXPECT_FLOAT_EQ(fadeAfter(30), 0);
    EXPECT_FALSE(ChildrenActive());
    EXPECT_FLOAT_EQ(fadeAfter(5), midway) << "after a fade that ended";
    // The children were dark after the 30 frame round, so the default state in the last call must
    // have lit them again.
    EXPECT_TRUE(ChildrenActive());
}

// Two tints share one fan-out and one of them is destroyed; the subscriber counts and the other
// tint's colours show that just the removed one has left.
TEST_F(TileVFXTest, RemovedBehavioursNoLongerHearTheFanOut) {
    CVPTileVFXMeshRenderer* removed = AddTint(nullptr);
    CVPTileVFXMeshRenderer* kept = AddTint(nullptr);
    // Two behaviours with one subscription per event give 2. Counting all four events catches one
    // that was left out when subscribing or when unsubscribing.
    for (const auto* event :
         {&fanOut->onEndState, &fanOut->onTouchState, &fanOut->onMissState, &fanOut->onDefaultState})
        EXPECT_EQ(event->count(), 2);
    fanOut->OnSetMissState(nullptr);
    // The step after this lets the destruction take effect before the counts are read again.
    engine::Object::Destroy(removed);
    Step();

    // Only the behaviour still there is told, and the removed one's subscriptions are gone, not just
    // skipped (a dangling one would also crash here under the sanitizers).
    for (const auto* event :
         {&fanOut->onEndState, &fanOut->onTouchState, &fanOut->onMissState, &fanOut->onDefaultState})
        EXPECT_EQ(event->count(), 1);
    fanOut->OnSetTouchState(nullptr);
    EXPECT_EQ(kept->color(), kYellow);
    fanOut->ResetVFX();
    EXPECT_EQ(kept->color(), kWhite);
}

// Gives each state its own particle system. Touch, miss and end start theirs without stopping the
// others, and the default state stops and empties them all.
TEST_F(TileVFXTest, ParticlesPlayPerStateAndTheDefaultOnlyStopsAndClears) {
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"Default", "Touch", "Miss", "End"}) {
        auto* system =
            engine::GameObject::Create(name, root->transform())->AddComponent<engine::ParticleSystem>();
        // Looping keeps a system from ending by itself during the steps below, and without
        // playOnAwake none of them runs before a state asks for it.
        system->main.loop = true;
        system->main.playOnAwake = false;
        system->Stop();
        systems.push_back(system);
    }
    root->SetActive(false);
    auto* particles = root->AddComponent<CVPTileVFXParticles>();
    particles->_defaultParticles = systems[0];
    particles->_touchParticles = systems[1];
    particles->_missParticles = systems[2];
    particles->_endParticles = systems[3];
    root->SetActive(true);

    // One flag per system in the order default, touch, miss, end, so {false, true, true, true}
    // means that everything but the default one plays.
    const auto playing = [&] {
        std::vector<bool> states;
        for (const auto* system : systems)
            states.push_back(system->isPlaying());
        return states;
    };
    fanOut->OnSetTouchState(nullptr);
    fanOut->OnSetMissState(nullptr);
    fanOut->OnSetEndState(nullptr);
    EXPECT_EQ(playing(), (std::vector<bool>{false, true, true, true}));
    Step(10);
    // There must be particles by now, or the later check for a count of 0 would prove nothing
    // about clearing.
    EXPECT_GT(systems[1]->particleCount(), 0);

    // Started by hand because no state plays it. If the default state played its own system
    // instead of stopping it, the check below would see it running.
    systems[0]->Play();
    // A paused one with particles stops and empties like the rest.
    systems[2]->Pause(false);
    fanOut->OnSetDefaultState(nullptr);
    EXPECT_EQ(playing(), (std::vector<bool>{false, false, false, false}));
    for (const auto* system : systems) {
        EXPECT_TRUE(system->isStopped());
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_EQ(system->time(), 0);
    }
}

class TileVFXSwipeArrowTest : public TileVFXTest {
protected:
    // Builds the arrow as a child that is already moved and turned when the behaviour wakes. The
    // offset of 0.5 in x keeps its resting place off the origin, so a reset to zero would not pass
    // for a return to originalPosition().
    CVPTileVFXSwipeArrow* AddArrow(std::shared_ptr<const CVPGameplayVFXConfig> config, float degrees) {
        engine::GameObject* arrowObject = engine::GameObject::Create("Arrow", root->transform());
        arrowObject->AddComponent<engine::MeshRenderer>();
        arrowObject->transform()->setLocalPosition({0.5f, 0, 0});
        arrowObject->transform()->setLocalEulerAngles({0, 0, degrees});
        root->SetActive(false);
        auto* arrow = root->AddComponent<CVPTileVFXSwipeArrow>();
        arrow->_swipeArrow = arrowObject->transform();
        arrow->_config = std::move(config);
        root->SetActive(true);
        return arrow;
    }
};

// For a rotation a about z the forward direction is (sin a, -cos a): 0 gives (0, -1), 90 gives (1,
// 0), and -135 gives (-0.71, 0.71).
TEST_F(TileVFXSwipeArrowTest, TheForwardDirectionFollowsTheRotationWithZeroPointingDown) {
    struct Case {
        float degrees;
        engine::Vector3 forward;
    };
    for (const Case& c : {Case{0, {0, -1, 0}}, Case{180, {0, 1, 0}}, Case{90, {1, 0, 0}},
                          Case{-90, {-1, 0, 0}}, Case{-135, {-0.70710677f, 0.70710677f, 0}}}) {
        SCOPED_TRACE(c.degrees);
        CVPTileVFXSwipeArrow* arrow = AddArrow(nullptr, c.degrees);
        const engine::Vector3 forward = arrow->GetArrowForwardDirection();
        EXPECT_NEAR(forward.x, c.forward.x, 1e-5f);
        EXPECT_NEAR(forward.y, c.forward.y, 1e-5f);
        // The arrow object and the behaviour are separate objects, so both are destroyed, and the
        // step clears them away before the next angle adds its own pair.
        engine::Object::Destroy(arrow->_swipeArrow->gameObject());
        engine::Object::Destroy(arrow);
        Step();
    }
}

// Follows one flight from the end state to hiding, then cuts a second one short with a reset. The
// linear ease is chosen so that half the time means half the distance.
TEST_F(TileVFXSwipeArrowTest, AnEndFliesTheArrowOffChangingColourAndThenHidesIt) {
    auto config = std::make_shared<CVPGameplayVFXConfig>();
    config->swipeArrowStartColor = {1, 1, 1, 1};
    config->swipeArrowEndColor = {0, 1, 0, 1};
    config->swipeArrowMoveDistance = 2;
    config->swipeArrowMoveDuration = 0.5f;
    config->swipeArrowMoveEase = engine::Ease::Linear;
    // Pointing up.
    CVPTileVFXSwipeArrow* arrow = AddArrow(config, 180);
    engine::Transform* arrowTransform = arrow->_swipeArrow.get();
    ASSERT_TRUE(arrow->IsValid());
    // The arrow is hidden once the behaviour has woken, before any state has arrived.
    EXPECT_FALSE(arrowTransform->gameObject()->activeSelf());

    fanOut->OnSetEndState(nullptr);
    EXPECT_TRUE(arrowTransform->gameObject()->activeSelf());
    EXPECT_EQ(arrow->color(), config->swipeArrowStartColor);
    EXPECT_TRUE(arrow->IsMoving());
    EXPECT_TRUE(arrow->IsFading());
    // Half way (the tweens start on the frame after): half the distance up, past the colour's pause.
    Step(16);
    EXPECT_NEAR(arrowTransform->localPosition().y, 1, 0.1f);
    EXPECT_NEAR(arrowTransform->localPosition().x, 0.5f, 1e-4f);
    // The red channel goes from 1 to 0 after a pause of a tenth, so half way it is 1 - 0.4 / 0.9,
    // about 0.56. The alpha has no such pause and is at 0.5.
    EXPECT_NEAR(arrow->color().r, 1 - (0.5f - 0.1f) / 0.9f, 0.07f);
    EXPECT_NEAR(arrow->color().a, 0.5f, 0.07f);
    Step(20);
    EXPECT_FALSE(arrowTransform->gameObject()->activeSelf());
    // The whole distance of 2 above the starting height of 0; hiding the arrow does not move it
    // back.
    EXPECT_NEAR(arrowTransform->localPosition().y, 2, 1e-4f);
    EXPECT_EQ(engine::Vector3(arrow->color()), engine::Vector3(0, 1, 0));
    EXPECT_NEAR(arrow->color().a, 0, 1e-4f);

    // The default state puts it back where it was and stops whatever runs.
    fanOut->OnSetEndState(nullptr);
    // Five frames are well inside the half second flight, so the reset below meets running tweens
    // and not finished ones.
    Step(5);
    fanOut->ResetVFX();
    EXPECT_FALSE(arrow->IsMoving());
    EXPECT_FALSE(arrow->IsFading());
    EXPECT_FALSE(arrowTransform->gameObject()->activeSelf());
    EXPECT_EQ(arrowTransform->localPosition(), arrow->originalPosition());
}

// With no configuration there is nothing to animate with: the fade-out sequence comes back null,
// and the arrow is shown in white and stays visible where it is.
TEST_F(TileVFXSwipeArrowTest, WithoutAConfigurationTheArrowShowsWhiteAndStaysPut) {
    CVPTileVFXSwipeArrow* arrow = AddArrow(nullptr, 0);
    fanOut->OnSetEndState(nullptr);
    EXPECT_EQ(arrow->color(), kWhite);
    EXPECT_FALSE(arrow->IsMoving());
    EXPECT_EQ(arrow->StartFadeoutSequence(), nullptr);
    Step(30);
    EXPECT_TRUE(arrow->_swipeArrow->gameObject()->activeSelf());
    EXPECT_EQ(arrow->_swipeArrow->localPosition(), arrow->originalPosition());
}

}  // namespace
