#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/Services/OutsideService.h"

namespace engine {
namespace {

TEST(OutsideServiceThreadsTest, AnswersByCompletionMode) {
    struct Case {
        ServiceCompletion completion;
        bool succeeds;
        // True when the callback has already run by the time Start returns.
        bool answeredAtOnce;
    };
    for (const Case c :
         {Case{ServiceCompletion::Immediate, true, true}, Case{ServiceCompletion::Immediate, false, true},
          Case{ServiceCompletion::Manual, true, false}, Case{ServiceCompletion::Never, true, false}}) {
        OutsideService service("svc");
        service.SetCompletion(c.completion, c.succeeds);
        int answers = 0;
        // Begins as the opposite of the expected result, so a callback that never sets it cannot
        // pass.
        bool outcome = !c.succeeds;
        service.Start([&](bool success) {
            ++answers;
            outcome = success;
        });
        EXPECT_EQ(answers, c.answeredAtOnce ? 1 : 0);
        // Returns true only if an answer was waiting. Immediate has already given its answer, and
        // Never stays unanswered even here, so the count remains 0.
        const bool completedLater = service.CompletePending();
        EXPECT_EQ(completedLater, c.completion == ServiceCompletion::Manual);
        EXPECT_EQ(answers, c.completion == ServiceCompletion::Never ? 0 : 1);
        if (answers == 1) EXPECT_EQ(outcome, c.succeeds);
        EXPECT_EQ(service.Details("Start").size(), 1u);
    }
}

TEST(OutsideServiceThreadsTest, DelayedAnswerComesFromAnotherThreadAndIsJoined) {
    std::atomic<bool> answered{false};
    // Not atomic: it is read only after the service has been destroyed, and the destructor must
    // wait for the answering thread.
    std::thread::id answeringThread;
    {
        OutsideService service("late");
        service.SetCompletion(ServiceCompletion::Delayed, true, 0.01);
        service.Start([&](bool) {
            answeringThread = std::this_thread::get_id();
            answered = true;
        });
    }
    EXPECT_TRUE(answered.load());
    EXPECT_NE(answeringThread, std::this_thread::get_id());
}

TEST(OutsideServiceThreadsTest, ManualCompletionFromAnotherThreadAndFetchedValues) {
    OutsideService service("config");
    service.SetValue("key", "value");
    service.SetCompletion(ServiceCompletion::Manual);
    std::map<std::string, std::string> fetched;
    std::atomic<bool> done{false};
    service.Fetch([&](bool success, std::map<std::string, std::string> values) {
        EXPECT_TRUE(success);
        fetched = std::move(values);
        done = true;
    });
    std::thread([&] { service.CompletePending(); }).join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(fetched, (std::map<std::string, std::string>{{"key", "value"}}));
}

TEST(OutsideServiceThreadsTest, RecordsCallsFromManyThreads) {
    OutsideService service("events");
    std::vector<std::thread> threads;
    // Four threads of 100 calls must give exactly 400 entries; a lost update would leave fewer.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                service.Record("LogEvent", "e");
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(service.Details("LogEvent").size(), 400u);
}

TEST(ServiceCompletionTest, ParsesItsNames) {
    ServiceCompletion completion = ServiceCompletion::Immediate;
    EXPECT_TRUE(TryParseServiceCompletion("never", completion));
    EXPECT_EQ(completion, ServiceCompletion::Never);
    EXPECT_TRUE(TryParseServiceCompletion("delayed", completion));
    EXPECT_EQ(completion, ServiceCompletion::Delayed);
    // Names are matched by exact case, and a failed parse leaves the earlier Delayed in place
    // instead of resetting it.
    EXPECT_FALSE(TryParseServiceCompletion("Never", completion));
    EXPECT_EQ(completion, ServiceCompletion::Delayed);
}

}  // namespace
}  // namespace engine
