/*
 * Turns items or live content models into spawned views and offers those views for the appear
 * animation. The model overload converts its input and hands it to the item overload.
 */
#include "screens/UI/Common/ResourceItemViewList.h"

namespace Screens {

void ResourceItemViewList::Setup(const std::vector<LocalResourceItem>& items, bool asCost) {
    Setup();
    for (const LocalResourceItem& item : items) {
        // An item for which no view could be spawned is skipped.
        if (ResourceItemView* view = SpawnItem()) view->Setup(item, asCost);
    }
}

void ResourceItemViewList::Setup(const std::vector<std::shared_ptr<const LiveContent::ResourceItem>>& models,
                                 bool asCost) {
    std::vector<LocalResourceItem> items;
    for (const auto& model : models) {
        // Null models are dropped, so there can be fewer views than models.
        if (model) items.emplace_back(*model);
    }
    Setup(items, asCost);
}

void ResourceItemViewList::GetAppearables(
    std::vector<Keltonar::Vantrel::AppearableList::IAppearable*>& list) {
    for (const auto& item : Items()) {
        if (item) list.push_back(item.get());
    }
}

}  // namespace Screens
