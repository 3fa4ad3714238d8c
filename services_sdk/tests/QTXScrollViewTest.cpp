#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "services_sdk/UI/ScrollView/QTXScrollView.h"
#include "services_sdk/UI/ScrollView/QTXScrollableText.h"
#include "services_sdk/UI/ScrollView/StringExtensionMethods.h"
#include "services_sdk/Utils/QTXPrefabPool.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using Layout = QTXScrollView::ItemLayoutType;

// A 500 x 1000 view over entries of 100 x 100 (unless a test sizes them otherwise).
class QTXScrollViewTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        engine::Prefabs::Register("Cell", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<engine::ui::Text>();
        });
        _template = engine::Instantiate(engine::Prefab("Cell"))->GetComponent<RectTransform>();
        _template->gameObject()->SetActive(false);

        GameObject* root = GameObject::Create("Scroll");
        root->AddComponent<RectTransform>()->setSizeDelta({500.0f, 1000.0f});
        _view = root->AddComponent<QTXScrollView>();
        GameObject* content = GameObject::Create("Content", root->transform());
        _view->setContent(content->AddComponent<RectTransform>());
        _view->itemTemplate = _template;
        _view->SetItemCountFunc([this] { return _count; });
        _view->SetItemSizeFunc([this](int32_t) { return _itemSize; });
        _view->SetUpdateFunc([this](int32_t index, RectTransform* item) {
            _filled.push_back(index);
            item->GetComponent<engine::ui::Text>()->setText(std::to_string(index));
        });
    }
    void TearDown() override {
        SdkTest::TearDown();
        engine::Prefabs::Clear();
    }

    // The entries that have items.
    std::set<int32_t> Shown() const {
        std::set<int32_t> shown;
        for (int32_t i = 0; i < _view->managedItemCount(); ++i)
            if (_view->ItemAt(i)) shown.insert(i);
        return shown;
    }
    // The entries a vertical list of 100-high entries overlaps with the content scrolled by offset.
    std::set<int32_t> Overlapping(float offset) const {
        std::set<int32_t> seen;
        for (int32_t i = 0; i < _count; ++i)
            if (i * 100.0f < offset + 1000.0f && (i + 1) * 100.0f > offset) seen.insert(i);
        return seen;
    }
    int32_t CopiesMade() const {
        return QTXPrefabPool::CountSpawned(_template) + QTXPrefabPool::CountPooled(_template);
    }
    float Offset() const { return _view->content()->anchoredPosition().y; }

    RectTransform* _template = nullptr;
    QTXScrollView* _view = nullptr;
    int32_t _count = 1000;
    Vector2 _itemSize{100.0f, 100.0f};
    std::vector<int32_t> _filled;
};

