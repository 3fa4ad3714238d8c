/*
 * Drives a dance controller over a small fixed set of dances and checks which clip it picks, where
 * the clip starts, how fast it runs and when it refuses a new dance. The fixture builds the
 * controller, a model and a rhythm context but leaves Init to the tests, so that they can first
 * add stage segments or swap dance lists. The tests then call the play methods directly or move
 * the song clock, and read the controller's state. The last test works on the animation list
 * alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/Records/DanceConfig.h"
#include "match_flow/Stage/DanceController.h"
#include "match_flow/Stage/Follower.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/tests/support/EngineTest.h"
#include "profile/AssetHubs/AnimationClipAsset.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

using MatchFlow::DanceController;
using Phase = MatchFlow::DanceController::Phase;
using Dance = Match::DanceConfig::DanceAnimation;

namespace {

// All dances share the length of 4 seconds, from which the expected start and play times in the
// tests are worked out.
Dance MakeDance(const std::string& name, int tempo, int type,
                std::vector<engine::AnimationEvent> events = {}) {
    return Dance{
        std::make_shared<AnimationClipAsset>(engine::AnimationClip{name, 4.0f, true, std::move(events)}),
        tempo, type};
}

class DanceControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<Rhythm::RhythmContext>();
        config.IdleDances = {MakeDance("idle", 120, 0)};
        // Two dances of type 1 and one of type 2 separate a choice by index from a choice by
        // style: within style 1, index 1 gives n1b, while style 2 leaves n2 alone.
        config.NormalDances = {MakeDance("n1a", 120, 1), MakeDance("n1b", 120, 1), MakeDance("n2", 120, 2)};
        config.ShowTimeDances = {MakeDance("st0", 120, 0), MakeDance("st1", 120, 0),
                                 MakeDance("st2", 120, 0)};
        config.WinDances = {MakeDance("win", 120, 0)};
        config.LoseDances = {MakeDance("lose", 120, 0)};
        engine::CreationBatch batch;
        controller = engine::GameObject::Create("Dancer1")->AddComponent<DanceController>();
        model = engine::GameObject::Create("Model");
        // The child has to be called Hips, because the first test expects the shadow to follow an
        // object of that name inside the model.
        engine::GameObject::Create("Hips")->transform()->SetParent(model->transform(), false);
    }

    // A node holds just its start, so a segment lasts until the next node and the end value closes
    // the last one. Nodes at 8 and 12 with an end of 20 give the segments 8 to 12 and 12 to 20.
    void AddMeta(const std::string& key, const std::vector<std::pair<float, std::string>>& nodes, float end) {
        auto logic = std::make_shared<Rhythm::MetaLogic>(key);
        for (size_t i = 0; i < nodes.size(); ++i) {
            logic->AddNode(nodes[i].first, static_cast<int32_t>(i), nodes[i].second);
        }
        logic->Calculate(end);
        context->RegisterMetaLogic(logic);
    }

    // Puts the song clock at audio time t.
    void SeekAudio(float t) { context->tm.Seek(t + context->gameDepartTime()); }

    // Gives an empty string while no dance has a state, so a failed start shows up as a name
    // mismatch instead of a null access.
    std::string CurrentClip() const { return controller->state() ? controller->state()->clip().name : ""; }

    std::shared_ptr<Rhythm::RhythmContext> context;
    Match::DanceConfig config;
    DanceController* controller = nullptr;
    engine::GameObject* model = nullptr;
};

TEST_F(DanceControllerTest, InitAdoptsTheModelAndPreparesOnTheGamePrepareEventOnce) {
    engine::CreationBatch batch;
    auto* shadow = engine::GameObject::Create("Shadow")->AddComponent<MatchFlow::Follower>();
    controller->_shadowFollower = shadow;
    controller->Init(model, config, context);
    // The second Init must not subscribe again; otherwise one prepare event would run the handler
    // twice and the count below would be 2.
    controller->Init(model, config, context);
    EXPECT_EQ(model->transform()->parent(), controller->transform());
    EXPECT_EQ(shadow->Target->gameObject()->name(), "Hips");
    EXPECT_EQ(context->OnGamePrepare.count(), 1);
}

TEST_F(DanceControllerTest, NormalDancePerActionSegmentAndStyleWithTheNextSegmentAtAnEndTime) {
    // The action segments 2 to 6 and 8 to 12 count as 0 and 1, and that number picks among the
    // dances of the current style. With style 1 the choice is n1a for the first and n1b for the
    // second.
    AddMeta("stage", {{0, "intro"}, {2, "action"}, {6, "showTime"}, {8, "action"}, {12, "outro"}}, 20);
    AddMeta("danceStyle", {{0, "1"}}, 20);
    controller->Init(model, config, context);
    context->OnGamePrepare.Invoke();

    controller->PlayNormal(3, false);
    EXPECT_EQ(CurrentClip(), "n1a");
    // Leaves the normal dance, so that the next regular note starts one again instead of being
    // ignored.
    controller->PlayIdle();
    // The first action segment ends at 6: a note there belongs to the second.
    controller->PlayNormal(6, false);
    EXPECT_EQ(CurrentClip(), "n1b");
    EXPECT_EQ(controller->DanceStyle(), 1);
    // A regular note does not restart the normal dance, a spacebar note does.
    EXPECT_EQ(controller->PlayNormal(3, false), 0);
    EXPECT_GT(controller->PlayNormal(3, true), 0);
    EXPECT_EQ(CurrentClip(), "n1a");
    // After the last action segment: index 0.
    controller->PlayNormal(15, true);
    EXPECT_EQ(CurrentClip(), "n1a");
}

TEST_F(DanceControllerTest, ClipStartFollowsTheEventAndTheSongClockAtTheTempoRatio) {
    // A single event shifts the start of a clip by the event's time; a clip with two events starts
    // without a shift. One dance of each kind covers both cases.
    config.IdleDances = {MakeDance("one", 120, 0, {{0.5f, "Beat"}})};
    config.NormalDances = {MakeDance("two", 120, 0, {{0.5f, "A"}, {1.0f, "B"}})};
    controller->Init(model, config, context);
    SeekAudio(5.5f);
    const float playTime = controller->PlayIdle();
    EXPECT_NEAR(controller->state()->Time(), 0.5f + 1.5f, 1e-4f);  // 5.5 mod 4 after the event time
    EXPECT_FLOAT_EQ(controller->state()->Speed(), 130.0f / 120.0f);
    // The play time is the clip length divided by the speed: 4 seconds at 130/120 last about 3.69
    // seconds.
    EXPECT_FLOAT_EQ(playTime, 4.0f / (130.0f / 120.0f));
    controller->PlayNormal(0, true);
    EXPECT_NEAR(controller->state()->Time(), 1.5f, 1e-4f);  // two events: no event offset
}

TEST_F(DanceControllerTest, TempoChangeSetsTheSpeedAtOnceAndRestartsTheBeatReference) {
    controller->Init(model, config, context);
    controller->PlayIdle();
    SeekAudio(3);
    controller->SetCurrentTempo(128);
    EXPECT_FLOAT_EQ(controller->state()->Speed(), 128.0f / 120.0f);
    // The reference is the audio time of the change, without the depart time that the seek adds to
    // the clock.
    EXPECT_FLOAT_EQ(controller->TempoInitTime, 3);
}

TEST_F(DanceControllerTest, ShowTimeDancesRotateAndARepeatedStartDoesNothing) {
    controller->Init(model, config, context);
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(controller->StartShowTime(), 0);
        played.push_back(CurrentClip());
        EXPECT_EQ(controller->StartShowTime(), 0);
        // Show time blocks the idle dance too: a play call that starts nothing returns 0.
        EXPECT_EQ(controller->PlayIdle(), 0);
        // Stopping is what makes the next start possible, so each round moves on by one dance. The
        // fourth start wraps round the three dances to st0.
        controller->StopShowTime();
        EXPECT_EQ(controller->phase(), Phase::Normal);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"st0", "st1", "st2", "st0"}));
}

TEST_F(DanceControllerTest, GetAnimFallsBackToLowerStylesThenToAll) {
    // The list keeps the order n1a, n1b, n2. For style 1 the candidates are n1a and n1b, so index
    // 3 gives 3 mod 2 = 1, which is n1b.
    auto list = DanceController::CreateAnimationList(config.NormalDances);
    EXPECT_EQ(list.GetAnim(2, 5)->Clip->Clip.name, "n2");  // a single candidate leaves the position
    EXPECT_EQ(list._currentIndex, 0);
    EXPECT_EQ(list.GetAnim(1, 3)->Clip->Clip.name, "n1b");
    EXPECT_EQ(list._currentIndex, 1);
    EXPECT_EQ(list.GetAnim(9, 2)->Clip->Clip.name, "n2");   // none of 9: styles up to 9
    EXPECT_EQ(list.GetAnim(0, 4)->Clip->Clip.name, "n1b");  // none up to 0: all, 4 mod 3
}

}  // namespace
