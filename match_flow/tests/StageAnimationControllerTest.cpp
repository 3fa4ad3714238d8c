/*
 * Walks StageAnimationController through the segments of a song and watches the runway animator
 * and the pulse value of the LED material. Enter plays the part of the running game: it moves the
 * "stage" meta track, announces the change and then raises the show time events, recording what is
 * visible after each segment. A last test covers Follower, which shares only the engine fixture
 * with the rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match_flow/Stage/Follower.h"
#include "match_flow/Stage/StageAnimationController.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

using MatchFlow::StageAnimationController;

namespace {

class StageAnimationControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<Rhythm::RhythmContext>();
        stage = std::make_shared<Rhythm::MetaLogic>("stage");
        context->RegisterMetaLogic(stage);
        led = std::make_shared<engine::Material>();
        {
            engine::CreationBatch batch;
            runway = engine::GameObject::Create("Runway")->AddComponent<engine::Animator>();
            runway->AddState("Show", 1);
            runway->AddState("Hide", 1);
            controller = engine::GameObject::Create("Stage")->AddComponent<StageAnimationController>(context);
            controller->_runwayAnimator = runway;
            controller->_ledMaterial = led;
        }
        // Called once the batch has closed and both the runway and the material are assigned.
        controller->Init();
    }

    void TearDown() override {
        // The controller is destroyed in a stepped frame of its own, before the base class tears
        // the engine down.
        engine::Object::Destroy(controller->gameObject());
        Step();
        EngineTest::TearDown();
    }

    // Enters a stage segment as the chart's meta track would, and records what the runway shows after it.
    void Enter(const std::string& value, float time) {
        // The count of nodes so far serves as the index, so successive calls number their segments
        // 0, 1, 2 and so on.
        stage->AddNode(time, static_cast<int32_t>(stage->infos.size()), value);
        // Recalculated after every added node, so that the update below can find the new segment.
        stage->Calculate(100);
        stage->Update(time);
        // The order matters: the stage change is announced first and the show time events follow.
        // When show time stops, the controller therefore already knows which segment comes next,
        // and that decides whether the runway returns.
        context->OnMetaChanged.Invoke("stage", value);
        auto& events = Match::CVPEventSystem::Events();
        if (value == "showTime") events.OnStartShowTime.Invoke();
        if (previous == "showTime") events.OnStopShowTime.Invoke();
        previous = value;
        seen.push_back({runway->currentState(), led->GetFloat("_LEDPulse")});
    }

    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Rhythm::MetaLogic> stage;
    std::shared_ptr<engine::Material> led;
    engine::Animator* runway = nullptr;
    StageAnimationController* controller = nullptr;
    std::string previous;
    std::vector<std::pair<std::string, float>> seen;
};

TEST_F(StageAnimationControllerTest, RunwayShowsOnceHidesForShowTimeAndShowsAgainAfterIt) {
    for (const auto& [value, time] : std::vector<std::pair<std::string, float>>{
             {"intro", 0}, {"action", 5}, {"showTime", 10}, {"action", 20}, {"outro", 30}}) {
        Enter(value, time);
    }
    using Seen = std::vector<std::pair<std::string, float>>;
    // One entry per segment: the intro plays nothing, the first action shows the runway, show time
    // hides it and sets the pulse to 5, and the action after it shows the runway again with the
    // pulse at 1. The outro changes neither.
    EXPECT_EQ(seen, (Seen{{"", 0}, {"Show", 0}, {"Hide", 5}, {"Show", 1}, {"Show", 1}}));
    // A later action stage does not replay "Show".
    runway->Play("Hide");
    context->OnMetaChanged.Invoke("stage", "action");
    EXPECT_EQ(runway->currentState(), "Hide");
}

TEST_F(StageAnimationControllerTest, ShowTimeEndingAtTheOutroKeepsTheRunwayHidden) {
    Enter("action", 0);
    Enter("showTime", 10);
    // Leaving show time raises the stop event here too, but with the outro already announced, so
    // neither the runway nor the pulse of 5 is put back.
    Enter("outro", 20);
    EXPECT_EQ(runway->currentState(), "Hide");
    EXPECT_EQ(led->GetFloat("_LEDPulse"), 5);
}

TEST_F(StageAnimationControllerTest, FollowerWithAFrozenAxisKeepsItsOwnCoordinate) {
    engine::GameObject* target = nullptr;
    MatchFlow::Follower* follower = nullptr;
    {
        engine::CreationBatch batch;
        target = engine::GameObject::Create("Hips");
        follower = engine::GameObject::Create("Shadow")->AddComponent<MatchFlow::Follower>();
    }
    follower->transform()->setPosition({0, 0.05f, 0});
    follower->Target = target->transform();
    follower->Offset = {0, 0, 1};
    follower->FreezeY = true;
    // Target plus offset gives (2, 1.2, 4). The frozen y keeps the follower's own 0.05, so it ends
    // at (2, 0.05, 4).
    target->transform()->setPosition({2, 1.2f, 3});
    Step();
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(2, 0.05f, 4));
}

}  // namespace
