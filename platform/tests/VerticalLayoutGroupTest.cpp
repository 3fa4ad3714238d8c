/*
 * Checks where VerticalLayoutGroup puts its children and what preferred height it reports. The
 * fixture builds a 400 by 1000 content object with three rows of different set-up, one of them
 * inactive. The placement test sets an alignment, steps a frame and then compares row edges with
 * the content's edges, while the height test reads the value directly after switching rows off.
 */
#include "platform/UI/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"

namespace engine::ui {
namespace {

using Alignment = VerticalLayoutGroup::ChildAlignment;

class VerticalLayoutGroupTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content = GameObject::Create("Content");
        content->AddComponent<RectTransform>()->setSizeDelta({400, 1000});
        layout = content->AddComponent<VerticalLayoutGroup>();
        // As the expected values below show, the order is left, right, top, bottom.
        layout->padding = {10, 30, 20, 5};
        layout->spacing = 10;
        // A row stretched across its parent, an inactive one, and one with an off-centre pivot.
        rows[0] = AddRow({-300, 100});
        // Between anchors at 0 and 1 the size delta is added to the parent's width, so this row is
        // 400 - 300 = 100 wide.
        rows[0]->setAnchorMin({0, 0.5f});
        rows[0]->setAnchorMax({1, 0.5f});
        rows[1] = AddRow({200, 50});
        rows[1]->gameObject()->SetActive(false);
        rows[2] = AddRow({150, 80});
        // A pivot off the centre shows up any placement that treats the pivot as the middle or a
        // corner of the row.
        rows[2]->setPivot({0.2f, 0.9f});
    }

    RectTransform* AddRow(Vector2 size) {
        auto* row = GameObject::Create("Row", content->transform())->AddComponent<RectTransform>();
        row->setSizeDelta(size);
        return row;
    }

    // Edges measured from the content's left and top edges, through the top-left corners.
    float LeftOf(const RectTransform& row) const {
        return row.GetWorldCorners()[1].x - content->GetComponent<RectTransform>()->GetWorldCorners()[1].x;
    }
    // World y grows upwards, so the row is subtracted from the content here, the reverse of
    // LeftOf, to make distances downwards positive.
    float TopOf(const RectTransform& row) const {
        return content->GetComponent<RectTransform>()->GetWorldCorners()[1].y - row.GetWorldCorners()[1].y;
    }

    GameObject* content = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    RectTransform* rows[3] = {};
};

TEST_F(VerticalLayoutGroupTest, StacksActiveChildrenFromTheTopAtTheAlignment) {
    // The padded width is 400 - 10 - 30 = 360. Centred, the first row starts at 10 + 130 = 140 and
    // the last at 10 + 105 = 115; on the right they start at 270 and 220.
    const struct {
        const char* name;
        Alignment alignment;
        float firstLeft;
        float lastLeft;
    } cases[] = {
        {"left", Alignment::UpperLeft, 10, 10},
        {"centre of the padded row", Alignment::UpperCenter, 10 + (360 - 100) / 2.0f,
         10 + (360 - 150) / 2.0f},
        {"right", Alignment::UpperRight, 400 - 30 - 100, 400 - 30 - 150},
    };
    for (const auto& c : cases) {
        layout->childAlignment = c.alignment;
        Step();
        EXPECT_FLOAT_EQ(LeftOf(*rows[0]), c.firstLeft) << c.name;
        EXPECT_FLOAT_EQ(LeftOf(*rows[2]), c.lastLeft) << c.name;
        EXPECT_FLOAT_EQ(TopOf(*rows[0]), 20) << c.name;
        // The inactive row takes no place.
        EXPECT_FLOAT_EQ(TopOf(*rows[2]), 20 + 100 + 10) << c.name;
        // The group moves rows but leaves their sizes alone, even for the stretched one.
        EXPECT_FLOAT_EQ(rows[0]->rect().width, 100) << c.name;
        EXPECT_FLOAT_EQ(rows[2]->rect().width, 150) << c.name;
        EXPECT_FLOAT_EQ(rows[2]->rect().height, 80) << c.name;
    }
}

TEST_F(VerticalLayoutGroupTest, PreferredHeightCountsPaddingAndSpacingBetweenActiveRows) {
    // 215 in all: the inactive row adds neither its 50 nor a second gap.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 100 + 10 + 80 + 5);
    // With one row left there is no gap to count, so 10 goes along with the 80.
    rows[2]->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 100 + 5);
    // No active rows leaves just the top and bottom padding, not a negative gap.
    rows[0]->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 5);
}

}  // namespace
}  // namespace engine::ui
