/*
 * Steps tweens and sequences frame by frame and compares the values they produce with ones worked
 * out by hand. Durations are whole multiples of one frame, so each step lands on a known fraction
 * of a pass. The fixture's helper builds a linear tween that records its values and completions in
 * the fixture, and most loop tests read those records. Later tests cover tweens on real objects,
 * which end when their object goes, and coroutines that wait for a tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Task.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

namespace {

constexpr float kLoopFrame = 1.0f / 60;

class TweenLoopTest : public engine::testing::EngineTest {
protected:
    // A linear tween over `frames` frames that logs its value in hundredths.
    std::shared_ptr<engine::Tween> Logged(float from, float to, float frames) {
        // The callbacks write into the fixture, so values from several tweens in one test end up
        // in a single list in the order they were produced. Rounding to whole hundredths allows
        // exact comparison.
        auto tween = Tweens::To(from, to, frames * kLoopFrame, [this](float value) {
            values.push_back(static_cast<int>(std::lround(value * 100)));
        });
        tween->SetEase(Ease::Linear).OnComplete([this] { ++completions; });
        return tween;
    }

    std::vector<int> values;
    int completions = 0;
};

using Values = std::vector<int>;

TEST_F(TweenLoopTest, RestartLoopsReplayThePassAndCompleteOnceAfterTheLast) {
    auto tween = Logged(0, 1, 2);
    tween->SetLoops(3);
    EXPECT_FLOAT_EQ(tween->fullDuration(), 6 * kLoopFrame);
    Step(6);
    // Each pass ends on its end value; the next starts over with the next frame's time.
    EXPECT_EQ(values, (Values{50, 100, 50, 100, 50, 100}));
    EXPECT_EQ(completions, 1);
    // Counts the passes that were followed by another. The third pass ends the tween instead of
    // looping, so the count stays at 2.
    EXPECT_EQ(tween->completedLoops(), 2);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenLoopTest, AYoyoRunsEveryOtherPassBackWithTheEaseMirrored) {
    // Logs in thousandths, as hundredths would be too coarse for this curve: the first frame gives
    // 0.25 squared, 0.0625, which rounds to 63.
    auto tween =
        Tweens::To(0, 1, 4 * kLoopFrame, [this](float v) { values.push_back(std::lround(v * 1000)); });
    tween->SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).OnComplete([this] { ++completions; });
    Step(8);
    // Out: 1/16, 4/16, 9/16, 1; back: the same curve walked backwards, ending on the start value.
    EXPECT_EQ(values, (Values{63, 250, 563, 1000, 563, 250, 63, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoopTest, OnlyTheFirstPassWaitsTheDelay) {
    auto tween = Logged(0, 1, 2);
    tween->SetDelay(2 * kLoopFrame).SetLoops(2);
    // Two frames of delay and two passes of two frames make 6. A delay repeated for each pass
    // would make 8.
    EXPECT_FLOAT_EQ(tween->fullDuration(), 6 * kLoopFrame);
    Step(1);
    EXPECT_TRUE(values.empty());
    // The delay runs out exactly on the second frame, which shows the start value 0. The other
    // four frames play the two passes.
    Step(5);
    EXPECT_EQ(values, (Values{0, 50, 100, 50, 100}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoopTest, AnEndlessYoyoNeverEndsUntilKilledAndACompletingKillEndsItsCurrentPass) {
    auto tween = Logged(1, 2, 4);
    tween->SetLoops(-1, LoopType::Yoyo);
    EXPECT_EQ(tween->loops(), engine::Tweener::EndlessLoops);
    EXPECT_EQ(tween->fullDuration(), std::numeric_limits<float>::infinity());
    // 404 frames are 101 whole passes of four frames. Passes count from 0 and the odd ones run
    // backwards, so pass 101, entered next, is on its way down.
    Step(4 * 101);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    Step(2);  // halfway back down in an odd pass
    ASSERT_EQ(tween->completedLoops(), 101);
    values.clear();
    // The argument asks for completion, so the tween jumps to where its current pass would end,
    // reports that value and completes once before it stops.
    tween->Kill(true);
    EXPECT_EQ(values, Values{100}) << "a backward pass ends on the start value";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenLoopTest, LoopsAreSetBeforeTheStartOnly) {
    auto tween = Logged(0, 1, 4);
    // One frame is enough to start the tween. From then on a change of loops is refused with a log
    // message and the count stays 1.
    Step(1);
    engine::testing::LogCapture logs;
    tween->SetLoops(3);
    EXPECT_EQ(tween->loops(), 1);
    EXPECT_TRUE(logs.Contains("loops can't change"));
    // Together with the first step this makes four frames, exactly one pass, so the refused call
    // added nothing.
    Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoopTest, AnEndlessSequenceReplaysItsStepsAndCallbacks) {
    // The shape of a hand's swipe loop: wait, move out, jump back, over and over.
    auto* hand = engine::GameObject::Create("Hand");
    int jumps = 0;
    auto sequence = Tweens::Sequence();
    // One pass takes 6 frames: two of waiting and four of moving. The callback takes no time and
    // runs in the frame in which the move ends.
    sequence->AppendInterval(2 * kLoopFrame)
        .Append(Tweens::LocalMove(hand->transform(), Vector3(4, 0, 0), 4 * kLoopFrame)->SetEase(Ease::Linear))
        .AppendCallback([&] {
            hand->transform()->setLocalPosition(Vector3(0, 0, 0));
            ++jumps;
        })
        .SetLoops(-1)
        .SetLink(hand);
    // Two frames of waiting and two of moving leave the hand halfway to 4.
    Step(4);
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().x, 2.0f);
    Step(2);
    EXPECT_EQ(jumps, 1);
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().x, 0.0f);
    // The move starts again from its first start, not from where the callback left the hand.
    Step(4);
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().x, 2.0f);
    // This goes from frame 10 to frame 70. Passes end at frames 12, 18 and so on up to 66, ten
    // more jumps on top of the first.
    Step(6 * 10);
    EXPECT_EQ(jumps, 11);
    EXPECT_TRUE(sequence->IsActive());
    engine::Object::Destroy(hand);
    Step(2);  // destroyed at the end of the first, noticed by the second
    EXPECT_EQ(Tweens::activeCount(), 0) << "the hand is gone, and with it the loop";
}

TEST_F(TweenLoopTest, AYoyoSequencePlaysItsTimelineBackwardsCallbacksIncluded) {
    std::vector<std::string> log;
    auto sequence = Tweens::Sequence();
    sequence->AppendCallback([&] { log.push_back("start"); })
        .Append(Logged(0, 1, 2))
        .AppendCallback([&] { log.push_back("middle"); })
        .Append(Logged(1, 3, 2))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { log.push_back("done"); });
    // Each pass is two tweens of two frames, and the yoyo doubles those 4 frames to 8.
    EXPECT_FLOAT_EQ(sequence->fullDuration(), 8 * kLoopFrame);
    Step(8);
    // A tween placed where another ends shows its start in that same frame, both ways.
    EXPECT_EQ(values, (Values{50, 100, 100, 200, 300, 200, 100, 100, 50, 0}));
    // The backward pass meets the callbacks in reverse order, while completion is reported once,
    // after both passes.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "middle", "start", "done"}));
}

TEST_F(TweenLoopTest, ALoopingTweenJoinedToASequenceCountsAllItsPasses) {
    // A streak flash: a punch joined by a colour blink of two yoyo passes.
    auto* label = engine::GameObject::Create("Label");
    auto* image = label->AddComponent<engine::ui::Image>();
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::PunchScale(label->transform(), Vector3(0.5f), 18 * kLoopFrame, 10, 1.0f))
        .Join(Tweens::Fade(image, 0.0f, 6 * kLoopFrame)->SetLoops(2, LoopType::Yoyo));
    // The joined blink starts together with the punch and takes 2 x 6 = 12 frames, less than the
    // punch's 18, so the punch alone sets the length.
    EXPECT_FLOAT_EQ(sequence->fullDuration(), 18 * kLoopFrame);
    Step(6);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-5f);
    Step(6);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-5f);
    Step(6);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(label->transform()->localScale(), Vector3(1.0f));
}

TEST_F(TweenLoopTest, ASequenceRefusesAnEndlessTweener) {
    engine::testing::LogCapture logs;
    auto endless = Logged(0, 1, 2);
    endless->SetLoops(-1);
    auto sequence = Tweens::Sequence();
    sequence->Append(endless);
    EXPECT_TRUE(logs.Contains("can't hold an endless tweener"));
    // The refused tween adds no time and is not marked as nested, so the sequence has no hold on
    // it.
    EXPECT_EQ(sequence->fullDuration(), 0.0f);
    EXPECT_FALSE(endless->isNested());
}

TEST_F(TweenLoopTest, APunchSwingsOutFirstBackByItsElasticityAndEndsWhereItStarted) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->setLocalScale(Vector3(2.0f));
    Tweens::PunchScale(target->transform(), Vector3(1, 0, 0), 100 * kLoopFrame, 5, 0.5f);
    std::vector<float> xs;
    for (int frame = 0; frame < 100; ++frame) {
        Step(1);
        // Subtracting the resting scale of 2 leaves the swing alone, positive outwards and
        // negative inwards.
        xs.push_back(target->transform()->localScale().x - 2.0f);
    }
    float highest = 0, lowest = 0;
    int crossings = 0;
    // The last sample is the end, back on the start.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        highest = std::max(highest, xs[i]);
        lowest = std::min(lowest, xs[i]);
        // Compares signs of neighbouring samples. Five swings that alternate in direction have
        // four changes of sign between them.
        if (i > 0 && (xs[i - 1] > 0) != (xs[i] > 0)) ++crossings;
    }
    EXPECT_GT(xs.front(), 0.0f) << "out first";
    EXPECT_GT(highest, 0.7f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_LT(lowest, -0.25f);
    EXPECT_GT(lowest, -0.5f) << "the swing back is half as wide";
    EXPECT_EQ(crossings, 4) << "five swings";
    EXPECT_EQ(target->transform()->localScale(), Vector3(2.0f));
    EXPECT_FLOAT_EQ(target->transform()->localScale().y, 2.0f) << "only the punched axis moves";
}

TEST_F(TweenLoopTest, ScaleAndFadeStartFromWhereTheTargetIsAndDieWithIt) {
    auto* panel = engine::GameObject::Create("Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* image = panel->AddComponent<engine::ui::Image>();
    // Four values that aren't all alike, with alpha at a half: a fade that reset the colour or
    // began from full opacity would be noticed.
    image->setColor({1.0f, 0.5f, 0.25f, 0.5f});
    panel->transform()->setLocalScale(Vector3(2.0f));
    // No start value is given, so each tween begins at the target's current one. After one frame
    // the scale is halfway from 2 to 1, the image's alpha halfway from 0.5 to 1, and the group's a
    // quarter of the way from 1 to 0.
    auto scale = Tweens::Scale(panel->transform(), Vector3(1.0f), 2 * kLoopFrame);
    scale->SetEase(Ease::Linear);
    Tweens::Fade(image, 1.0f, 2 * kLoopFrame)->SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 4 * kLoopFrame)->SetEase(Ease::Linear);
    Step(1);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f) << "the colour stays";
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    // Every tween on the object goes with one kill.
    EXPECT_EQ(Tweens::Kill(panel), 3);
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
}

// Turns the way a wait ended into a log entry. The tweener and token are taken by value, so the
// coroutine owns its copies while suspended, but the log is a reference and must outlive the wait.
engine::Task<void> Await(std::shared_ptr<engine::Tweener> tweener, engine::CancellationToken token,
                         std::vector<std::string>& log) {
    try {
        co_await Tweens::AwaitCompletion(std::move(tweener), token);
        log.push_back("resumed");
    } catch (const engine::OperationCanceledException&) {
        log.push_back("cancelled");
    }
}

TEST_F(TweenLoopTest, AwaitingATweenerEndsWhenItCompletesOrIsKilledAndMayBeCancelled) {
    std::vector<std::string> log;
    auto tween = Logged(0, 1, 3);
    tween->SetLoops(2);
    Await(tween, {}, log).Forget();
    // The tween needs 2 x 3 = 6 frames, so after five the waiter is still suspended. The end of
    // the first pass doesn't wake it.
    Step(5);
    EXPECT_TRUE(log.empty());
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"resumed"});

    log.clear();
    auto sequence = Tweens::Sequence();
    sequence->AppendInterval(1.0f);
    Await(sequence, {}, log).Forget();
    // A plain kill, without completion, also lets the waiter go on normally. Only the token leads
    // to the cancelled branch.
    sequence->Kill();
    Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"resumed"});

    log.clear();
    Await(nullptr, {}, log).Forget();
    // No frame has been stepped since the call, so waiting for a null tweener finishes at once.
    EXPECT_EQ(log, std::vector<std::string>{"resumed"}) << "nothing to wait for";

    log.clear();
    engine::CancellationTokenSource source;
    // Sixty frames are far more than the single step below, so the wait can't end by the tween
    // completing.
    Await(Logged(0, 1, 60), source.token(), log).Forget();
    source.Cancel();
    Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"cancelled"});
}

}  // namespace
