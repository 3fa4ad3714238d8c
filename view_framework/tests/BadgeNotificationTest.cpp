/*
 * Exercises the badge counters, which form a tree addressed by slash-separated paths, along with
 * the listeners and the view that follow them. Changing a count notifies listeners by path prefix,
 * and the view turns the sum below its prefix into text or hides its container. The counters are
 * reached through static calls on one shared instance, so the fixture removes that instance before
 * and after each test. Listeners are registered by address and need to be removed before they go
 * out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

// Counts refresh calls and nothing more, so a test can tell how many notifications a change
// caused. PathPrefix returns a reference, hence the prefix is stored as a member.
class RecordingListener : public BadgeNotification::IListener {
public:
    explicit RecordingListener(std::string prefix) : _prefix(std::move(prefix)) {}
    const std::string& PathPrefix() const override { return _prefix; }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;

private:
    std::string _prefix;
};

class BadgeNotificationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Removed at the start as well as at the end, so counts and listeners left by earlier code
        // in the same process cannot affect a test.
        BadgeNotification::RemoveInstance();
    }
    void TearDown() override {
        BadgeNotification::RemoveInstance();
        FrameworkTest::TearDown();
    }
};

TEST_F(BadgeNotificationTest, CountSumsTheSubtree) {
    BadgeNotification::Set("shop/free_offer/a", 1);
    BadgeNotification::Set("shop/free_offer/b", 2);
    // Brings b from 2 to 3, so the shop subtree holds 1 + 3 = 4. The 7 under shopkeeper is a
    // separate top-level node and is not added.
    BadgeNotification::Increment("shop/free_offer/b");
    BadgeNotification::Set("shopkeeper", 7);

    const struct {
        const char* path;
        int32_t count;
    } cases[] = {
        {"shop", 4},
        {"shop/free_offer", 4},
        {"shop/free_offer/a", 1},
        {"shop/free_offer/b", 3},
        {"shopkeeper", 7},
        {"never/used", 0},
        {"", 0},
        {"shop//a", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BadgeNotification::Count(c.path), c.count) << c.path;

    // Counting made the nodes of the paths it walked.
    EXPECT_NE(BadgeNotification::GetNode("never/used", false), nullptr);
    EXPECT_NE(BadgeNotification::GetNode("shop//a", false), nullptr);
    // Nothing has counted this path, so the lookup finds no node, and passing false keeps it from
    // making one.
    EXPECT_EQ(BadgeNotification::GetNode("shop/free_offer/a/x", false), nullptr);

    // Clearing a node also clears everything below it, but goes by whole path parts: shopkeeper
    // keeps its 7.
    BadgeNotification::Clear("shop");
    EXPECT_EQ(BadgeNotification::Count("shop"), 0);
    EXPECT_EQ(BadgeNotification::Count("shop/free_offer/b"), 0);
    EXPECT_EQ(BadgeNotification::Count("shopkeeper"), 7);

    BadgeNotification::RemoveInstance();
    // The missing instance is checked before Count is called again. Count then answers 0 without
    // any setup by the caller.
    EXPECT_EQ(BadgeNotification::instance(), nullptr);
    EXPECT_EQ(BadgeNotification::Count("shopkeeper"), 0);
}

TEST_F(BadgeNotificationTest, NegativeCountIsLoggedAndDecrementStopsAtZero) {
    RecordingListener listener("a");
    BadgeNotification::AddListener(&listener);
    BadgeNotification::Set("a", 2);
    LogCapture log;

    // A negative value is refused as a whole: the count stays 2 and the listener is not told, so
    // refreshes stays at the 1 from the first Set.
    BadgeNotification::Set("a", -1);
    EXPECT_EQ(log.messages(LogType::Error),
              std::vector<std::string>{"BadgeNotification: count is less than 0"});
    EXPECT_EQ(BadgeNotification::Count("a"), 2);
    EXPECT_EQ(listener.refreshes, 1);

    BadgeNotification::Decrement("a");
    BadgeNotification::Decrement("a");
    // The first two calls go from 2 to 1 to 0 and notify each time. This third one changes nothing
    // and stays silent, which gives 1 + 2 = 3 refreshes.
    BadgeNotification::Decrement("a");
    EXPECT_EQ(BadgeNotification::Count("a"), 0);
    EXPECT_EQ(listener.refreshes, 3);

    // Setting the same value still notifies.
    BadgeNotification::Set("a", 0);
    EXPECT_EQ(listener.refreshes, 4);
    BadgeNotification::RemoveListener(&listener);
}

TEST_F(BadgeNotificationTest, ListenersWhosePrefixStartsTheChangedPathRefresh) {
    const struct {
        const char* prefix;
        const char* changed;
        bool refreshed;
    } cases[] = {
        {"shop", "shop/free_offer/a", true},
        {"shop", "shopkeeper", true},  // a text prefix, not a path-part prefix
        {"shop/free_offer/a", "shop", false},
        {"shop/free_offer/a", "shop/free_offer/b", false},
        {"", "anything", true},
        {"avatars", "shop", false},
    };
    for (const auto& c : cases) {
        RecordingListener listener(c.prefix);
        BadgeNotification::AddListener(&listener);
        // Clear notifies even though no count was set under the path. Rows expecting 0 also show
        // that adding a listener does not refresh it by itself.
        BadgeNotification::Clear(c.changed);
        EXPECT_EQ(listener.refreshes, c.refreshed ? 1 : 0) << c.prefix << " / " << c.changed;
        BadgeNotification::RemoveListener(&listener);
    }
}

TEST_F(BadgeNotificationTest, ListenerAddedTwiceRefreshesTwiceAndLeavesOneAtATime) {
    RecordingListener listener("x");
    BadgeNotification::AddListener(&listener);
    BadgeNotification::AddListener(&listener);
    BadgeNotification::Increment("x");
    EXPECT_EQ(listener.refreshes, 2);
    // Removes one of the two registrations, so the next change adds 1 and not 2. The last call
    // below removes the other before the local listener is destroyed.
    BadgeNotification::RemoveListener(&listener);
    BadgeNotification::Increment("x");
    EXPECT_EQ(listener.refreshes, 3);
    BadgeNotification::RemoveListener(&listener);
}

TEST_F(BadgeNotificationTest, ViewShowsCountWithThousandsSeparatorsAndHidesAtZero) {
    auto* go = engine::GameObject::Create("Badge");
    // The container is a child of the view's object, so hiding it leaves the view active and able
    // to show it again.
    auto* container = engine::GameObject::Create("Dot", go->transform());
    auto* text = container->AddComponent<engine::ui::Text>();
    auto* view = go->AddComponent<BadgeNotificationView>();
    view->container = container;
    view->countText = text;
    // Setting the prefix updates the view at once: the count is 0, so the container is hidden
    // before any change is announced.
    view->SetPathPrefix("shop");
    EXPECT_FALSE(container->activeSelf());

    const struct {
        int32_t count;
        const char* text;
    } cases[] = {{5, "5"}, {1234, "1,234"}, {1234567, "1,234,567"}};
    for (const auto& c : cases) {
        // Set replaces the count, so each row shows its own value and not a running total.
        BadgeNotification::Set("shop/offer", c.count);
        EXPECT_TRUE(container->activeSelf());
        EXPECT_EQ(text->text(), c.text);
    }
    BadgeNotification::Set("shop/offer", 0);
    EXPECT_FALSE(container->activeSelf());

    // A disabled view does not follow, and catches up as soon as it is enabled.
    view->setEnabled(false);
    BadgeNotification::Set("shop/offer", 12);
    EXPECT_FALSE(container->activeSelf());
    view->setEnabled(true);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(text->text(), "12");
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
