/*
 * Checks that ActionQueue runs its actions one after another and that a Done callback used too
 * often or too late has no effect. The tests store a Done in "held" to stop a queue halfway and
 * choose when it goes on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services_sdk/Utils/ActionQueue.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using ActionQueueTest = testing::SdkTest;

TEST_F(ActionQueueTest, RunsEachActionWhenThePreviousOneIsDone) {
    std::vector<std::string> calls;
    ActionQueue::Done held;
    ActionQueue queue([&] { calls.push_back("complete"); });
    // The empty Action in the middle must be skipped, not stall the queue. The "second" action
    // keeps its Done, so the queue waits there.
    queue.EnqueueAction(
        [&](ActionQueue::Done done) {
            calls.push_back("first");
            done();
        },
        ActionQueue::Action(),
        [&](ActionQueue::Done done) {
            calls.push_back("second");
            held = done;
        },
        [&](ActionQueue::Done done) {
            calls.push_back("third");
            done();
        });
    queue.StartQueue();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(queue.isProcessing);
    // An action offered while the queue is processing is dropped with a warning, so "refused" is
    // missing from the later lists.
    queue.EnqueueAction([&](ActionQueue::Done) { calls.push_back("refused"); });
    EXPECT_EQ(Lines(engine::LogType::Warning), std::vector<std::string>{"KelQTX queue is processing!"});
    held();
    // A repeated Done must not advance the queue again, or the list would hold extra calls.
    held();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "complete"}));
    // Starting the empty queue calls the completion callback again, which makes the fifth entry.
    queue.StartQueue();
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(ActionQueueTest, ADoneCallbackThatOutlivesItsQueueDoesNothing) {
    std::vector<std::string> calls;
    ActionQueue::Done held;
    // One place for both queues, so the second lives where the first did.
    std::optional<ActionQueue> slot(std::in_place, [&] { calls.push_back("first complete"); });
    slot->EnqueueAction([&](ActionQueue::Done done) { held = done; },
                        [&](ActionQueue::Done done) {
                            calls.push_back("first queue's second");
                            done();
                        });
    slot->StartQueue();
    // Destroys the queue while its first action is still pending.
    slot.reset();
    slot.emplace([&] { calls.push_back("second complete"); });
    slot->EnqueueAction([&](ActionQueue::Done done) {
        calls.push_back("second queue's first");
        done();
    });

    held();
    EXPECT_EQ(calls, std::vector<std::string>{});
    EXPECT_FALSE(slot->isProcessing);
    // The second queue was not started, so its one action must still be waiting.
    EXPECT_EQ(slot->queue.size(), 1u);
}

}  // namespace
}  // namespace QTX
