/*
 * Checks how Restart and Rewind treat tweens and sequences kept with SetAutoKill(false), and how
 * they treat killed, nested and linked ones. Callbacks write to a log shared through the fixture,
 * Step or Drain advances the frames, and the whole log is compared, so the order of calls is
 * tested together with the values. A replay has to log the same entries as a first run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/Tweens.h"
#include "platform/tests/support/EngineTest.h"

using engine::Ease;
using engine::Tweens;

namespace {

constexpr float kFrame = 1.0f / 60;
using Log = std::vector<std::string>;

class TweenRestartTest : public engine::testing::EngineTest {
protected:
    // A linear tween over `frames` frames that logs "name:value" on each update and "name done" at its end.
    std::shared_ptr<engine::Tween> Logged(const std::string& name, float frames) {
        auto tween = Tweens::To(0, 1, frames * kFrame, [this, name](float value) {
            log.push_back(name + ":" + std::to_string(static_cast<int>(value * 100 + 0.5f)));
        });
        tween->SetEase(Ease::Linear).OnComplete([this, name] { log.push_back(name + " done"); });
        return tween;
    }

    // Half a frame's wait, "in" over 2 frames, then the sequence's own completion.
    std::shared_ptr<engine::Sequence> Flash() {
        // The half frame puts updates between the ends of "in": frames 1, 2 and 3 leave it 0.5,
        // 1.5 and 2.5 of its 2 frames, which logs 25, 75 and a clamped 100.
        auto sequence = Tweens::Sequence();
        sequence->AppendInterval(kFrame / 2).Append(Logged("in", 2)).SetAutoKill(false).OnComplete([this] {
            log.push_back("complete");
        });
        return sequence;
    }

    // Steps until nothing runs, returning what was logged.
    Log Drain() {
        // Ten frames outlast the timelines used here, the longest being 2.5 frames; a longer one
        // would need more steps.
        Step(10);
        // The swap empties the log, so the next check sees only new entries.
        return std::exchange(log, {});
    }

    Log log;
};

TEST_F(TweenRestartTest, AKeptSequenceReplaysAsAFreshOneAfterCompletingOrMidWay) {
    const auto sequence = Flash();
    const Log whole{"in:25", "in:75", "in:100", "in done", "complete"};
    EXPECT_EQ(Drain(), whole);
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_FALSE(sequence->IsKilled());
    EXPECT_EQ(Tweens::activeCount(), 0);

    sequence->Restart();
    EXPECT_TRUE(sequence->IsActive());
    EXPECT_EQ(Tweens::activeCount(), 1);
    EXPECT_EQ(Drain(), whole) << "restarted after completing";

    sequence->Restart();
    // Two frames stop at 1.5 of 2.5, just after in:75, so the restart must go back to in:25 and
    // not on to in:100.
    Step(2);
    sequence->Restart();
    EXPECT_EQ(Drain(), (Log{"in:25", "in:75", "in:25", "in:75", "in:100", "in done", "complete"}))
        << "restarted mid-way";
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenRestartTest, RewindStopsSilentlyAndOnlyLiveKeptTweenersRestart) {
    const auto kept = Flash();
    Step(2);
    kept->Rewind();
    EXPECT_FALSE(kept->IsActive());
    EXPECT_EQ(Drain(), (Log{"in:25", "in:75"})) << "a rewound one calls nothing";
    kept->Restart();
    EXPECT_EQ(Drain(), (Log{"in:25", "in:75", "in:100", "in done", "complete"}));

    kept->Kill();
    EXPECT_TRUE(kept->IsKilled());
    kept->Restart();
    EXPECT_FALSE(kept->IsActive()) << "a killed one stays killed";

    const auto autoKilled = Logged("auto", 1);
    Drain();
    EXPECT_TRUE(autoKilled->IsKilled());
    autoKilled->Restart();
    EXPECT_FALSE(autoKilled->IsActive());

    auto outer = Tweens::Sequence();
    const auto nested = Logged("nested", 1);
    outer->Append(nested);
    // Both calls must leave a nested tween alone: it still runs once to its end when outer steps.
    nested->Restart();
    nested->Rewind();
    EXPECT_EQ(Drain(), (Log{"nested:100", "nested done"})) << "its sequence alone drives a nested one";
}

// A restarted tweener runs after those made before its restart, as a new one would, whether it was still
// running or had left the running list.
TEST_F(TweenRestartTest, ARestartedTweenerStepsAfterTheOthersAsANewOneWould) {
    const auto first = Logged("a", 2);
    first->SetAutoKill(false);
    const auto second = Logged("b", 2);
    Step(1);
    // This moves a behind b, so the next frame logs b:100 before a:50.
    first->Restart();
    Step(1);
    EXPECT_EQ(log, (Log{"a:50", "b:50", "b:100", "b done", "a:50"}));
    log.clear();
    const auto third = Logged("c", 1);
    first->Restart();
    EXPECT_EQ(Drain(), (Log{"c:100", "c done", "a:50", "a:100", "a done"}));
}

TEST_F(TweenRestartTest, AKeptTweenLinkedToADestroyedObjectIsKilled) {
    auto* target = engine::GameObject::Create("target");
    const auto tween = Logged("t", 2);
    tween->SetLink(target).SetAutoKill(false);
    // The tween finishes before its target goes, so Restart meets the dead link on an idle tween.
    Drain();
    engine::Object::Destroy(target);
    Step(1);
    tween->Restart();
    EXPECT_EQ(Drain(), Log{});
    EXPECT_TRUE(tween->IsKilled());
}

}  // namespace
