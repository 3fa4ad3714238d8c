/*
 * Checks the overlay on its own, without a match: how the static instance follows the component in
 * the scene, how showing and hiding move it through the dim round, and how the match's static hook
 * reports that round.
 */
#include <gtest/gtest.h>

#include "match/Hooks/TutorialDimRoundHook.h"
#include "match_flow/Gameplay/GameplayFTUE.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;
using namespace MatchFlow;

namespace {

class GameplayFTUETest : public engine::testing::EngineTest {};

TEST_F(GameplayFTUETest, InstanceFollowsTheOverlayInTheScene) {
    EXPECT_EQ(GameplayFTUE::Instance(), nullptr);
    auto* object = engine::GameObject::Create("Tutorial");
    auto* overlay = object->AddComponent<GameplayFTUE>();
    EXPECT_EQ(GameplayFTUE::Instance(), overlay);

    engine::GameObject::Destroy(object);
    // Destruction is carried out by the time a frame has run, so the instance is checked only
    // after the step.
    Step();
    EXPECT_EQ(GameplayFTUE::Instance(), nullptr);
}

TEST_F(GameplayFTUETest, DimRoundRunsFromTheFirstShowToTheFirstHide) {
    auto* overlay = engine::GameObject::Create("Tutorial")->AddComponent<GameplayFTUE>();
    EXPECT_FALSE(overlay->IsInDimRound());
    // Hiding an overlay that was never shown passes nothing.
    overlay->Hide();

    overlay->Show();
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_TRUE(overlay->IsInDimRound());

    overlay->Hide();
    // The first hide after a show ends the round for good, which is why the next show leaves it
    // closed.
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_FALSE(overlay->IsInDimRound());

    // Shown again after a later miss: active, but the dim round stays passed.
    overlay->Show();
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_FALSE(overlay->IsInDimRound());
}

TEST_F(GameplayFTUETest, TheMatchAsksTheOverlayOfTheSceneAboutItsDimRound) {
    EXPECT_FALSE(TutorialDimRoundHook::IsInDimRound());
    auto* object = engine::GameObject::Create("Tutorial");
    auto* overlay = object->AddComponent<GameplayFTUE>();
    // An overlay that merely exists is not enough: the hook turns true only once it is shown.
    EXPECT_FALSE(TutorialDimRoundHook::IsInDimRound());
    overlay->Show();
    EXPECT_TRUE(TutorialDimRoundHook::IsInDimRound());

    engine::GameObject::Destroy(object);
    Step();
    // With no overlay in the scene the hook answers false, so a match without a tutorial can ask
    // too.
    EXPECT_FALSE(TutorialDimRoundHook::IsInDimRound());
}

}  // namespace
