/*
 * Checks the easing curves, then single tweens from creation to their release by the running list.
 * Tweens made through Tweens are advanced by Step, while one test advances its own by hand to
 * control who owns them. Much of the care goes to callbacks that start, kill, reset or release
 * tweens during a step: a tween killed before its turn must not run, and one started in a callback
 * waits for the next frame. End values are compared exactly and values on the way within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Tween/Easing.h"
#include "platform/Tween/Tweens.h"
#include "platform/tests/support/EngineTest.h"

using engine::Ease;
using engine::Easing;
using engine::Tweens;

namespace {

class TweenTest : public engine::testing::EngineTest {};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(EasingTest, StandardCurvesAtKnownPoints) {
    // Most in-out values at 0.25 are half the matching in value at 0.5: InQuad gives 0.25 and
    // InOutQuad 0.125. Out curves mirror in curves, so OutQuad at 0.5 is 1 - 0.25. Back and
    // elastic have in-out shapes of their own, so their rows cannot be derived by halving.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.066987298f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-6) << static_cast<int>(c.ease);
    // The loop counts on the enumerators running from Linear at 0 to InOutBounce without gaps; an
    // ease added after the last is not covered until the bound moves. The ends must be exact,
    // which the plain exponential formula is not: 2^(10(t - 1)) gives about 0.001 at 0.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(ease), 0.0f), 0.0f) << ease;
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(ease), 1.0f), 1.0f) << ease;
    }
}

TEST(EasingTest, BackCurvesOvershootByTheirSetting) {
    // No overshoot leaves the cubic; a smaller one peaks lower and earlier than the default.
    for (const float t : {0.2f, 0.5f, 0.8f})
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, t, 0), Easing::Evaluate(Ease::OutCubic, t), 1e-6);
    // The peaks are sampled at 0.01 to 0.99. An overshoot of 0.5 rises to only about 1.008, hence
    // the check that it passes 1 at all, while the default reaches about 1.1.
    float peakHalf = 0, peakDefault = 0;
    for (int i = 1; i < 100; ++i) {
        peakHalf = std::max(peakHalf, Easing::Evaluate(Ease::OutBack, i / 100.0f, 0.5f));
        peakDefault = std::max(peakDefault, Easing::Evaluate(Ease::OutBack, i / 100.0f));
    }
    EXPECT_GT(peakHalf, 1.0f);
    EXPECT_LT(peakHalf, peakDefault);
    EXPECT_NEAR(peakDefault, 1.1f, 0.005f);
}

TEST_F(TweenTest, OvershootSettingShapesTheBackEase) {
    float value = 0;
    auto tween = Tweens::To(0, 1, 1, [&value](float v) { value = v; });
    tween->SetEase(Ease::OutBack, 0.5f);
    EXPECT_EQ(tween->overshoot(), 0.5f);
    // Half of the one second is 30 frames. With overshoot 0.5 the curve gives 1 - 1.5 * 0.125 +
    // 0.5 * 0.25 = 0.9375 there, against 1.0877 by default, so a setting that got lost would show.
    Step(30);
    EXPECT_NEAR(value, Easing::Evaluate(Ease::OutBack, 0.5f, 0.5f), 1e-3);
    Step(31);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, StepsEachFrameAfterItsDelayAndCompletesOnTheEndValue) {
    std::vector<float> values;
    int completed = 0;
    auto tween = Tweens::To(10, 20, 4.0f / 60, [&](float value) { values.push_back(value); });
    // The delay ends between frames 1 and 2, and the time left over counts: frame 2 is 0.5 of 4
    // frames in, so the value is 10 + 10 * 0.125 = 11.25. Frame 5 is at 3.5 frames, 18.75, and
    // frame 6 is clamped to 20.
    tween->SetEase(Ease::Linear).SetDelay(1.5f / 60).OnComplete([&] { ++completed; });
    Step(1);
    EXPECT_TRUE(values.empty());
    Step(4);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 11.25f, 1e-4);
    EXPECT_NEAR(values[3], 18.75f, 1e-4);
    EXPECT_EQ(completed, 0);
    Step(1);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values.back(), 20.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    Step(2);
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, TimeScaleAppliesUnlessIndependent) {
    engine::Time::setTimeScale(0.5f);
    float scaled = 0, independent = 0;
    Tweens::To(0, 1, 1, [&](float value) { scaled = value; })->SetEase(Ease::Linear);
    Tweens::To(0, 1, 1, [&](float value) { independent = value; })->SetEase(Ease::Linear).SetUpdate(true);
    // Thirty frames are half a second of real time and a quarter of a second at scale 0.5.
    Step(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_NEAR(independent, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillAndLinkedTargets) {
    int updates = 0, completed = 0;
    auto killed = Tweens::To(0, 1, 1, [&](float) { ++updates; });
    killed->OnComplete([&] { ++completed; });
    Step(1);
    killed->Kill();
    Step(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, 0);

    float last = 0;
    auto finished = Tweens::To(0, 5, 1, [&](float value) { last = value; });
    finished->OnComplete([&] { ++completed; });
    // This tween has never been stepped, yet a completing kill still delivers the end value before
    // its completion.
    finished->Kill(true);
    EXPECT_EQ(last, 5.0f);
    EXPECT_EQ(completed, 1);

    auto* target = engine::GameObject::Create("target");
    int linkedUpdates = 0;
    Tweens::To(0, 1, 1, [&](float) { ++linkedUpdates; })->SetLink(target);
    Step(2);
    engine::Object::Destroy(target);
    Step(3);
    EXPECT_EQ(linkedUpdates, 3);  // two frames, plus the frame whose end destroyed the target
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheyAdvance) {
    std::vector<std::string> calls;
    auto* target = engine::GameObject::Create("target");
    std::shared_ptr<engine::Tween> started;
    Tweens::To(0, 1, 1, [&](float) {
        calls.push_back("first");
        // The first update creates "started", so later ones stop here and the kill and the start
        // happen once.
        if (started) return;
        // The victim stands later in the same step, so it must be skipped although the step has
        // already begun. The tween started on the next line has to wait a frame, or "started"
        // would appear in the first list.
        EXPECT_EQ(Tweens::Kill(target), 1);
        started = Tweens::To(0, 1, 1, [&](float) { calls.push_back("started"); });
    });
    Tweens::To(0, 1, 1, [&](float) { calls.push_back("victim"); })->SetLink(target);
    Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "started"}));
    EXPECT_EQ(Tweens::activeCount(), 2);
}

TEST_F(TweenTest, KillAllInACallbackLeavesTweensStartedAfterItForTheNextFrame) {
    std::vector<std::string> calls;
    bool killed = false;
    Tweens::To(0, 1, 1, [&](float) {
        if (killed) return;
        killed = true;
        // The tween running this callback is killed as well, which is why only x and y are counted
        // afterwards. They are made while the step is still walking the list and must not get the
        // turns of the two old ones.
        Tweens::KillAll();
        for (const char* name : {"x", "y"})
            Tweens::To(0, 1, 1, [&calls, name](float) { calls.push_back(name); });
    });
    for (const char* name : {"old 1", "old 2"})
        Tweens::To(0, 1, 1, [&calls, name](float) { calls.push_back(name); });
    Step(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::activeCount(), 2);
    Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "y"}));
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsTween) {
    int other = 0;
    Tweens::To(0, 1, 1, [](float) { throw std::runtime_error("boom"); });
    // Made after the throwing tween, it still gets its update in the frame of the exception, so it
    // counts 3 and not 2.
    Tweens::To(0, 1, 1, [&](float) { ++other; });
    engine::testing::LogCapture log;
    Step(3);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_EQ(other, 3);
}

TEST_F(TweenTest, TheRunningListLetsGoOfEndedTweensAtTheEndOfTheStep) {
    // Only weak handles are kept, so the running list is the sole owner and expiry shows when it
    // lets go. The zero duration ends this tween in the first step, before the callback of
    // "running" looks at it.
    std::weak_ptr<engine::Tween> done = Tweens::To(0, 1, 0, [](float) {});
    std::weak_ptr<engine::Tween> killed = Tweens::To(0, 1, 1, [](float) {});
    const std::weak_ptr<engine::Tween> running = Tweens::To(0, 1, 1, [&](float) {
        EXPECT_FALSE(done.expired()) << "ended in this step, still listed";
        // The victim stands before this tween in the list and has had its update; killing it now
        // must still free it by the end of this step.
        if (auto victim = killed.lock()) victim->Kill();
    });
    Step(1);
    EXPECT_TRUE(done.expired());
    EXPECT_TRUE(killed.expired());
    EXPECT_FALSE(running.expired());
    EXPECT_EQ(Tweens::activeCount(), 1);
}

TEST_F(TweenTest, AResetInACallbackStopsEveryTweenAndEmptiesTheList) {
    int later = 0;
    bool reset = false;
    Tweens::To(0, 1, 1, [&](float) {
        reset = true;
        // The list is emptied while it is being walked, from within one of its own tweens. The
        // step must neither touch a removed entry nor go on to the next tween.
        Tweens::Reset();
    });
    const std::weak_ptr<engine::Tween> next = Tweens::To(0, 1, 1, [&](float) { ++later; });
    Step(2);
    EXPECT_TRUE(reset);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(next.expired());
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, AdvancedByHandItOutlivesCallbacksThatDropItsLastHandle) {
    std::vector<std::string> calls;
    std::shared_ptr<engine::Tween> tween;
    // Made without Tweens, it is in no running list, and this variable is its only owner. The
    // update callback drops it, so Advance has to keep the tween alive until the completion has
    // run. Zero duration makes one call do both.
    tween = std::make_shared<engine::Tween>(0, 1, 0, [&](float) {
        calls.push_back("update");
        tween.reset();
    });
    tween->OnComplete([&] { calls.push_back("complete"); });
    const std::weak_ptr<engine::Tween> watched = tween;
    tween->Advance(0.1f, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete"}));
    EXPECT_TRUE(watched.expired());

    auto sequence = std::make_shared<engine::Sequence>();
    // The same for a sequence: its first callback drops the last handle, and the second callback
    // and the completion must still follow.
    sequence->AppendCallback([&] { sequence.reset(); }).AppendCallback([&] { calls.push_back("second"); });
    sequence->OnComplete([&] { calls.push_back("sequence"); });
    const std::weak_ptr<engine::Sequence> held = sequence;
    sequence->Advance(0.1f, 0.1f);
    EXPECT_EQ(calls.back(), "sequence");
    EXPECT_TRUE(held.expired());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextStep) {
    // -1 lies outside 3 to 7, so it shows that creating the tween calls nothing.
    float last = -1;
    Tweens::To(3, 7, 0, [&](float value) { last = value; });
    EXPECT_EQ(last, -1.0f);
    Step(1);
    EXPECT_EQ(last, 7.0f);
}

TEST_F(TweenTest, ColourAndVectorTweensBlendEachChannelByTheEasedValue) {
    engine::Color colour{};
    engine::Vector3 vector{};
    auto colourTween =
        Tweens::ToColor({1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, 0.5f, [&](engine::Color c) { colour = c; });
    Tweens::ToVector3({0, 0, 0}, {4, -8, 2}, 0.5f, [&](engine::Vector3 v) {
        vector = v;
    })->SetEase(Ease::InQuad);
    EXPECT_EQ(colourTween->ease(), engine::Tween::DefaultEase);
    Step(15);  // half way: out-quad gives 0.75, in-quad 0.25
    // Red goes from 1 to 0.5, so 0.75 of the way is 1 - 0.5 * 0.75 = 0.625; green rises from 0 to
    // 0.375.
    EXPECT_NEAR(colour.r, 0.625f, 1e-4);
    EXPECT_NEAR(colour.g, 0.375f, 1e-4);
    EXPECT_NEAR(colour.a, 0.625f, 1e-4);
    EXPECT_NEAR(vector.x, 1.0f, 1e-4);
    EXPECT_NEAR(vector.y, -2.0f, 1e-4);
    Step(16);
    EXPECT_EQ(colour, engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(vector, engine::Vector3(4, -8, 2));
}

TEST_F(TweenTest, MovesStartFromWhereTheTransformIsWhenTheyStart) {
    const struct {
        bool local;
        engine::Vector3 origin;  // of the space the move is written in
    } cases[] = {{true, {0, 0, 0}}, {false, {100, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local);
        auto* parent = engine::GameObject::Create("parent");
        parent->transform()->setPosition({100, 0, 0});
        auto* mover = engine::GameObject::Create("mover", parent->transform());
        auto* transform = mover->transform();
        const auto position = [&] { return c.local ? transform->localPosition() : transform->position(); };
        // Both cases end at a local position of (0, 10, 0); the world move adds the parent's 100
        // on x.
        const engine::Vector3 to = c.origin + engine::Vector3(0, 10, 0);
        auto tween =
            c.local ? Tweens::LocalMove(transform, to, 2.0f / 60) : Tweens::Move(transform, to, 2.0f / 60);
        tween->SetEase(Ease::Linear).SetDelay(1.5f / 60);
        EXPECT_TRUE(tween->IsLinkedTo(mover));
        Step(1);
        // The transform is moved during the delay, after the tween was made. At frame 2 the move
        // is 0.5 of 2 frames in, so x has gone a quarter of the way from 2 to 0, which is 1.5. A
        // start read at creation would give 0 instead.
        transform->setLocalPosition({2, 0, 0});
        Step(1);
        EXPECT_NEAR(position().x - c.origin.x, 1.5f, 1e-4);
        EXPECT_NEAR(position().y, 2.5f, 1e-4);
        Step(2);
        EXPECT_EQ(position(), to);
        EXPECT_TRUE(tween->IsComplete());
    }

    auto* doomed = engine::GameObject::Create("doomed");
    auto linked = Tweens::LocalMove(doomed->transform(), {0, 0, 0}, 1);
    engine::Object::Destroy(doomed);
    // A null transform still gives a tween that can be called, but not one that stays active.
    auto missing = Tweens::LocalMove(nullptr, {0, 0, 0}, 1);
    Step(2);
    EXPECT_FALSE(linked->IsActive());
    EXPECT_FALSE(linked->IsComplete());
    EXPECT_FALSE(missing->IsActive());
}
