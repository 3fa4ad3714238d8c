#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services_sdk/Internal/QTXTaskTracker.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::Delegate;
using engine::LogType;
using TaskState = QTXTaskTrackerBase::QTXTaskState;

using QTXTaskTrackerTest = testing::SdkTest;

TEST_F(QTXTaskTrackerTest, SubscribersRunOnceAtCompletionLateOnesAtOnce) {
    QTXTaskTracker<> tracker;
    int calls = 0;
    const auto callback = Delegate<>::Owned(this, [&] { ++calls; });
    tracker.RegisterOnCompleteCallback(callback);
    tracker.RegisterOnCompleteCallback(callback);
    tracker.RegisterOnCompleteCallback(Delegate<>());
    tracker.MarkStarted();
    EXPECT_TRUE(tracker.HasStarted());
    tracker.MarkCompleted();
    EXPECT_EQ(calls, 1);
    tracker.MarkCompleted();
    EXPECT_EQ(calls, 1);
    tracker.RegisterOnCompleteCallback(callback);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Lines(LogType::Warning),
              std::vector<std::string>{"KelQTX [QTXTaskTracker] Task already completed"});
}

TEST_F(QTXTaskTrackerTest, TypedTrackerPassesAndKeepsItsResult) {
    QTXTaskTracker<std::string> tracker;
    std::vector<std::string> got;
    tracker.RegisterOnCompleteCallback(
        Delegate<std::string>::Owned(this, [&](std::string value) { got.push_back(value); }));
    tracker.MarkStarted();
    tracker.MarkCompleted("granted");
    tracker.RegisterOnCompleteCallback(
        Delegate<std::string>::Lambda([&](std::string value) { got.push_back("late " + value); }));
    EXPECT_EQ(got, (std::vector<std::string>{"granted", "late granted"}));
    tracker.Reset();
    EXPECT_EQ(tracker.state(), TaskState::None);
    EXPECT_EQ(tracker.Result, "granted");
}

TEST_F(QTXTaskTrackerTest, AFailingSubscriberIsLoggedAndEndsTheCalls) {
    QTXTaskTracker<> tracker;
    int after = 0;
    tracker.RegisterOnCompleteCallback(Delegate<>::Owned(
        this, [] { throw std::runtime_error("subscriber broke"); }, 1));
    tracker.RegisterOnCompleteCallback(Delegate<>::Owned(
        this, [&] { ++after; }, 2));
    tracker.MarkCompleted();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(tracker.state(), TaskState::Completed);
    EXPECT_EQ(Lines(LogType::Warning),
              std::vector<std::string>{"KelQTX [QTXTaskTracker] Task not yet started or been reset?"});
    EXPECT_EQ(Lines(LogType::Error), std::vector<std::string>{"KelQTX std::runtime_error: subscriber broke"});
}

TEST_F(QTXTaskTrackerTest, StateChangesWarnWhereTheyDoNothingOrCutShort) {
    QTXTaskTracker<> tracker;
    int calls = 0;
    tracker.MarkStarted();
    tracker.MarkStarted();
    tracker.RegisterOnCompleteCallback(Delegate<>::Owned(this, [&] { ++calls; }));
    tracker.Reset();
    tracker.MarkStarted();
    tracker.MarkCompleted();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Lines(LogType::Warning),
              (std::vector<std::string>{"KelQTX [QTXTaskTracker] Task already started",
                                        "KelQTX [QTXTaskTracker] Task stop abruptly because of Reset()"}));
}

}  // namespace
}  // namespace QTX