TEST_F(QTXScrollViewTest, KeepsItemsOnlyForTheEntriesInViewWhileScrollingThroughTheList) {
    _view->UpdateData(true);
    EXPECT_EQ(Shown(), Overlapping(0.0f));
    EXPECT_EQ(_view->content()->rect().height, 100000.0f);
    const int32_t warm = CopiesMade();

    for (int step = 0; step < 3000 && Offset() < 99000.0f; ++step) {
        ASSERT_TRUE(_view->Drag({0.0f, 47.0f}));
        ASSERT_EQ(Shown(), Overlapping(Offset())) << "at " << Offset();
    }
    EXPECT_EQ(Offset(), 99000.0f);
    EXPECT_EQ(Shown(), (std::set<int32_t>{990, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
    // One more item than fit at rest covers a view cut across two entries; nothing else was made.
    EXPECT_LE(CopiesMade(), warm + 1);
    // Dragging past the end is held at the last entry.
    _view->Drag({0.0f, 500.0f});
    EXPECT_EQ(Offset(), 99000.0f);
}

TEST_F(QTXScrollViewTest, ScrollingByOneEntryRecyclesTheTopItemIntoTheNewOne) {
    _view->UpdateData(true);
    RectTransform* top = _view->ItemAt(0);
    _filled.clear();
    _view->Drag({0.0f, 100.0f});
    EXPECT_EQ(_view->ItemAt(0), nullptr);
    EXPECT_EQ(_view->ItemAt(10), top);
    EXPECT_EQ(_filled, std::vector<int32_t>{10});
    EXPECT_EQ(top->anchoredPosition(), Vector2(0.0f, -1100.0f));
    EXPECT_EQ(top->GetComponent<engine::ui::Text>()->text(), "10");
}

TEST_F(QTXScrollViewTest, ShrinkingTheDataReturnsTheItemsPastTheEnd) {
    _count = 50;
    _view->UpdateData(true);
    _view->ScrollTo(5);
    ASSERT_EQ(Shown(), Overlapping(500.0f));
    _count = 10;
    _view->UpdateData(true);
    EXPECT_EQ(_view->managedItemCount(), 50);
    EXPECT_EQ(_view->dataCount(), 10);
    for (const int32_t index : Shown())
        EXPECT_LT(index, 10);
    EXPECT_EQ(QTXPrefabPool::CountSpawned(_template), static_cast<int32_t>(Shown().size()));
    EXPECT_EQ(_view->content()->rect().height, 1000.0f);
    EXPECT_EQ(_view->GetItemLocalRect(10), Rect());
}

struct JumpCase {
    int32_t index;
    float offset;
};

void PrintTo(const JumpCase& value, std::ostream* out) {
    *out << value.index;
}

class ScrollToTest : public QTXScrollViewTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ScrollToTest, PutsTheEntryAtTheTopOrStopsAtAnEnd) {
    _view->UpdateData(true);
    _view->ScrollTo(GetParam().index);
    EXPECT_NEAR(Offset(), GetParam().offset, 0.5f);
    EXPECT_EQ(Shown(), Overlapping(Offset()));
}

INSTANTIATE_TEST_SUITE_P(Indexes, ScrollToTest,
                         ::testing::Values(JumpCase{500, 50000.0f}, JumpCase{0, 0.0f}, JumpCase{-5, 0.0f},
                                           JumpCase{995, 99000.0f}, JumpCase{5000, 99000.0f}));

TEST_F(QTXScrollViewTest, FullySeenFollowsTheScrollAxis) {
    _view->UpdateData(true);
    _view->Drag({0.0f, 50.0f});
    EXPECT_FALSE(_view->ShouldItemFullySeenAtIndex(0));
    EXPECT_TRUE(_view->ShouldItemFullySeenAtIndex(1));
    EXPECT_FALSE(_view->ShouldItemFullySeenAtIndex(10));
    EXPECT_FALSE(_view->ShouldItemFullySeenAtIndex(-1));
    EXPECT_TRUE(_view->IsRectContains(Rect(0, 0, 10, 10), Rect(50, 2, 5, 5)));
    EXPECT_FALSE(_view->IsRectContains(Rect(0, 0, 10, 10), Rect(50, 2, 5, 5), true));
}

struct LayoutCase {
    const char* name;
    Layout layout;
    int32_t count;
    int32_t index;
    Rect rect;
    Vector2 contentSize;
};

void PrintTo(const LayoutCase& value, std::ostream* out) {
    *out << value.name;
}

class LayoutTest : public QTXScrollViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesEntriesAndSizesTheContentToReachTheLast) {
    const LayoutCase& c = GetParam();
    _view->layoutType = c.layout;
    _count = c.count;
    _view->UpdateData(true);
    EXPECT_EQ(_view->GetItemLocalRect(c.index), c.rect);
    EXPECT_EQ(_view->content()->rect().size(), c.contentSize);
    const bool vertical = c.layout == Layout::Vertical || c.layout == Layout::HorizontalThenVertical;
    EXPECT_EQ(_view->vertical(), vertical);
    EXPECT_EQ(_view->horizontal(), !vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    ::testing::Values(
        LayoutCase{"Vertical", Layout::Vertical, 30, 3, Rect(0, -400, 100, 100), Vector2(100, 3000)},
        LayoutCase{"Horizontal", Layout::Horizontal, 30, 3, Rect(300, -100, 100, 100), Vector2(3000, 100)},
        LayoutCase{"ColumnsWrapAtTheViewHeight", Layout::VerticalThenHorizontal, 25, 10,
                   Rect(100, -100, 100, 100), Vector2(300, 1000)},
        LayoutCase{"RowsWrapAtTheViewWidth", Layout::HorizontalThenVertical, 12, 5, Rect(0, -200, 100, 100),
                   Vector2(500, 300)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QTXScrollViewTest, AnIncrementalUpdateKeepsKnownRectanglesAndAddsNewEntries) {
    _count = 3;
    _view->UpdateData(true);
    _itemSize = {100.0f, 50.0f};
    _count = 5;
    _view->UpdateDataIncrementally(true);
    EXPECT_EQ(_view->GetItemLocalRect(1), Rect(0, -200, 100, 100));
    EXPECT_EQ(_view->GetItemLocalRect(3), Rect(0, -350, 100, 50));
    _view->UpdateData(true);
    EXPECT_EQ(_view->GetItemLocalRect(1), Rect(0, -100, 100, 50));
}

TEST_F(QTXScrollViewTest, ADeferredUpdateRunsAtTheEndOfTheFrameAndWaitsWhileInactive) {
    _view->UpdateData(false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(_view->isUpdatePending());
    Step();
    EXPECT_EQ(Shown(), Overlapping(0.0f));
    EXPECT_FALSE(_view->isUpdatePending());

    _view->gameObject()->SetActive(false);
    _count = 3;
    _view->UpdateData(false);
    Step();
    EXPECT_TRUE(_view->isUpdatePending());
    _view->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), (std::set<int32_t>{0, 1, 2}));
}

TEST_F(QTXScrollViewTest, GetAndRecycleCallbacksReplaceThePool) {
    std::vector<RectTransform*> made;
    std::vector<RectTransform*> returned;
    _view->SetItemGetAndRecycleFunc(
        [&](int32_t) {
            auto* item = GameObject::Create("Own")->AddComponent<RectTransform>();
            item->gameObject()->AddComponent<engine::ui::Text>();
            made.push_back(item);
            return item;
        },
        [&](RectTransform* item) { returned.push_back(item); });
    _view->UpdateData(true);
    EXPECT_EQ(made.size(), 10u);
    EXPECT_EQ(CopiesMade(), 0);
    _view->Drag({0.0f, 100.0f});
    EXPECT_EQ(returned, std::vector<RectTransform*>{made[0]});
    EXPECT_EQ(made[0]->transform()->parent(), _view->content()->transform());

    // A get without a recycle clears both: the pool serves again.
    _view->SetItemGetAndRecycleFunc([&](int32_t) { return nullptr; }, {});
    _view->Drag({0.0f, 100.0f});
    EXPECT_EQ(CopiesMade(), 1);
}

TEST_F(QTXScrollViewTest, DestroyingTheViewDestroysThePooledCopies) {
    _view->UpdateData(true);
    _count = 0;
    _view->UpdateData(true);
    ASSERT_GT(QTXPrefabPool::CountPooled(_template), 0);
    engine::Object::Destroy(_view->gameObject());
    Step();
    EXPECT_EQ(QTXPrefabPool::CountPooled(_template), 0);
}

struct LinesCase {
    const char* text;
    bool removeEmpty;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& value, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(value.text));
}

class GetLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(GetLinesTest, SplitsOnEveryKindOfLineBreak) {
    EXPECT_EQ(StringExtensionMethods::GetLines(GetParam().text, GetParam().removeEmpty), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, GetLinesTest,
                         ::testing::Values(LinesCase{"a\r\nb\rc\nd", false, {"a", "b", "c", "d"}},
                                           LinesCase{"a\n\nb", false, {"a", "", "b"}},
                                           LinesCase{"a\n\nb", true, {"a", "b"}},
                                           LinesCase{"a\n", false, {"a", ""}}, LinesCase{"", false, {""}},
                                           LinesCase{"", true, {}},
                                           LinesCase{"\r\n\r\n", false, {"", "", ""}}));

TEST_F(QTXScrollViewTest, ScrollableTextShowsFiveLineChunks) {
    auto* text = _view->gameObject()->AddComponent<QTXScrollableText>();
    _view->SetItemSizeFunc({});
    _view->SetUpdateFunc({});
    text->Init("1\n2\n3\n\n5\n6\n7\n8\n9\n10\n11\n12");
    EXPECT_EQ(text->chunks(), (std::vector<std::string>{"1\n2\n3\n\n5", "6\n7\n8\n9\n10", "11\n12"}));
    EXPECT_TRUE(Shown().empty());
    Step();
    ASSERT_EQ(Shown(), (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(_view->ItemAt(2)->GetComponent<engine::ui::Text>()->text(), "11\n12");
    EXPECT_TRUE(_view->ItemAt(2)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace QTX
