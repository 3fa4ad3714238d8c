/*
 * Checks that a sequence plays its tweens, waits and callbacks on one timeline and ends them
 * together. The tests build a sequence, advance it by whole frames and compare a log that the
 * callbacks fill, so a wrong order, a repeated call or a missing one fails as surely as a wrong
 * value. Many lengths end in half a frame, which keeps updates away from the joins between steps,
 * where float rounding could tip them either way. Kills are tried from outside, from inside
 * callbacks, through linked objects and through exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/Tweens.h"
#include "platform/tests/support/EngineTest.h"

using engine::Ease;
using engine::Tweens;

namespace {

constexpr float kSequenceFrame = 1.0f / 60;

class TweenSequenceTest : public engine::testing::EngineTest {
protected:
    // A linear tween that logs "name:value" on every update and "name done" on completion.
    std::shared_ptr<engine::Tween> Logged(const std::string& name, float from, float to, float frames) {
        // Values are logged as whole hundredths. The cast cuts off decimals, so 0.5 is added first
        // to round to the nearest: 0.2857 becomes 28.57, then 29.07, and logs 29. This holds for
        // the values from 0 to 1 used here, not for negative ones.
        auto tween = Tweens::To(from, to, frames * kSequenceFrame, [this, name](float value) {
            log.push_back(name + ":" + std::to_string(static_cast<int>(value * 100 + 0.5f)));
        });
        tween->SetEase(Ease::Linear).OnComplete([this, name] { log.push_back(name + " done"); });
        return tween;
    }

    std::function<void()> Mark(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TweenSequenceTest, RunsItsStepsOneAfterAnotherAndOnlyThroughTheSequence) {
    // The shape of a flash: wait, fade in, hold, fade out, then a callback and the completion.
    auto sequence = Tweens::Sequence();
    // In frames, "in" covers 1.5 to 3.5, the hold lasts to 4.5 and "out" covers 4.5 to 6.5. The
    // callback takes no time, so it shares the end at 6.5 with the completion.
    sequence->AppendInterval(1.5f * kSequenceFrame)
        .Append(Logged("in", 0, 1, 2))
        .AppendInterval(1 * kSequenceFrame)
        .Append(Logged("out", 1, 0, 2))
        .AppendCallback(Mark("callback"))
        .OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(sequence->fullDuration(), 6.5f * kSequenceFrame);
    // Only the sequence counts as running. Tweens it has taken in must leave the running list, or
    // they would be advanced twice a frame.
    EXPECT_EQ(Tweens::activeCount(), 1);

    Step(1);
    EXPECT_TRUE(log.empty());
    // Frames 2, 3 and 4 fall 0.5, 1.5 and 2.5 frames into "in", so it logs 25, 75 and 100. Frame 4
    // is already inside the hold, and "out" stays silent until frame 5.
    Step(3);
    EXPECT_EQ(log, (Log{"in:25", "in:75", "in:100", "in done"}));
    log.clear();
    Step(2);
    EXPECT_EQ(log, (Log{"out:75", "out:25"}));
    log.clear();
    Step(1);
    EXPECT_EQ(log, (Log{"out:0", "out done", "callback", "complete"}));
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_TRUE(sequence->IsComplete());
    Step(2);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenSequenceTest, InsertedAndJoinedStepsRunInParallel) {
    auto* arrow = engine::GameObject::Create("arrow");
    arrow->transform()->setLocalPosition({1, 0, 0});
    float colour = -1;
    auto sequence = Tweens::Sequence();
    // Insert places a step at a given time, and Join gives a step the start of the one placed
    // before it. "joined" therefore starts at 3.5 frames, not at 0. The longest steps end at 30
    // (3.5 + 26.5 for the colour), which sets the full duration.
    sequence
        ->Insert(
            0, Tweens::LocalMove(arrow->transform(), {1, -2, 0}, 30 * kSequenceFrame)->SetEase(Ease::Linear))
        .Insert(3.5f * kSequenceFrame,
                Tweens::To(0, 1, 26.5f * kSequenceFrame, [&](float v) { colour = v; })->SetEase(Ease::Linear))
        .Join(Logged("joined", 0, 1, 5))
        .Insert(0, Logged("fade", 1, 0, 30))
        .OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(sequence->fullDuration(), 30 * kSequenceFrame);

    Step(3);
    EXPECT_NEAR(arrow->transform()->localPosition().y, -0.2f, 1e-4);
    EXPECT_EQ(colour, -1.0f);
    EXPECT_EQ(log, (Log{"fade:97", "fade:93", "fade:90"}));
    log.clear();
    // Frame 4 is half a frame past 3.5, so the colour reads 0.5 / 26.5 and "joined" 0.5 / 5,
    // logged as 10.
    Step(1);
    EXPECT_NEAR(colour, 0.5f / 26.5f, 1e-4);
    EXPECT_EQ(log, (Log{"fade:87", "joined:10"}));  // timeline order: placed at 0 before placed at 3.5
    Step(25);
    EXPECT_TRUE(sequence->IsActive());
    EXPECT_NEAR(arrow->transform()->localPosition().y, -2 * 29.0f / 30, 1e-3);
    // This reaches frame 31, one past the end, so rounding in the summed frame times cannot leave
    // the timeline just short. The end values can then be compared exactly.
    Step(2);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(arrow->transform()->localPosition(), engine::Vector3(1, -2, 0));
    EXPECT_EQ(colour, 1.0f);
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(TweenSequenceTest, KillStopsWhatItHoldsOrRunsItToTheEnd) {
    // A plain kill leaves things where they are. A completing kill runs the rest in timeline
    // order, each remaining tween going straight to its end value: b logs only b:0, with no values
    // in between.
    const struct {
        bool complete;
        Log expected;
    } cases[] = {
        {false, {"a:50"}},
        {true, {"a:50", "a:100", "a done", "callback", "b:0", "b done", "complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete);
        log.clear();
        auto a = Logged("a", 0, 1, 2);
        auto b = Logged("b", 1, 0, 2);
        auto sequence = Tweens::Sequence();
        sequence->Append(a).AppendCallback(Mark("callback")).Append(b).OnComplete(Mark("complete"));
        Step(1);
        sequence->Kill(c.complete);
        Step(5);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(sequence->IsActive());
        EXPECT_FALSE(a->IsActive());
        EXPECT_FALSE(b->IsActive());
        EXPECT_EQ(sequence->IsComplete(), c.complete);
        EXPECT_EQ(b->IsComplete(), c.complete);
    }
}

TEST_F(TweenSequenceTest, KillingAHeldTweenOnlyTakesItOutOfTheTimeline) {
    auto a = Logged("a", 0, 1, 2);
    auto sequence = Tweens::Sequence();
    // The timeline keeps its length of 3.5 frames after a is killed, and b goes on through 1 / 3.5
    // = 29, 57 and 86 to 100. The sequence still completes, though a never did.
    sequence->Append(a).Join(Logged("b", 0, 1, 3.5f)).OnComplete(Mark("complete"));
    Step(1);
    a->Kill();
    Step(3);
    EXPECT_EQ(log, (Log{"a:50", "b:29", "b:57", "b:86", "b:100", "b done", "complete"}));
}

TEST_F(TweenSequenceTest, KillsFromInsideCallbacksEndItOnce) {
    const struct {
        const char* name;
        bool complete;
        Log expected;
    } cases[] = {
        {"stop", false, {"a:50", "a:100", "a done"}},
        {"complete", true, {"a:50", "a:100", "a done", "b:0", "b done", "complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto a = Logged("a", 0, 1, 2);
        auto b = Logged("b", 1, 0, 2);
        auto sequence = Tweens::Sequence();
        // The lambdas hold the sequence by reference. A shared_ptr copy stored in its own callback
        // would form a cycle and keep it alive.
        sequence->Append(a).Append(b).OnComplete([this, &sequence, complete = c.complete] {
            log.push_back("complete");
            sequence->Kill(complete);  // already ended: nothing more
        });
        // This replaces the completion set by Logged, so "a done" appears once and not twice. The
        // kill arrives while the sequence is still stepping through a, and must not let b run or
        // complete a second time.
        a->OnComplete([this, &sequence, complete = c.complete] {
            log.push_back("a done");
            sequence->Kill(complete);
        });
        Step(6);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(sequence->IsComplete(), c.complete);
        EXPECT_FALSE(b->IsActive());
        EXPECT_EQ(Tweens::activeCount(), 0);
    }
}

TEST_F(TweenSequenceTest, CompletingAHeldTweenLeavesTheTimelineAsItWas) {
    auto a = Logged("a", 0, 1, 3.5f);
    auto sequence = Tweens::Sequence();
    // b has its place at 3.5 frames, and ending a early must not pull it forward. Frames 2 and 3
    // stay silent; frames 4, 5 and 6 give b 0.5, 1.5 and 2.5 of its 2 frames.
    sequence->Append(a).Append(Logged("b", 0, 1, 2)).OnComplete(Mark("complete"));
    Step(1);
    a->Kill(true);
    EXPECT_EQ(log, (Log{"a:29", "a:100", "a done"}));
    log.clear();
    Step(2);  // b still waits for its place on the timeline
    EXPECT_TRUE(log.empty());
    Step(3);
    EXPECT_EQ(log, (Log{"b:25", "b:75", "b:100", "b done", "complete"}));
}

TEST_F(TweenSequenceTest, KilledWithItsLinkedObject) {
    auto* owner = engine::GameObject::Create("owner");
    auto* target = engine::GameObject::Create("target");
    auto held = Logged("held", 0, 1, 4);
    held->SetLink(target);
    // Held tween and sequence have different links, so each can lose its object alone. Losing
    // target stops only "held", while losing owner stops all.
    auto sequence = Tweens::Sequence();
    sequence->Append(held).Join(Logged("other", 0, 1, 4)).SetLink(owner).OnComplete(Mark("complete"));
    Step(1);
    engine::Object::Destroy(target);  // gone at the end of the next frame
    Step(1);
    engine::Object::Destroy(owner);
    Step(1);
    EXPECT_FALSE(held->IsActive());  // the held tween stopped; the sequence went on
    EXPECT_TRUE(sequence->IsActive());
    // The owner went at the end of frame 3, after that frame's update, so the sequence was still
    // active above. The dead link is noticed on the next step, before other:100 or the completion
    // can be logged.
    Step(3);
    EXPECT_EQ(log, (Log{"held:25", "other:25", "held:50", "other:50", "other:75"}));
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(sequence->IsComplete());

    // Once the object is gone, completing would write to it: the kill only stops.
    auto* gone = engine::GameObject::Create("gone");
    auto late = Tweens::Sequence();
    late->Append(Logged("late", 0, 1, 2)).SetLink(gone).OnComplete(Mark("late complete"));
    engine::Object::Destroy(gone);
    Step(1);
    late->Kill(true);
    EXPECT_EQ(log.back(), "late:50");
    EXPECT_FALSE(late->IsComplete());
}

TEST_F(TweenSequenceTest, TweensKillByTargetReachesSequences) {
    auto* target = engine::GameObject::Create("target");
    auto sequence = Tweens::Sequence();
    sequence->Append(Logged("a", 0, 1, 2)).SetLink(target).OnComplete(Mark("complete"));
    // The count is 1 because the link belongs to the sequence; the tween inside is not counted. No
    // frame has run, so a goes straight to 100 within the call.
    EXPECT_EQ(Tweens::Kill(target, true), 1);
    EXPECT_EQ(log, (Log{"a:100", "a done", "complete"}));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenSequenceTest, NestedSequencesRunOnTheirParentsTimeline) {
    auto inner = Tweens::Sequence();
    inner->AppendCallback(Mark("inner start"))
        .Append(Logged("x", 0, 1, 2))
        .OnComplete(Mark("inner complete"));
    auto outer = Tweens::Sequence();
    // The inner sequence adds its own length of 2 frames to the wait of 1.5. Its completion comes
    // before "outer end", although both fall at 3.5.
    outer->AppendInterval(1.5f * kSequenceFrame).Append(inner).AppendCallback(Mark("outer end"));
    EXPECT_FLOAT_EQ(outer->fullDuration(), 3.5f * kSequenceFrame);
    EXPECT_EQ(Tweens::activeCount(), 1);
    Step(1);
    EXPECT_TRUE(log.empty());
    Step(3);
    EXPECT_EQ(log, (Log{"inner start", "x:25", "x:75", "x:100", "x done", "inner complete", "outer end"}));
}

TEST_F(TweenSequenceTest, IndependentUpdateIgnoresTheTimeScale) {
    engine::Time::setTimeScale(0);
    auto scaled = Tweens::Sequence();
    scaled->Append(Logged("scaled", 0, 1, 2));
    auto independent = Tweens::Sequence();
    // The held tween asks for scaled time, but the sequence's setting decides: after one frame at
    // scale 0 it is at 50, half of its 2 frames.
    independent->Append(Logged("free", 0, 1, 2)->SetUpdate(false)).SetUpdate(true);
    Step(1);
    // A step of no time shows the start value.
    EXPECT_EQ(log, (Log{"scaled:0", "free:50"}));
}

TEST_F(TweenSequenceTest, CallbacksOnlyAndEmptySequencesEndOnTheirFirstStep) {
    auto empty = Tweens::Sequence();
    empty->OnComplete(Mark("empty"));
    auto calls = Tweens::Sequence();
    // The kill comes from the second of three callbacks due in the same step. The third and the
    // completion must be dropped, even though no time lies between them.
    calls->AppendCallback(Mark("first")).AppendCallback([&] {
        log.push_back("second");
        calls->Kill();
    });
    calls->AppendCallback(Mark("never")).OnComplete(Mark("never complete"));
    Step(1);
    EXPECT_EQ(log, (Log{"empty", "first", "second"}));
    EXPECT_TRUE(empty->IsComplete());
    EXPECT_FALSE(calls->IsComplete());
}

TEST_F(TweenSequenceTest, AThrowingStepKillsTheWholeSequence) {
    auto held = Logged("held", 0, 1, 4);
    auto sequence = Tweens::Sequence();
    // The throwing tween is placed first, so "held" must not get even its first update. A second
    // frame shows that the exception is logged once and not again.
    sequence->Append(Tweens::To(0, 1, 1, [](float) { throw std::runtime_error("boom"); })).Join(held);
    engine::testing::LogCapture capture;
    Step(2);
    EXPECT_EQ(capture.Count(engine::LogType::Exception), 1);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(held->IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, RefusesWhatItCannotHold) {
    auto nestedElsewhere = Tweens::To(0, 1, 1, nullptr);
    Tweens::Sequence()->Append(nestedElsewhere);
    auto started = Tweens::To(0, 1, 1, nullptr);
    auto ended = Tweens::To(0, 1, 1, nullptr);
    ended->Kill();
    auto running = Tweens::Sequence();
    running->Append(Tweens::To(0, 1, 1, nullptr));
    // This frame starts "started" and "running". Before it both could still be arranged;
    // afterwards a started tween cannot be nested and a started sequence takes no more steps.
    Step(1);

    auto sequence = Tweens::Sequence();
    // Capturing begins after the setup, so the count covers just the eight refused calls below.
    // Each logs an error, without throwing, and leaves the durations as they were.
    engine::testing::LogCapture capture;
    sequence->Append(nestedElsewhere);
    sequence->Append(started);
    sequence->Append(ended);
    sequence->Append(nullptr);
    sequence->Append(sequence);
    sequence->AppendCallback(nullptr);
    running->Append(Tweens::To(0, 1, 5, nullptr));
    running->AppendInterval(5);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 8);
    EXPECT_EQ(sequence->fullDuration(), 0.0f);
    EXPECT_FLOAT_EQ(running->fullDuration(), 1.0f);
    EXPECT_TRUE(started->IsActive());
    EXPECT_FALSE(started->isNested());
}

}  // namespace
