/*
 * Checks a scroll view that gives items to the entries overlapping its viewport and reuses them as
 * the content moves. The fixture's callbacks read its count and size fields, so a test changes
 * those fields, asks for an update and then drags or jumps. Many results are judged by comparing
 * the entries that have items with a set computed independently from the layout arithmetic. Counts
 * of prefab copies show whether items were reused or newly made. The last tests split text into
 * lines and show it through the same view in chunks of five.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
        // The callbacks read the fields at each call, so a new _count or _itemSize reaches the
        // view when an update asks for it.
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
        // managedItemCount does not drop when the data shrinks, so this also finds an item left
        // behind on an entry past the new end.
        for (int32_t i = 0; i < _view->managedItemCount(); ++i)
            if (_view->ItemAt(i)) shown.insert(i);
        return shown;
    }
    // The entries of 100 x 100 that overlap the view at the content's position, worked out from the layout
    // (10 to a column, 5 to a row when wrapping).
    std::set<int32_t> Overlapping() const {
        const Vector2 position = Position();
        // The content moves opposite to the view, and y points up, so entries lie at negative y.
        // At position (0, 100) the view spans y from -1100 to -100 in content coordinates.
        const Rect view(-position.x, -position.y - 1000.0f, 500.0f, 1000.0f);
        std::set<int32_t> seen;
        for (int32_t i = 0; i < _count; ++i) {
            Vector2 cell(0.0f, static_cast<float>(i));
            if (_view->layoutType == Layout::Horizontal) cell = {static_cast<float>(i), 0.0f};
            if (_view->layoutType == Layout::VerticalThenHorizontal)
                cell = {static_cast<float>(i / 10), static_cast<float>(i % 10)};
            if (_view->layoutType == Layout::HorizontalThenVertical)
                cell = {static_cast<float>(i % 5), static_cast<float>(i / 5)};
            const Rect rect(cell.x * 100.0f, -(cell.y + 1.0f) * 100.0f, 100.0f, 100.0f);
            // Strict comparisons: an entry that only touches an edge is not seen. At (0, 100)
            // entry 0 spans -100 to 0 and is out, while entry 10 spans -1100 to -1000 and is in.
            if (rect.xMin() < view.xMax() && rect.xMax() > view.xMin() && rect.yMin() < view.yMax() &&
                rect.yMax() > view.yMin())
                seen.insert(i);
        }
        return seen;
    }
    int32_t CopiesMade() const {
        // Copies in use plus copies waiting in the pool, so the sum grows when a new copy is made,
        // not when one changes hands.
        return QTXPrefabPool::CountSpawned(_template) + QTXPrefabPool::CountPooled(_template);
    }
    Vector2 Position() const { return _view->content()->anchoredPosition(); }

    RectTransform* _template = nullptr;
    QTXScrollView* _view = nullptr;
    int32_t _count = 1000;
    Vector2 _itemSize{100.0f, 100.0f};
    std::vector<int32_t> _filled;
};

struct ScrollCase {
    const char* name;
    Layout layout;
    Vector2 step;
    Vector2 end;
    Vector2 contentSize;
};

void PrintTo(const ScrollCase& value, std::ostream* out) {
    *out << value.name;
}

class ScrollThroughTest : public QTXScrollViewTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollThroughTest, KeepsItemsOnlyForTheEntriesInViewAndReusesThem) {
    const ScrollCase& c = GetParam();
    _view->layoutType = c.layout;
    _view->UpdateData(true);
    EXPECT_EQ(Shown(), Overlapping());
    EXPECT_EQ(_view->content()->rect().size(), c.contentSize);

    size_t peak = Shown().size();
    // A step of 47 does not divide 100, so the view's edges fall at many offsets within an entry.
    // The vertical case takes 2107 drags for 99000, the last one cut short at the end; the bound
    // of 3000 stops the loop if the end is never reached.
    for (int step = 0; step < 3000 && Position() != c.end; ++step) {
        ASSERT_TRUE(_view->Drag(c.step));
        ASSERT_EQ(Shown(), Overlapping()) << "at " << Position().x << ", " << Position().y;
        peak = std::max(peak, Shown().size());
    }
    EXPECT_EQ(Position(), c.end);
    EXPECT_TRUE(Shown().contains(999));
    // Every item that left the view was handed to an entry coming in: no more copies than were ever shown.
    EXPECT_EQ(CopiesMade(), static_cast<int32_t>(peak));
    // Dragging past the end is held at the last entry.
    _view->Drag(c.step * 10.0f);
    EXPECT_EQ(Position(), c.end);
}

// The end is the content size less the view size. Columns: 1000 entries at 10 to a column make 100
// columns, 10000 wide, and 10000 - 500 = 9500. Rows: 5 to a row make 200 rows, 20000 high, and
// 20000 - 1000 = 19000.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ScrollThroughTest,
    ::testing::Values(ScrollCase{"Vertical", Layout::Vertical, {0, 47}, {0, 99000}, {100, 100000}},
                      ScrollCase{"Horizontal", Layout::Horizontal, {-47, 0}, {-99500, 0}, {100000, 100}},
                      ScrollCase{
                          "Columns", Layout::VerticalThenHorizontal, {-47, 0}, {-9500, 0}, {10000, 1000}},
                      ScrollCase{"Rows", Layout::HorizontalThenVertical, {0, 47}, {0, 19000}, {500, 20000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QTXScrollViewTest, ScrollingByOneEntryRecyclesTheTopItemIntoTheNewOne) {
    using Edges = std::array<int32_t, 4>;
    _view->UpdateData(true);
    // In both checks the four indexes read as the first shown, the last shown, the one before the
    // first (held at 0) and the one after the last.
    EXPECT_EQ(_view->criticalItemIndex(), (Edges{0, 9, 0, 10}));
    RectTransform* top = _view->ItemAt(0);
    _filled.clear();
    _view->Drag({0.0f, 100.0f});
    EXPECT_EQ(_view->ItemAt(0), nullptr);
    EXPECT_EQ(_view->ItemAt(10), top);
    EXPECT_EQ(_filled, std::vector<int32_t>{10});
    EXPECT_EQ(_view->criticalItemIndex(), (Edges{1, 10, 0, 11}));
    // An item is placed by its lower left corner: entry 10 reaches from -1000 down to -1100.
    EXPECT_EQ(top->anchoredPosition(), Vector2(0.0f, -1100.0f));
    EXPECT_EQ(top->GetComponent<engine::ui::Text>()->text(), "10");
}

struct ShrinkCase {
    int32_t count;
    float contentHeight;
};

void PrintTo(const ShrinkCase& value, std::ostream* out) {
    *out << value.count;
}

class ShrinkTest : public QTXScrollViewTest, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(ShrinkTest, ReturnsTheItemsPastTheEndAndKeepsTheEntries) {
    _count = 50;
    _view->UpdateData(true);
    _view->ScrollTo(40);
    ASSERT_FALSE(Shown().empty());
    _count = GetParam().count;
    _view->UpdateData(true);
    // The 50 managed entries stay while the data count follows the new total; an index at or past
    // that total has an empty rectangle.
    EXPECT_EQ(_view->managedItemCount(), 50);
    EXPECT_EQ(_view->dataCount(), _count);
    // At the old offset of 4000 even 15 entries, which end at 1500, lie wholly above the view, so
    // both sets are empty until the step.
    EXPECT_EQ(Shown(), Overlapping());
    EXPECT_EQ(QTXPrefabPool::CountSpawned(_template), static_cast<int32_t>(Shown().size()));
    EXPECT_EQ(_view->content()->rect().height, GetParam().contentHeight);
    EXPECT_EQ(_view->GetItemLocalRect(_count), Rect());

    // The content is brought back inside the view, and the entries that come into view get items.
    Step();
    // With 15 entries the content settles at 500 and shows entries 5 to 14; 10 or fewer fit the
    // view, so it returns to 0.
    EXPECT_EQ(Position().y, std::max(0.0f, GetParam().contentHeight - 1000.0f));
    EXPECT_EQ(Shown(), Overlapping());
}

INSTANTIATE_TEST_SUITE_P(Counts, ShrinkTest,
                         ::testing::Values(ShrinkCase{10, 1000.0f}, ShrinkCase{15, 1500.0f},
                                           ShrinkCase{0, 0.0f}));

struct JumpCase {
    Layout layout;
    int32_t index;
    Vector2 position;
};

void PrintTo(const JumpCase& value, std::ostream* out) {
    *out << static_cast<int>(value.layout) << " to " << value.index;
}

class ScrollToTest : public QTXScrollViewTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ScrollToTest, PutsTheEntryAtTheLeadingEdgeOrStopsAtAnEnd) {
    _view->layoutType = GetParam().layout;
    _view->UpdateData(true);
    _view->ScrollTo(GetParam().index);
    EXPECT_NEAR(Position().x, GetParam().position.x, 0.5f);
    EXPECT_NEAR(Position().y, GetParam().position.y, 0.5f);
    EXPECT_EQ(Shown(), Overlapping());
}

// Entry 995 would need 99500, but the content ends at 99000. Indexes out of range are held to the
// nearest end. In the wrapping layouts a whole column or row is brought to the edge: 505 is in
// column 50, giving -5000, and 503 in row 100, giving 10000.
INSTANTIATE_TEST_SUITE_P(Indexes, ScrollToTest,
                         ::testing::Values(JumpCase{Layout::Vertical, 500, {0, 50000}},
                                           JumpCase{Layout::Vertical, 0, {0, 0}},
                                           JumpCase{Layout::Vertical, -5, {0, 0}},
                                           JumpCase{Layout::Vertical, 995, {0, 99000}},
                                           JumpCase{Layout::Vertical, 5000, {0, 99000}},
                                           JumpCase{Layout::Horizontal, 500, {-50000, 0}},
                                           JumpCase{Layout::Horizontal, -5, {0, 0}},
                                           JumpCase{Layout::Horizontal, 5000, {-99500, 0}},
                                           JumpCase{Layout::VerticalThenHorizontal, 505, {-5000, 0}},
                                           JumpCase{Layout::VerticalThenHorizontal, 999, {-9500, 0}},
                                           JumpCase{Layout::HorizontalThenVertical, 503, {0, 10000}},
                                           JumpCase{Layout::HorizontalThenVertical, 999, {0, 19000}}));

TEST_F(QTXScrollViewTest, FullySeenFollowsTheScrollAxis) {
    _view->UpdateData(true);
    // The view now covers -1050 to -50: entry 0 is cut at the top, entry 10 (-1100 to -1000) at
    // the bottom, and entry 1 lies inside.
    _view->Drag({0.0f, 50.0f});
    EXPECT_FALSE(_view->ShouldItemFullySeenAtIndex(0));
    EXPECT_TRUE(_view->ShouldItemFullySeenAtIndex(1));
    EXPECT_FALSE(_view->ShouldItemFullySeenAtIndex(10));
    EXPECT_FALSE(_view->ShouldItemFullySeenAtIndex(-1));
    // The second rectangle is inside in y (2 to 7) but beside the first in x (50 to 55). By
    // default just the scrolling axis counts; the last argument asks for both.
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
    // A wrapping layout scrolls across the direction it fills first: rows fill left to right, so
    // the content grows and scrolls downwards.
    const bool vertical = c.layout == Layout::Vertical || c.layout == Layout::HorizontalThenVertical;
    EXPECT_EQ(_view->vertical(), vertical);
    EXPECT_EQ(_view->horizontal(), !vertical);
}

// 25 entries at 10 to a column need 3 columns (300 wide), with entry 10 at the top of the second.
// 12 entries at 5 to a row need 3 rows (300 high), with entry 5 starting the second.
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
    // The incremental update applies the new size just to the entries it adds. Entries 0 to 2 keep
    // their height of 100 and end at -300, so entry 3 reaches down to -350. The full update
    // measures all of them again, and entry 1 then spans -50 to -100.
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
    EXPECT_EQ(Shown(), Overlapping());
    EXPECT_FALSE(_view->isUpdatePending());

    // While an update is pending, scrolling leaves the items alone.
    _view->UpdateDataIncrementally(false);
    _filled.clear();
    _view->Drag({0.0f, 100.0f});
    EXPECT_TRUE(_filled.empty());
    EXPECT_TRUE(Shown().contains(0));
    Step();
    EXPECT_EQ(Shown(), Overlapping());

    _view->gameObject()->SetActive(false);
    // The content is still at 100 from the drag, so of three entries only 1 and 2 overlap the view
    // when the update runs; entry 0 touches its top edge.
    _count = 3;
    _view->UpdateData(false);
    Step();
    EXPECT_TRUE(_view->isUpdatePending());
    _view->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), Overlapping());
    // The next frame pulls the shortened content back to the top.
    Step();
    EXPECT_EQ(Shown(), (std::set<int32_t>{0, 1, 2}));

    // Turned off and on again within one frame, the view still runs the update at its end.
    _count = 5;
    _view->UpdateData(false);
    _view->gameObject()->SetActive(false);
    _view->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(_view->isUpdatePending());
    EXPECT_EQ(Shown(), Overlapping());
}

TEST_F(QTXScrollViewTest, AnEntryThatGetsNoItemDoesNotStopTheOthers) {
    // The get callback has nothing for the first and the last entry.
    _view->SetItemGetAndRecycleFunc(
        [this](int32_t index) {
            return index == 0 || index == 999 ? nullptr : QTXPrefabPool::Spawn(_template);
        },
        [](RectTransform* item) { QTXPrefabPool::Recycle(item); });
    _view->UpdateData(true);
    // The drags put the entry without an item at the top edge (10), then at the bottom edge (held
    // at 99000), and then go back up to 98990, where entry 989 has to come in although 999 has no
    // item.
    for (const float step : {10.0f, 99000.0f, -10.0f}) {
        _view->Drag({0.0f, step});
        std::set<int32_t> expected = Overlapping();
        expected.erase(0);
        expected.erase(999);
        EXPECT_EQ(Shown(), expected) << "at " << Position().y;
    }
}

TEST_F(QTXScrollViewTest, AViewWithoutARectangleWaitsForOne) {
    auto* view = GameObject::Create("Bare")->AddComponent<QTXScrollView>();
    view->setContent(_view->content());
    view->itemTemplate = _template;
    view->SetItemCountFunc([] { return 10; });
    // Even an immediate update is put off, since the object has no RectTransform to measure the
    // view by.
    view->UpdateData(true);
    EXPECT_TRUE(view->isUpdatePending());
    EXPECT_EQ(view->ItemAt(0), nullptr);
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
    // The view does not reparent a returned item; it is still under the content unless the recycle
    // callback moves it.
    EXPECT_EQ(made[0]->transform()->parent(), _view->content()->transform());

    // A get without a recycle clears both: the pool serves again.
    _view->SetItemGetAndRecycleFunc([&](int32_t) { return nullptr; }, {});
    // Entry 11 comes in. Had the new get callback been kept, the entry would have received nothing
    // and no copy would have been made.
    _view->Drag({0.0f, 100.0f});
    EXPECT_EQ(CopiesMade(), 1);
}

TEST_F(QTXScrollViewTest, DestroyingTheViewDestroysThePooledCopies) {
    _view->UpdateData(true);
    _count = 0;
    _view->UpdateData(true);
    // Without pooled copies at this point, the zero at the end would prove nothing.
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

// "\r\n" counts as one break, and a lone "\r" or "\n" counts too. n breaks give n + 1 lines, so
// "a\n" ends in an empty line unless empty ones are removed.
INSTANTIATE_TEST_SUITE_P(Texts, GetLinesTest,
                         ::testing::Values(LinesCase{"a\r\nb\rc\nd", false, {"a", "b", "c", "d"}},
                                           LinesCase{"a\n\nb", false, {"a", "", "b"}},
                                           LinesCase{"a\n\nb", true, {"a", "b"}},
                                           LinesCase{"a\n", false, {"a", ""}}, LinesCase{"", false, {""}},
                                           LinesCase{"", true, {}},
                                           LinesCase{"\r\n\r\n", false, {"", "", ""}}));

TEST_F(QTXScrollViewTest, ScrollableTextShowsFiveLineChunks) {
    auto* text = _view->gameObject()->AddComponent<QTXScrollableText>();
    // Takes the fixture's size and update callbacks out, so the texts checked below cannot be the
    // indexes they write.
    _view->SetItemSizeFunc({});
    _view->SetUpdateFunc({});
    text->Init("1\n2\n3\n\n5\n6\n7\n8\n9\n10\n11\n12");
    // An empty line counts towards the five, so the first chunk holds "1", "2", "3", the empty
    // line and "5"; the last takes the remaining two.
    EXPECT_EQ(text->chunks(), (std::vector<std::string>{"1\n2\n3\n\n5", "6\n7\n8\n9\n10", "11\n12"}));
    EXPECT_TRUE(Shown().empty());
    Step();
    ASSERT_EQ(Shown(), (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(_view->ItemAt(2)->GetComponent<engine::ui::Text>()->text(), "11\n12");
    EXPECT_TRUE(_view->ItemAt(2)->gameObject()->activeSelf());
}

TEST_F(QTXScrollViewTest, ScrollableTextRecyclesItsChunksThroughALongText) {
    auto* text = _view->gameObject()->AddComponent<QTXScrollableText>();
    _view->SetItemSizeFunc({});
    _view->SetUpdateFunc({});
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += std::to_string(i) + "\n";
    text->Init(lines);
    // Each of the 200 numbers is followed by a break, so there are 201 lines, the last one empty:
    // 40 full chunks and one more for it.
    ASSERT_EQ(text->chunks().size(), 41u);
    EXPECT_EQ(text->chunks().back(), "");
    Step();
    _count = text->ItemCountFunc();
    ASSERT_EQ(Shown(), Overlapping());

    RectTransform* top = _view->ItemAt(0);
    _view->Drag({0.0f, 100.0f});
    EXPECT_EQ(_view->ItemAt(10), top);
    EXPECT_EQ(top->GetComponent<engine::ui::Text>()->text(), "50\n51\n52\n53\n54");
    _view->ScrollTo(39);
    // The 41 chunks end at 4100, so the jump stops at 3100 and shows 31 to 40.
    EXPECT_EQ(Shown(), Overlapping());
    EXPECT_EQ(_view->ItemAt(39)->GetComponent<engine::ui::Text>()->text(), "195\n196\n197\n198\n199");
    // The positions visited are multiples of 100, so ten items cover the view at each of them and
    // the jump reuses them all.
    EXPECT_EQ(CopiesMade(), 10);
}

}  // namespace
}  // namespace QTX
