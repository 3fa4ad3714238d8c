/*
 * Exercises a log viewer component that records log lines while its object is active and hands
 * them on to the sink that was there before it. Each test installs a capture first, so the viewer
 * sits on top of it and the capture shows what is passed on. Activating, deactivating and
 * destroying the object drive when the viewer joins and leaves that chain, so the order of these
 * calls matters.
 */
#include "platform/Debug/LogViewer.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

namespace {

using Entry = engine::LogViewer::Entry;

class LogViewerTest : public engine::testing::EngineTest {};

TEST_F(LogViewerTest, KeepsLinesWhileActiveAndStillPassesThemOn) {
    engine::testing::LogCapture capture;
    auto* object = engine::GameObject::Create("Reporter");
    auto* viewer = object->AddComponent<engine::LogViewer>();
    engine::Debug::Log("one");
    engine::Debug::LogWarning("two");
    object->SetActive(false);
    // Logged while the object is inactive, so it reaches the capture but not the viewer. The lines
    // kept before the pause survive reactivation.
    engine::Debug::LogError("hidden");
    object->SetActive(true);
    engine::Debug::LogError("three");
    EXPECT_EQ(viewer->entries(), (std::vector<Entry>{{engine::LogType::Log, "one"},
                                                     {engine::LogType::Warning, "two"},
                                                     {engine::LogType::Error, "three"}}));
    EXPECT_TRUE(capture.Contains("one"));
    EXPECT_TRUE(capture.Contains("hidden"));
    EXPECT_TRUE(capture.Contains("three"));
}

TEST_F(LogViewerTest, DropsTheOldestLinesBeyondItsCapacity) {
    engine::testing::LogCapture capture;
    auto* object = engine::GameObject::Create("Reporter");
    // The object is made inactive first so that `capacity` is set before the viewer starts to
    // record.
    object->SetActive(false);
    auto* viewer = object->AddComponent<engine::LogViewer>();
    viewer->capacity = 2;
    object->SetActive(true);
    for (const char* line : {"a", "b", "c"})
        engine::Debug::Log(line);
    // With room for two, the arrival of "c" pushes out "a", and the rest stay in order.
    EXPECT_EQ(viewer->entries(),
              (std::vector<Entry>{{engine::LogType::Log, "b"}, {engine::LogType::Log, "c"}}));
    viewer->Clear();
    EXPECT_TRUE(viewer->entries().empty());
}

TEST_F(LogViewerTest, DestroyingTheViewerGivesTheSinkBack) {
    engine::testing::LogCapture capture;
    auto* object = engine::GameObject::Create("Reporter");
    object->AddComponent<engine::LogViewer>();
    engine::Object::Destroy(object);
    // The check comes after a step, so the destruction has been carried out by then.
    Step();
    // Emptied here so that the exact comparison below sees just the line logged after the viewer
    // is gone.
    capture.Clear();
    engine::Debug::Log("after");
    EXPECT_EQ(capture.messages(engine::LogType::Log), std::vector<std::string>{"after"});
}

TEST_F(LogViewerTest, ASinkInstalledAfterTheViewerKeepsWorkingWhenTheViewerCloses) {
    engine::testing::LogCapture outer;
    auto* object = engine::GameObject::Create("Reporter");
    auto* viewer = object->AddComponent<engine::LogViewer>();
    {
        engine::testing::LogCapture inner;
        // The viewer closes while `inner` is the newest sink. Putting its own predecessor back at
        // this point would cut `inner` off.
        object->SetActive(false);
        engine::Debug::Log("still captured");
        EXPECT_TRUE(inner.Contains("still captured"));
    }
    engine::Debug::Log("after");
    EXPECT_TRUE(outer.Contains("after"));
    // With `inner` gone, lines reach `outer` again, and the closed viewer must not record them on
    // the way.
    EXPECT_TRUE(viewer->entries().empty());
}

}  // namespace
