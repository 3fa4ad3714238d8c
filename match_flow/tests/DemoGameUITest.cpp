/*
 * Checks when the countdown widget appears, which digit it shows and when it hides, by seeking the
 * song clock, firing the show-time events and stepping frames. The digit depends on how much of
 * the show-time segment is left when the start event fires, so the clock has to be set before the
 * event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match_flow/UI/DemoGameUI.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

using MatchFlow::DemoGameUI;

namespace {

// The show-time countdown against a stage track whose show time runs from 0 to 20 s of a 60 s song.
class DemoGameUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<Rhythm::RhythmContext>();
        context->audioDuration = 60;
        auto stage = std::make_shared<Rhythm::MetaLogic>("stage");
        stage->AddNode(0, 0, "showTime");
        stage->AddNode(20, 1, "outro");
        stage->Calculate(60);
        stage->Update(0);
        context->RegisterMetaLogic(stage);

        {
            engine::CreationBatch batch;
            auto* widget = engine::GameObject::Create("Countdown");
            countdown = widget->AddComponent<engine::ui::VisualState>();
            countdown->setStateNames({"3", "2", "1"});
            ui = engine::GameObject::Create("DemoGameUI")->AddComponent<DemoGameUI>(context);
            // The widget is wired up before Init runs, and Init waits until the creation batch has
            // gone out of scope.
            ui->_countdownTimer = countdown;
        }
        ui->Init();
    }

    // The show-time events are reached through a static accessor, so the UI that answers them is
    // destroyed, and a frame run, before the base class tears down.
    void TearDown() override {
        engine::Object::Destroy(ui->gameObject());
        Step();
        EngineTest::TearDown();
    }

    void StartShowTimeAt(float audioTime) {
        context->tm.Seek(audioTime + context->gameDepartTime());
        Match::CVPEventSystem::Events().OnStartShowTime.Invoke();
    }

    bool shown() const { return countdown->gameObject()->activeSelf(); }
    // Sixty steps make one second; rounding keeps a value such as 6.9 at 414 frames instead of
    // losing one to float error.
    static void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    std::shared_ptr<Rhythm::RhythmContext> context;
    engine::ui::VisualState* countdown = nullptr;
    DemoGameUI* ui = nullptr;
};

TEST_F(DemoGameUITest, TenSecondsBeforeTheEndCountsThreeTwoOneInTheLastThree) {
    StartShowTimeAt(10);
    // With 10 seconds left the first digit is due after 7: still hidden at 6.9, visible at 7.1.
    // The later checks fall at 8.1, 9.1, 9.9 and 10.1 seconds.
    Wait(6.9f);
    EXPECT_FALSE(shown());
    Wait(0.2f);
    ASSERT_TRUE(shown());
    EXPECT_EQ(countdown->stateName(), "3");
    Wait(1);
    EXPECT_EQ(countdown->stateName(), "2");
    Wait(1);
    EXPECT_EQ(countdown->stateName(), "1");
    Wait(0.8f);
    EXPECT_TRUE(shown());
    Wait(0.2f);
    EXPECT_FALSE(shown());
}

TEST_F(DemoGameUITest, FiveAndAHalfSecondsShowsTwoAtOnceAndHidesTwoSecondsLater) {
    StartShowTimeAt(14.5f);
    Step();
    ASSERT_TRUE(shown());
    EXPECT_EQ(countdown->stateName(), "2");
    Wait(1);
    EXPECT_EQ(countdown->stateName(), "1");
    // 2.1 seconds after the start the countdown is over, at song time 16.6.
    Wait(1.1f);
    EXPECT_FALSE(shown());
}

TEST_F(DemoGameUITest, UnderFourSecondsHidesAtOnceAndAnEarlyStopHides) {
    StartShowTimeAt(16.5f);
    Step();
    EXPECT_FALSE(shown());

    StartShowTimeAt(14.5f);
    Step();
    ASSERT_TRUE(shown());
    // No frame runs between the stop event and the check, so the widget has to hide inside the
    // event call.
    Match::CVPEventSystem::Events().OnStopShowTime.Invoke();
    EXPECT_FALSE(shown());
    // Three seconds outlast the two the countdown would still have run, so a digit left pending
    // would have shown itself by now.
    Wait(3);
    EXPECT_FALSE(shown());
}

}  // namespace
