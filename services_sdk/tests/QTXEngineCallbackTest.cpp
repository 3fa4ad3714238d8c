/*
 * Drives the engine callback hub and the main-thread queue one frame at a time and checks what
 * ran, in which order. A test creates the facade, registers or queues delegates that append their
 * names to a shared vector, then calls Step() and compares that vector with the expected sequence.
 * Queued actions go through QTXUtils, while per-frame callbacks go straight to the hub's lists or
 * join them through observer interfaces. The two thread tests post from other threads and join
 * them before the final check.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/App/Application.h"
#include "services_sdk/Internal/QTXEngineCallback.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::Delegate;
using engine::LogType;

class QTXEngineCallbackTest : public testing::SdkTest {
protected:
    QTXEngineCallback& hub() { return KelQTX::engineCallbacks(); }
    // A callback that records its name; equal to every other one of the same name.
    Delegate<> Record(const std::string& name) {
        // Lambdas cannot be compared, so the owner and the hash of the name stand for the
        // callback's identity. This lets a test remove or re-add a callback with a freshly built
        // Record of the same name.
        return Delegate<>::Owned(
            this, [this, name] { calls.push_back(name); }, static_cast<int64_t>(Tag(name)));
    }
    size_t Tag(const std::string& name) { return std::hash<std::string>{}(name); }

    // Has no lock, so recorded callbacks must run on the test's own thread; other threads may only
    // queue them.
    std::vector<std::string> calls;
};

// Suites named so run under ThreadSanitizer too.
class QTXEngineCallbackThreadsTest : public QTXEngineCallbackTest {};

TEST_F(QTXEngineCallbackTest, RegistrationHoldsEachCallbackOnceMovedToTheEnd) {
    CreateFacade();
    hub().AddCallback(hub().OnFrameUpdate, Record("A"));
    hub().AddCallback(hub().OnFrameUpdate, Record("B"));
    // Adding A again takes it out of its old place, so the list A, B becomes B, A instead of A, B,
    // A.
    hub().AddCallback(hub().OnFrameUpdate, Record("A"));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    hub().RemoveCallback(hub().OnFrameUpdate, Record("B"));
    // An empty delegate is accepted without effect: with B removed, the next frame adds just one
    // more A.
    hub().AddCallback(hub().OnFrameUpdate, Delegate<>());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "A"}));
}

TEST_F(QTXEngineCallbackThreadsTest, HandedOverActionsRunNextFrameInQueueOrder) {
    CreateFacade();
    Step();
    // Joining right here means all four posts are queued before the checks, and that nothing else
    // touches the vector while it is read.
    std::thread([&] {
        QTXUtils::DoOnMainThread(Record("1"));
        QTXUtils::DoOnMainThread(Record("2"));
        QTXUtils::DoOnMainThread(Record("3"));
        // Equal to the first post, which it replaces at the end of the queue: 1, 2, 3, 1 runs as
        // 2, 3, 1.
        QTXUtils::DoOnMainThread(Record("1"));
    }).join();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "3", "1"}));
    // The queue was emptied by the frame before, so a further frame must leave the size at 3.
    Step();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(QTXEngineCallbackTest, OnTheMainThreadActionsRunBeforeReturning) {
    CreateFacade();
    QTXUtils::DoOnMainThread(Record("now"));
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
}

TEST_F(QTXEngineCallbackTest, BeforeTheFacadeExistsEveryThreadWaitsForItsFirstFrame) {
    // Queued even though this is the main thread, because immediate running depends on the facade.
    // Neither a frame without a facade nor creating the facade runs it; the first frame after that
    // does.
    QTXUtils::DoOnMainThread(Record("early"));
    Step();
    EXPECT_TRUE(calls.empty());
    CreateFacade();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
}

TEST_F(QTXEngineCallbackTest, OnceListQueuedFromFrameUpdateRunsThisFrameFromOnceListNextFrame) {
    CreateFacade();
    QTXUtils::OnFrameUpdate(Delegate<>::Owned(this, [this] {
        // The check on the empty vector limits this to the first frame; otherwise each frame would
        // queue the action again.
        if (calls.empty()) QTXUtils::DoOnceNextFrame(Record("queued by update"));
    }));
    QTXUtils::DoOnceNextFrame(Delegate<>::Owned(
        this,
        [this] {
            calls.push_back("once");
            QTXUtils::DoOnceNextFrame(Record("queued by once"));
        },
        1));
    // The frame update runs first and queues its action, then the once list runs "once" and that
    // action. What "once" queues while the list is running has to wait for the second frame.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "queued by update"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "queued by update", "queued by once"}));
}

TEST_F(QTXEngineCallbackTest, AFailureIsLoggedAndSkipsTheRestOfThatRun) {
    CreateFacade();
    // The same failing delegate goes into both lists, so each list is seen to handle its own
    // failure.
    const auto fail = Delegate<>::Owned(
        this, [] { throw std::runtime_error("second failed"); }, 2);
    QTXUtils::DoOnceNextFrame(Record("first"));
    QTXUtils::DoOnceNextFrame(fail);
    QTXUtils::DoOnceNextFrame(Record("third"));
    hub().AddCallback(hub().OnFrameUpdate, Record("update 1"));
    hub().AddCallback(hub().OnFrameUpdate, fail);
    hub().AddCallback(hub().OnFrameUpdate, Record("update 3"));
    // Frame one records "update 1", fails, then records "first" and fails again. Frame two runs
    // only the per-frame list, which records "update 1" and fails, giving three errors in all.
    Step();
    Step();
    // The once list loses what it skipped; the per-frame list keeps it for the next frame, which fails again.
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1", "first", "update 1"}));
    const auto errors = Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "KelQTX std::runtime_error: second failed");
}

struct Observer : IOnFrameUpdate, IOnAppPause, IOnAppFocus, IOnAppQuit {
    // Borrowed from the fixture, which must outlive the observer.
    std::vector<std::string>* calls;
    explicit Observer(std::vector<std::string>* out) : calls(out) {}
    void OnFrameUpdate() override { calls->push_back("frame"); }
    void OnAppPause(bool paused) override { calls->push_back(paused ? "paused" : "resumed"); }
    void OnAppFocus(bool focused) override { calls->push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { calls->push_back("quit"); }
};

struct PauseOnly : IOnAppPause {
    int calls = 0;
    void OnAppPause(bool) override { ++calls; }
};

TEST_F(QTXEngineCallbackTest, ObserversJoinTheListsOfTheirInterfaces) {
    CreateFacade();
    Observer observer(&calls);
    PauseOnly pauseOnly;
    QTXUtils::AddEngineCallbacks(&observer);
    // The second registration must not double anything: one frame still gives a single "frame"
    // entry.
    QTXUtils::AddEngineCallbacks(&observer);
    QTXUtils::AddEngineCallbacks(&pauseOnly);
    Step();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    engine::Application::Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "paused", "resumed", "blur", "focus", "quit"}));
    EXPECT_EQ(pauseOnly.calls, 2);
    // The observers are locals registered by address. After their removal, a frame and a pause
    // must leave both counts as they were.
    QTXUtils::RemoveEngineCallbacks(&observer);
    QTXUtils::RemoveEngineCallbacks(&pauseOnly);
    Step();
    engine::Application::SetPaused(true);
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_EQ(pauseOnly.calls, 2);
}

TEST_F(QTXEngineCallbackTest, LateUpdateAndEndOfFrameListsFollowTheFrameUpdate) {
    CreateFacade();
    // Registered in the reverse of the expected order, so the result can only come from when each
    // list runs, not from when callbacks were added.
    hub().AddCallback(hub().OnEndOfFrame, Record("end"));
    hub().AddCallback(hub().OnLateUpdate, Record("late"));
    hub().AddCallback(hub().OnFrameUpdate, Record("update"));
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late", "end", "update", "late", "end"}));
}

TEST_F(QTXEngineCallbackTest, FacadeCopiesFrameTimesAndASecondOneStaysIdle) {
    KelQTX* first = CreateFacade();
    KelQTX* second = CreateFacade();
    // These references turn false once their target is destroyed, which shows below that the
    // second facade removes its component but leaves the object alive.
    const engine::Ref<engine::GameObject> secondObject(second->gameObject());
    const engine::Ref<KelQTX> secondComponent(second);
    EXPECT_EQ(KelQTX::instance(), first);
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX multiple instance found!"));
    hub().AddCallback(hub().OnFrameUpdate, Record("update"));
    Step(3);
    // Three frames give three calls; a second facade that also ran the lists would give six.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(secondComponent);
    EXPECT_TRUE(secondObject);
    EXPECT_FLOAT_EQ(KelQTX::realtimeSinceStartup(), engine::Time::realtimeSinceStartup());
    EXPECT_FLOAT_EQ(KelQTX::time(), engine::Time::time());
    EXPECT_EQ(KelQTX::mainThreadId(), std::this_thread::get_id());
}

TEST_F(QTXEngineCallbackThreadsTest, PostsFromEightThreadsRunOnceEachOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 200;
    CreateFacade();
    Step();
    const auto mainThread = std::this_thread::get_id();
    // One slot per post, 8 * 200 = 1600. Plain integers are enough because only the main thread
    // should write them.
    std::vector<int> runs(kThreads * kPosts, 0);
    std::atomic<int> offMain{0};
    // Holds the threads back until all are started, so that their posts overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kPosts; ++i) {
                // Gives each post its own slot: thread 2, post 5 writes slot 405. A lost post
                // leaves 0 there and a repeated one leaves 2.
                const int index = t * kPosts + i;
                QTXUtils::DoOnMainThread(Delegate<>::Lambda([&, index, mainThread] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    ++runs[index];
                }));
            }
        });
    }
    go = true;
    // Frames run while the threads post, so batches split across frames.
    for (int frame = 0; frame < 50; ++frame)
        Step();
    for (auto& thread : threads)
        thread.join();
    // Posts made after the last of the 50 frames are still queued, so one more frame is needed
    // once all threads have ended.
    Step();
    EXPECT_EQ(offMain, 0);
    for (int index = 0; index < kThreads * kPosts; ++index)
        ASSERT_EQ(runs[index], 1) << index;
}

}  // namespace
}  // namespace QTX
