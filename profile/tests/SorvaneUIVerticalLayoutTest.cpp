/*
 * Lays out three rows of known heights under a padded, spaced vertical layout, switches the middle
 * one off, and after one step checks where the others landed and what height the layout asks for.
 */
#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "profile/Sorvane/UI/VerticalLayoutGroup.h"

namespace Sorvane::UI {
namespace {

using SorvaneUIVerticalLayoutTest = engine::testing::EngineTest;

TEST_F(SorvaneUIVerticalLayoutTest, StacksActiveChildrenFromTheTop) {
    auto* content = engine::GameObject::Create("Content");
    content->AddComponent<engine::RectTransform>()->setSizeDelta({400, 1000});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->padding.top = 20;
    layout->padding.bottom = 5;
    layout->spacing = 10;
    engine::RectTransform* rows[3];
    const float heights[] = {100, 50, 80};
    for (int i = 0; i < 3; ++i) {
        rows[i] =
            engine::GameObject::Create("Row", content->transform())->AddComponent<engine::RectTransform>();
        rows[i]->setSizeDelta({400, heights[i]});
    }
    rows[1]->gameObject()->SetActive(false);
    Step();

    // Pinned to the top edge, each row's pivot sits half its height below where the row starts.
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().y, -20 - 50);
    // The hidden 50-high row takes neither height nor a gap: 20 padding + 100 first row + 10
    // spacing + 40 half of the last row = 170 below the top.
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -20 - 100 - 10 - 40);
    EXPECT_FLOAT_EQ(rows[2]->rect().height, 80);
    // Two visible rows make one gap, so the sum is 215; the content's own height of 1000 plays no
    // part.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 100 + 10 + 80 + 5);
}

}  // namespace
}  // namespace Sorvane::UI
