/*
 * Steps an AppearableList and a VLayout through exact frame counts and checks what they did by
 * then. RecordingItem and RecordingGroup act as list entries: the list calls Play on an item,
 * which appends a record to the vector behind Plays(), and the tests compare names, animations and
 * frame numbers from it. The fixture empties that vector before a test builds its list. The layout
 * tests create children with known heights and pivots, then compare top edges and total height
 * with worked values.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Animator.h"
#include "platform/UI/RectTransform.h"
#include "view_framework/UI/AppearableList/AppearableAnimator.h"
#include "view_framework/UI/AppearableList/AppearableList.h"
#include "view_framework/UI/AppearableList/VLayout.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

struct PlayRecord {
    std::string item;
    std::string animation;
    int frame;
};

// The vector is a function-local static, so items can reach it without a pointer to the fixture.
// It outlives a single test, which is why SetUp has to clear it.
std::vector<PlayRecord>& Plays() {
    static std::vector<PlayRecord> plays;
    return plays;
}

class RecordingItem : public engine::Behaviour, public AppearableList::IAppearable {
public:
    void Play(const std::string& name) override {
        Plays().push_back({gameObject()->name(), name, engine::Time::frameCount()});
    }
};

class RecordingGroup : public engine::Behaviour, public AppearableList::IAppearableGroup {
public:
    std::vector<RecordingItem*> items;
    void GetAppearables(std::vector<AppearableList::IAppearable*>& list) override {
        // Appends rather than assigns, since the list may already hold entries from earlier
        // objects. The range insert converts RecordingItem pointers to interface pointers.
        list.insert(list.end(), items.begin(), items.end());
    }
};

class AppearableListTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Plays().clear();
        list = engine::GameObject::Create("List")->AddComponent<AppearableList>();
    }

    // Items become children of the list object in creation order, and some tests rely on that
    // order to fetch them by child index.
    engine::GameObject* Item(const std::string& name, bool active = true) {
        auto* go = engine::GameObject::Create(name, list->transform());
        go->AddComponent<RecordingItem>();
        go->SetActive(active);
        return go;
    }

    static std::vector<std::string> PlayedItems() {
        std::vector<std::string> names;
        for (const auto& play : Plays())
            names.push_back(play.item);
        return names;
    }

    AppearableList* list = nullptr;
};

TEST_F(AppearableListTest, ItemsPlayOneIntervalApartAndSkipInactiveOnes) {
    for (const auto* name : {"a", "b", "c", "d", "e"})
        list->appearableObjects.emplace_back(Item(name));
    Item("hidden", false);
    // "hidden" was created sixth, so it is child 5. It goes in at position 2, between "b" and "c",
    // where a wait spent on it would shift the frames of the later items.
    list->appearableObjects.insert(list->appearableObjects.begin() + 2,
                                   list->transform()->GetChild(5)->gameObject());
    list->appearableObjects.emplace_back(nullptr);

    // Taken before the call because the first item plays within it, in the same frame.
    const int start = engine::Time::frameCount();
    auto task = list->PlayAppear();
    // 0.1 s at 60 fps is 6 frames; five items take 30 frames, the hidden one none.
    Step(29);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    EXPECT_EQ(PlayedItems(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    for (std::size_t i = 0; i < Plays().size(); ++i) {
        EXPECT_EQ(Plays()[i].animation, "Appear");
        // With 6 frames per interval, "c" at i = 2 has to play at start + 12, although the hidden
        // entry stands before it.
        EXPECT_EQ(Plays()[i].frame, start + 6 * static_cast<int>(i));
    }
    // Seven entries went in; the inactive one and the null one are left out of the collected
    // items.
    EXPECT_EQ(list->appearables.size(), 5u);
}

TEST_F(AppearableListTest, GroupAddsItsItemsInPlaceAndWaitsFollowGameTime) {
    auto* group = engine::GameObject::Create("Group", list->transform());
    auto* recording = group->AddComponent<RecordingGroup>();
    for (const auto* name : {"g1", "g2"})
        recording->items.push_back(Item(name)->GetComponent<RecordingItem>());
    // The group sits between two plain items, so its two members must come out in the middle, not
    // at the end.
    list->appearableObjects = {Item("first"), group, Item("last")};
    list->interval = 0.5f;
    engine::Time::setTimeScale(0.5f);

    // At half speed a 0.5 s wait lasts 1 s of real time, which is 60 frames per item. The wait
    // after the last item counts too, hence 4 * 60 and not 3 * 60.
    auto task = list->PlayDisappear();
    // Four items of 0.5 s game time each, at half speed: 240 frames.
    Step(239);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(PlayedItems(), (std::vector<std::string>{"first", "g1", "g2", "last"}));
    EXPECT_EQ(Plays().back().animation, "Disappear");
}

TEST_F(AppearableListTest, CancellingDuringAWaitEndsTheSequenceAsCancelled) {
    std::vector<AppearableList::IAppearable*> items;
    for (const auto* name : {"a", "b", "c"})
        items.push_back(Item(name)->GetComponent<RecordingItem>());
    // An item destroyed before its turn is passed over.
    engine::Object::Destroy(list->transform()->GetChild(1)->gameObject());
    engine::CancellationTokenSource source;

    auto task = AppearableList::Play(items, 0.1f, "Pop", source.token());
    Step(1);
    // Cancels one frame into the 6-frame wait that follows "a". The ten steps after it are longer
    // than that wait, so a sequence that ran on would have played another item.
    source.Cancel();
    Step(10);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(PlayedItems(), std::vector<std::string>{"a"});
}

TEST_F(AppearableListTest, PlayOnEnableAndAnimatorItems) {
    auto* go = engine::GameObject::Create("Card");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState("Idle", 1.0f, true);
    animator->AddState("Appear", 0.3f);
    go->AddComponent<AppearableAnimator>();

    auto* host = engine::GameObject::Create("Popup");
    // The host is inactive while the flag and the objects are set, so enabling it is what starts
    // the animation with everything in place.
    host->SetActive(false);
    auto* popupList = host->AddComponent<AppearableList>();
    popupList->playOnEnable = true;
    popupList->appearableObjects = {go};
    host->SetActive(true);
    // No step is needed: the item has left its first state "Idle" by the time SetActive returns.
    EXPECT_EQ(animator->currentState(), "Appear");
}

// heights, pivots and active run in parallel, one element per child, while tops has elements for
// the active children alone.
struct LayoutCase {
    const char* name;
    std::vector<float> heights;
    std::vector<float> pivots;
    std::vector<bool> active;
    int padTop, padBottom, spacing;
    std::vector<float> tops;  // expected top edge below the layout's top, per active child
    float height;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class VLayoutTest : public FrameworkTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        root = engine::GameObject::Create("Layout");
        rect = root->AddComponent<engine::RectTransform>();
        rect->setSizeDelta({300, 10});
    }

    engine::RectTransform* Child(float height, float pivotY, bool active) {
        auto* go = engine::GameObject::Create("Child", root->transform());
        auto* child = go->AddComponent<engine::RectTransform>();
        child->setSizeDelta({50, height});
        child->setPivot({0.5f, pivotY});
        // An arbitrary position to recognise later: the layout must keep the x of 7, and an
        // inactive child must keep both values.
        child->setAnchoredPosition({7, 3});
        go->SetActive(active);
        return child;
    }

    // Gives the distance from the layout's top down to the child's top edge, for a child anchored
    // to that top. A child 100 high with pivot 0.5 at y = -70 gives 70 - 100 * 0.5 = 20.
    static float Top(const engine::RectTransform* child) {
        return -child->anchoredPosition().y - child->rect().height * (1 - child->pivot().y);
    }

    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_P(VLayoutTest, StacksActiveChildrenFromTheTop) {
    const LayoutCase& c = GetParam();
    std::vector<engine::RectTransform*> children;
    for (std::size_t i = 0; i < c.heights.size(); ++i)
        children.push_back(Child(c.heights[i], c.pivots[i], c.active[i]));
    auto* layout = root->AddComponent<VLayout>();
    layout->padTop = c.padTop;
    layout->padBottom = c.padBottom;
    layout->spacing = c.spacing;
    layout->Refresh();

    EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(rect->rect().height, c.height);
    // Index into tops; it moves on for active children and so falls behind i once a child is
    // inactive.
    std::size_t next = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!c.active[i]) {
            EXPECT_EQ(children[i]->anchoredPosition(), engine::Vector2(7, 3));
            continue;
        }
        // An ASSERT, because going on would read past the end of tops.
        ASSERT_LT(next, c.tops.size());
        EXPECT_FLOAT_EQ(Top(children[i]), c.tops[next++]) << i;
        EXPECT_FLOAT_EQ(children[i]->anchoredPosition().x, 7.0f);
        EXPECT_FLOAT_EQ(children[i]->anchorMin().y, 1.0f);
        EXPECT_FLOAT_EQ(children[i]->anchorMax().y, 1.0f);
    }
    // Catches a case that lists more top edges than it has active children.
    EXPECT_EQ(next, c.tops.size());
}

// ThreeChildren: the tops are 20, 20 + 100 + 10 = 130 and 130 + 50 + 10 = 190, and the height is
// 190 + 80 + 30 = 300. With no active child just the two paddings remain, 20 + 30 = 50 and 5 + 6 =
// 11. An inactive child in the middle adds neither its height nor a second gap: 100 + 4 = 104,
// then 104 + 80 = 184.
INSTANTIATE_TEST_SUITE_P(Cases, VLayoutTest,
                         ::testing::Values(LayoutCase{"ThreeChildren",
                                                      {100, 50, 80},
                                                      {0.5f, 0, 1},
                                                      {true, true, true},
                                                      20,
                                                      30,
                                                      10,
                                                      {20, 130, 190},
                                                      300},
                                           LayoutCase{"NoChildren", {}, {}, {}, 20, 30, 10, {}, 50},
                                           LayoutCase{
                                               "OnlyInactive", {40}, {0.5f}, {false}, 5, 6, 10, {}, 11},
                                           LayoutCase{"InactiveInTheMiddle",
                                                      {100, 50, 80},
                                                      {0.5f, 0.5f, 0.5f},
                                                      {true, false, true},
                                                      0,
                                                      0,
                                                      4,
                                                      {0, 104},
                                                      184}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VLayoutTest, FollowsChildAndWidthChangesButOnlyRestoresHeight) {
    auto* first = Child(40, 0.5f, true);
    auto* layout = root->AddComponent<VLayout>();
    layout->spacing = 10;
    Step();
    EXPECT_FLOAT_EQ(rect->rect().height, 40.0f);

    // A new child is laid out at the next frame.
    auto* second = Child(60, 0.5f, true);
    Step();
    // The second child starts below the first and one gap, 40 + 10 = 50, and ends at 50 + 60 =
    // 110, the new layout height.
    EXPECT_FLOAT_EQ(Top(second), 50.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 110.0f);

    // A height change is undone without laying out again.
    first->setAnchoredPosition({0, 500});
    rect->setSizeDelta({300, 999});
    Step();
    EXPECT_FLOAT_EQ(rect->rect().height, 110.0f);
    EXPECT_FLOAT_EQ(first->anchoredPosition().y, 500.0f);

    // A width change lays out again.
    rect->setSizeDelta({320, 110});
    Step();
    EXPECT_FLOAT_EQ(Top(first), 0.0f);

    // A child destroyed at the end of one frame and replaced in the next (the new one may take its
    // memory) is laid out.
    engine::Object::Destroy(second->gameObject());
    Step();
    Child(70, 0.5f, true);
    Step();
    // The first child, one gap and the replacement: 40 + 10 + 70 = 120.
    EXPECT_FLOAT_EQ(rect->rect().height, 120.0f);
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
