/*
 * Drives coroutines owned by a Behaviour frame by frame and checks when they start, resume, stop
 * and unwind. Ticker records the frame number at every resume, so its list shows exactly which
 * frames a routine ran in. Further tests cover delays, asynchronous scene loading and the lifetime
 * of objects captured by an awaiting coroutine. Frames advance only through Step, which makes the
 * expected frame numbers exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Async/Waits.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

// Counts its ticks in a routine: one per frame, plus a nested task that waits in between.
class Ticker : public Behaviour {
public:
    // Static because they are read after the Ticker itself is gone; they also carry over between
    // tests, so a test that relies on them resets them first.
    static inline bool freed = false;
    static inline bool unwoundBeforeFree = false;
    std::vector<int> ticks;
    bool unwound = false;

    ~Ticker() override { freed = true; }

    Routine Run() {
        // The captured pointer lives in the closure, not in the coroutine frame, so the routine
        // depends on StartCoroutine keeping the lambda alive while it runs.
        return StartCoroutine([this]() -> Task<void> {
            struct Unwind {
                bool* flag;
                ~Unwind() {
                    *flag = true;
                    // The destructor of Ticker sets freed, so this is true only if the coroutine
                    // was torn down while its owner still existed.
                    unwoundBeforeFree = !freed;
                }
            } guard{&unwound};
            // The loop has no exit of its own; the guard above fires when the suspended coroutine
            // is destroyed from outside.
            for (;;) {
                ticks.push_back(Time::frameCount());
                co_await WaitOneFrame();
            }
        });
    }

private:
    static Task<void> WaitOneFrame() { co_await NextFrame(); }
};

class BehaviourRoutineTest : public testing::EngineTest {
protected:
    // The registry is static, so a scene registered by one test would otherwise still be there for
    // the next.
    void TearDown() override {
        EngineTest::TearDown();
        SceneManager::ClearRegistry();
    }
};

TEST_F(BehaviourRoutineTest, RoutineRunsItsFirstStepAtOnceThenOncePerFrame) {
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    const Routine routine = ticker->Run();
    EXPECT_EQ(ticker->ticks, (std::vector<int>{0}));
    Step(3);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(routine.IsRunning());
}

TEST_F(BehaviourRoutineTest, RoutineStopsWhenItsOwnerIsDisabled) {
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    const Routine routine = ticker->Run();
    Step(2);
    ticker->setEnabled(false);
    Step(3);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(ticker->unwound);
    EXPECT_FALSE(routine.IsRunning());

    // Enabled again, it can start new routines; a disabled one cannot.
    ticker->setEnabled(true);
    // Run takes its first step inside the call, so it ticks at once in frame 5, after the 2 + 3
    // steps above.
    ticker->Run();
    EXPECT_EQ(ticker->ticks.back(), 5);
    testing::LogCapture log;
    ticker->setEnabled(false);
    // A refused start still returns a handle, one that is not running, and logs an error.
    EXPECT_FALSE(ticker->Run().IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Error, "Coroutine couldn't be started"));
}

TEST_F(BehaviourRoutineTest, RoutineUnwindsBeforeItsDestroyedOwnerIsFreed) {
    auto* object = GameObject::Create("Ticker");
    auto* ticker = object->AddComponent<Ticker>();
    Ticker::freed = Ticker::unwoundBeforeFree = false;
    const Routine routine = ticker->Run();
    // The token and the routine handle are taken now because ticker must not be dereferenced once
    // the object is destroyed.
    const CancellationToken onDestroy = ticker->GetCancellationTokenOnDestroy();
    Step(2);
    Object::Destroy(object);
    Step();
    EXPECT_TRUE(onDestroy.IsCancellationRequested());
    EXPECT_TRUE(Ticker::freed);
    EXPECT_TRUE(Ticker::unwoundBeforeFree);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(BehaviourRoutineTest, StoppingOneRoutineLeavesTheOthers) {
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    Routine first = ticker->Run();
    const Routine second = ticker->Run();
    Step();
    ticker->StopCoroutine(first);
    Step(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    // Two ticks at frames 0 and 1 from both, then only the second routine.
    EXPECT_EQ(ticker->ticks, (std::vector<int>{0, 0, 1, 1, 2, 3}));
    ticker->StopAllCoroutines();
    Step();
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(BehaviourRoutineTest, DelayInARoutineEndsOnTheFrameItsTimeIsReached) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Ticker>();
    int endedAt = -1;
    // Starting at frame 5 shows that the delay counts from the await and not from time zero: 0.7 s
    // at 60 fps is 42 frames, so it ends at frame 47 and is still pending after 41.
    Step(5);
    owner->StartCoroutine([&]() -> Task<void> {
        co_await Delay(0.7);
        endedAt = Time::frameCount();
    });
    Step(41);
    EXPECT_EQ(endedAt, -1);
    Step();
    EXPECT_EQ(endedAt, 5 + 42);
}

TEST_F(BehaviourRoutineTest, AsyncSceneLoadEndsAfterAwakeAndBeforeStart) {
    struct Probe : Behaviour {
        bool started = false;
        void Start() override { started = true; }
    };
    SceneManager::RegisterScene("GameCore",
                                [](Scene&) { GameObject::Create("Probe")->AddComponent<Probe>(); });
    Scene* loaded = nullptr;
    int loadedAt = -1;
    // Kept in a local because the body resumes during a later Step and still reaches its captures
    // through this closure.
    auto load = [&]() -> Task<void> {
        loaded = co_await SceneManager::LoadSceneAsync("GameCore", LoadSceneMode::Additive);
        loadedAt = Time::frameCount();
        // The scene's object can already be found when the await resumes, but its Start has to
        // wait for the following step.
        EXPECT_FALSE(FindObjectOfType<Probe>()->started);
    };
    load().Forget();
    EXPECT_EQ(loaded, nullptr);
    Step();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loadedAt, 1);
    Step();
    EXPECT_TRUE(FindObjectOfType<Probe>()->started);

    bool unloaded = false;
    auto unload = [&]() -> Task<void> { unloaded = co_await SceneManager::UnloadSceneAsync("GameCore"); };
    unload().Forget();
    Step();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(SceneManager::GetSceneByName("GameCore"), nullptr);
}

TEST_F(BehaviourRoutineTest, TemporariesOfAnAwaitAreDestroyedOnce) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Ticker>();
    auto shared = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = shared;
    {
        // The first step runs while the value is 0, so the routine really suspends and the
        // predicate's copy of the pointer has to survive across frames.
        const Routine routine = owner->StartCoroutine(
            [shared]() -> Task<void> { co_await WaitUntil([shared] { return *shared == 1; }); });
        *shared = 1;
        // With the test's own reference gone, the weak pointer can expire only when every captured
        // copy has been destroyed.
        shared.reset();
        Step(2);
        EXPECT_FALSE(routine.IsRunning());
    }
    // Every copy is gone once the routine and its handle are, none of them twice.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
