/*
 * Checks that the sorting layer popup offers the engine's layers by name, stores the chosen
 * layer's id and reports a change only when the id differs. A small drawer holds a layer setting
 * and is drawn on each step while it is registered. Clicks are made before the step that handles
 * them, and the tests then read the setting, the reported changes and the drawn labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GUI/GUI.h"
#include "platform/GUI/GUIDrawerRegistration.h"
#include "platform/UI/SortingLayer.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/UIViewManager/LayerSetting.h"
#include "toolkit/UIViewManager/SortingLayerAttribute.h"

namespace Toolkit::Views {
namespace {

// Draws one layer setting's sorting layer the way the attribute has it drawn.
class LayerSettingDrawer : public engine::IGUIDrawer {
public:
    LayerSetting setting;
    // Gets one id per reported change, so its length also shows how often OnGUI returned true.
    std::vector<int32_t> changes;

    void OnGUI() override {
        if (SortingLayerAttribute::OnGUI("Sorting Layer", setting.sortingLayerID))
            changes.push_back(setting.sortingLayerID);
    }
};

class SortingLayerAttributeTest : public engine::testing::EngineTest {};

TEST_F(SortingLayerAttributeTest, OffersTheEnginesLayersByNameAndStoresTheChosenId) {
    const int32_t popups = engine::SortingLayer::Define("Popups");
    const int32_t overlay = engine::SortingLayer::Define("Overlay");
    const auto& options = SortingLayerAttribute::Options();
    EXPECT_EQ(options.front(), "Default");
    // A layer's id doubles as its index in the options.
    EXPECT_EQ(options[static_cast<size_t>(popups)], "Popups");
    EXPECT_EQ(options[static_cast<size_t>(overlay)], "Overlay");

    LayerSettingDrawer drawer;
    // Declared after the drawer and so destroyed before it: the registration never points at a
    // dead drawer.
    const engine::GUIDrawerRegistration registration(&drawer);
    Step();
    auto labels = engine::GUI::DrawnLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Sorting Layer: Default"), labels.end());

    engine::GUI::Click("Overlay");
    Step();
    EXPECT_EQ(drawer.setting.sortingLayerID, overlay);
    EXPECT_EQ(drawer.changes, std::vector<int32_t>{overlay});
    labels = engine::GUI::DrawnLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Sorting Layer: Overlay"), labels.end());

    // Choosing the layer it already has changes nothing.
    engine::GUI::Click("Overlay");
    Step();
    EXPECT_EQ(drawer.changes, std::vector<int32_t>{overlay});
}

TEST_F(SortingLayerAttributeTest, AnIdNoLayerHasShowsAsDefaultUntilALayerIsChosen) {
    EXPECT_EQ(SortingLayerAttribute::Shown(-1), "Default");
    // 1 << 20 is 1048576, far above the id of any layer defined here, while -1 lies below the
    // first one.
    EXPECT_EQ(SortingLayerAttribute::Shown(1 << 20), "Default");
    EXPECT_EQ(SortingLayerAttribute::Shown(engine::SortingLayer::Define("Popups")), "Popups");

    LayerSettingDrawer drawer;
    // The unknown id is shown as Default but stays stored. Clicking Default must therefore still
    // write the default id, although the label does not change.
    drawer.setting.sortingLayerID = 1 << 20;
    const engine::GUIDrawerRegistration registration(&drawer);
    engine::GUI::Click("Default");
    Step();
    EXPECT_EQ(drawer.setting.sortingLayerID, engine::SortingLayer::kDefaultID);
}

}  // namespace
}  // namespace Toolkit::Views
