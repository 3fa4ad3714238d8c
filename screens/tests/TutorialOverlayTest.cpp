/*
 * Plays tutorial sequences on the overlay and checks what is on screen, which taps count and when
 * a topic is marked done. The tests hand steps to PlaySteps or PlayStepsAndStayOn, move time on
 * with Step, and tap objects by path through UiDriver where input is needed. Results are read from
 * the fixture's callback counter, the task each call returned and the topic's state in the
 * profile. Step counts matter: tap blocking, hiding and the delay used here each last about half a
 * second, a little over 30 steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/Transform.h"
#include "platform/tests/support/LogCapture.h"
#include "screens/UI/Toolbar/CurrencyBar.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::TutorialOverlay;
using Screens::TutorialStep;
using Screens::UiDriver;

constexpr const char* kBubble = "TutorialOverlay/Content/NpcMessage";
constexpr const char* kHoleButton = "TutorialOverlay/Content/FocusArea/FocusButton";

class TutorialOverlayTest : public MenuTest {
protected:
    // The menu is built before the overlay is looked up. A failed fatal assert in SetUp keeps the
    // test body from running with a null overlay.
    void SetUp() override {
        MenuTest::SetUp();
        BuildMenu();
        overlay = TutorialOverlay::Instance();
        ASSERT_TRUE(overlay);
    }
    // The callback captures the fixture, so copies of a step and steps of different sequences all
    // raise the same counter. A step left without a message has nothing to wait for and completes
    // by itself.
    TutorialStep Counting(std::string message = {}) {
        TutorialStep step;
        step.NpcMessage = std::move(message);
        step.Callback = [this] { ++completions; };
        return step;
    }
    bool Done(TutorialTopic topic) { return Profile::Instance()->Tutorial->IsTopicDone(topic); }
    // Looks at the Content child, which is what goes off when a sequence ends.
    static bool Showing() { return ActiveAt("TutorialOverlay/Content"); }

    TutorialOverlay* overlay = nullptr;
    // Shared by every step from Counting, so it tells how many completed but not which. Tests that
    // must tell sequences apart use a counter of their own.
    int completions = 0;
};

TEST_F(TutorialOverlayTest, AMessageStepIgnoresTapsForHalfASecondThenATapOnTheBubbleCompletesIt) {
    auto sequence = overlay->PlaySteps(TutorialTopic::CareerPass, {Counting("Try to reach higher level")});
    Step();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(TextAt(std::string(kBubble) + "/Text"), "Try to reach higher level");
    EXPECT_EQ(Node(std::string(kBubble) + "/TapToContinue")["state"], "On");
    ASSERT_TRUE(UiDriver::Tap(kBubble));
    // This makes 26 steps since the sequence began, still short of the half second, so the tap
    // before and the tap after are both ignored.
    Step(25);
    ASSERT_TRUE(UiDriver::Tap(kBubble));
    EXPECT_EQ(completions, 0) << "taps within 0.5 s are ignored";
    // Now 32 steps have passed, and the next tap is accepted.
    Step(6);
    ASSERT_TRUE(UiDriver::Tap(kBubble));
    EXPECT_EQ(completions, 1);
    // The bubble hides, and half a second later the overlay; the topic is done.
    Step(2);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(Done(TutorialTopic::CareerPass));
    Step(30);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Done(TutorialTopic::CareerPass));
    EXPECT_TRUE(sequence.IsCompletedSuccessfully());
    EXPECT_EQ(overlay->CurrentTopic(), TutorialTopic::None);
}

TEST_F(TutorialOverlayTest, StepsOfTheTopicThatCameWhileItFinishedAreRefusedNotLeftQueued) {
    auto sequence = overlay->PlaySteps(TutorialTopic::CareerPass, {Counting("bye")});
    // 31 steps take the bubble past the time in which it ignores taps.
    Step(31);
    ASSERT_TRUE(UiDriver::Tap(kBubble));
    Step();
    ASSERT_FALSE(sequence.IsCompleted()) << "hiding its bubble";
    engine::testing::LogCapture logs;
    auto late = overlay->PlaySteps(TutorialTopic::CareerPass, {Counting("late")});
    // A refused call returns a task that is already complete, so a caller waiting on it does not
    // hang. Completion therefore does not prove that the steps were played.
    EXPECT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "TutorialOverlay is already playing steps"));
    Step(40);
    EXPECT_TRUE(overlay->StepQueue.empty());
    // The overlay is free again for the next tutorial.
    auto next = overlay->PlaySteps(TutorialTopic::DancerList, {Counting()});
    Step(2);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    // The count is made of "bye" and the bare step. Had "late" been kept in the queue, it would be
    // 3.
    EXPECT_EQ(completions, 2);
}

TEST_F(TutorialOverlayTest, ABareStepCompletesAtOnce) {
    auto sequence = overlay->PlaySteps(TutorialTopic::DancerList, {Counting()});
    // The first step of time runs the callback, the second one ends the sequence.
    Step();
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_TRUE(sequence.IsCompletedSuccessfully());
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Done(TutorialTopic::DancerList));
}

TEST_F(TutorialOverlayTest, AStepWaitsItsDelayBeforeItShowsAndMayHideTheDimLayer) {
    TutorialStep first = Counting("first");
    TutorialStep second = Counting("second");
    second.DelaySeconds = 0.5f;
    second.WillHideDimLayer = true;
    auto sequence = overlay->PlaySteps(TutorialTopic::SongList, {first, second});
    Step(31);
    EXPECT_TRUE(ActiveAt("TutorialOverlay/Content/DimLayer"));
    ASSERT_TRUE(UiDriver::Tap(kBubble));
    ASSERT_EQ(completions, 1);
    // The dim layer goes at once while the delay still runs, so for a moment the old text stands
    // without it.
    Step(1);
    EXPECT_FALSE(ActiveAt("TutorialOverlay/Content/DimLayer"));
    EXPECT_EQ(TextAt(std::string(kBubble) + "/Text"), "first") << "the next bubble waits for its delay";
    // 31 steps since the tap, just past the delay of 0.5 s.
    Step(30);
    EXPECT_EQ(TextAt(std::string(kBubble) + "/Text"), "second");
    EXPECT_FALSE(sequence.IsCompleted());
}

TEST_F(TutorialOverlayTest, AnotherTopicWhileStepsAreQueuedIsRefused) {
    auto first = overlay->PlaySteps(TutorialTopic::SongList, {Counting("one"), Counting("two")});
    engine::testing::LogCapture logs;
    int others = 0;
    TutorialStep other;
    other.Callback = [&] { ++others; };
    // No time has passed since the first call, so the refusal rests on the queued steps and not on
    // anything being on screen.
    auto refused = overlay->PlaySteps(TutorialTopic::DancerList, {other});
    EXPECT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "TutorialOverlay is already playing steps"));
    // Nobody taps the first bubble, so its topic is still the current one after 40 steps.
    Step(40);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(overlay->CurrentTopic(), TutorialTopic::SongList);
}

TEST_F(TutorialOverlayTest, ASequenceThatStaysOnRefusesAnotherTopicAndEndsWithMoreStepsOfItsOwn) {
    auto first = overlay->PlayStepsAndStayOn(TutorialTopic::ProfileRenamed, {Counting()});
    Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(overlay->StayingOn());
    EXPECT_TRUE(Showing()) << "the last step stays on screen";
    // The task stays pending although its one step has run, because staying on leaves the sequence
    // open.
    EXPECT_FALSE(first.IsCompleted());

    engine::testing::LogCapture logs;
    int others = 0;
    TutorialStep other;
    other.Callback = [&] { ++others; };
    auto refused = overlay->PlaySteps(TutorialTopic::CareerPass, {other});
    Step(5);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "TutorialOverlay is already playing steps"));
    EXPECT_EQ(others, 0) << "no second sequence beside the one that stays on";
    EXPECT_FALSE(Done(TutorialTopic::ProfileRenamed));

    // The same topic goes on, and with PlaySteps the sequence ends after its steps.
    auto more = overlay->PlaySteps(TutorialTopic::ProfileRenamed, {Counting()});
    Step(3);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(more.IsCompletedSuccessfully());
    // The earlier task ends together with the later one, since both belong to the one sequence.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(Done(TutorialTopic::ProfileRenamed));
    EXPECT_FALSE(Showing());
}

TEST_F(TutorialOverlayTest, AFocusStepPutsTheHoleOverItsTargetAndOnlyTheHoleCompletesIt) {
    engine::RectTransform* avatar = Screens::CurrencyBar::Instance()->AvatarRect.get();
    ASSERT_TRUE(avatar);
    TutorialStep step = Counting("You can rename here");
    step.FocusTarget = avatar;
    // Set before playing, because it is consulted when the sequence ends. The overlay clears it
    // again, as the last check shows, so it holds for one sequence.
    overlay->SetSkipMarkDoneTopic(true);
    auto sequence = overlay->PlaySteps(TutorialTopic::ProfileRenamed, {step});
    Step();
    const engine::Json hole = Node("TutorialOverlay/Content/FocusArea");
    const engine::Vector3 target = avatar->transform()->position();
    EXPECT_NEAR(hole["position"][0].get<float>(), target.x, 0.01f);
    EXPECT_NEAR(hole["position"][1].get<float>(), target.y, 0.01f);
    EXPECT_EQ(Node(std::string(kBubble) + "/TapToContinue")["state"], "Off");
    auto* holeRect = overlay->_focusArea.get();
    // The hole starts at three times its final size and shrinks onto the target. For an avatar 100
    // wide it goes from (100 + 50) * 3 = 450 down to 150.
    EXPECT_FLOAT_EQ(holeRect->rect().width, (avatar->rect().width + 50) * 3);
    Step(31);
    EXPECT_FLOAT_EQ(holeRect->rect().width, avatar->rect().width + 50);
    EXPECT_TRUE(ActiveAt("TutorialOverlay/Content/ActivateEffect"));

    // After 32 steps the half second is over, so it is the kind of step, not the wait, that makes
    // the bubble ignore this tap.
    ASSERT_TRUE(UiDriver::Tap(kBubble));
    EXPECT_EQ(completions, 0) << "a focus step without tap-anywhere takes only the hole";
    ASSERT_TRUE(UiDriver::Tap(kHoleButton));
    EXPECT_EQ(completions, 1);
    Step(40);
    EXPECT_TRUE(sequence.IsCompletedSuccessfully());
    EXPECT_FALSE(Done(TutorialTopic::ProfileRenamed)) << "marking was skipped";
    EXPECT_FALSE(overlay->SkipMarkDoneTopic());
}

}  // namespace
}  // namespace screens_testing
