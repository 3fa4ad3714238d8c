#pragma once

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "screens/Scene/UiDriver.h"
#include "screens/UI/Popups/RewardsPopup.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {

// The menu open on its loading screen with one home page (or widget) placed under the view root as the
// home screen would place it, at "KView/<name>".
class MenuPageTest : public MenuTest {
protected:
    // Lets transitions, delayed pictures and toasts run their course.
    static void Settle() { Step(40); }

    engine::GameObject* Mount(const std::string& templateName) {
        engine::GameObject* page =
            engine::Instantiate(engine::Prefab(templateName), menu->root()->transform());
        if (page) page->setName(templateName);
        Settle();
        return page;
    }

    static InventorySection& Inventory() { return *Profile::Instance()->Inventory; }
    static void SetBalance(LiveContent::ResourceType type, int32_t amount) {
        const int32_t held = Inventory().GetCurrency(type);
        if (amount > held) Inventory().Add(LocalResourceItem(type, amount - held));
        if (amount < held) Inventory().Spend(LocalResourceItem(type, held - amount));
    }

    static std::string TopPopup() {
        const auto top = Keltonar::Vantrel::KView::GetTopPopupId();
        return top ? *top : std::string();
    }
    static void Tap(const std::string& path) {
        const Screens::UiDriver::Result result = Screens::UiDriver::Tap(path);
        ASSERT_TRUE(result) << path << ": " << result.error;
        Settle();
    }
    // What the rewards popup was opened with.
    static std::vector<LocalResourceItem> ShownRewards() {
        const engine::GameObject* popup = Screens::UiDriver::Find("KView/Popup/RewardsPopup");
        const auto* view = popup ? popup->GetComponent<Screens::RewardsPopup>() : nullptr;
        return view && view->data() ? view->data()->Rewards : std::vector<LocalResourceItem>{};
    }
    static std::string StateAt(std::string_view path) {
        const engine::Json node = Node(path);
        if (!node.contains("state")) return "<no state>";
        return node["state"].is_string() ? node["state"].get<std::string>() : node["state"].dump();
    }
};

}  // namespace screens_testing
