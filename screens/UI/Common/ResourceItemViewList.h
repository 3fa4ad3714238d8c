#pragma once

#include <memory>
#include <vector>

#include "profile/Config/ResourceItem.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/UI/ListBase.h"
#include "screens/UI/Common/ResourceItemView.h"
#include "view_framework/UI/AppearableList/AppearableList.h"

namespace Screens {

// A list of reward or price views, pre-placed ones used first; its views appear one after another.
class ResourceItemViewList : public Sorvane::UI::ListBase<ResourceItemView>,
                             public Keltonar::Vantrel::AppearableList::IAppearableGroup {
public:
    using ListBase::Setup;

    // Empties the list, then shows one view per item, in order.
    void Setup(const std::vector<LocalResourceItem>& items, bool asCost);
    void Setup(const std::vector<std::shared_ptr<const LiveContent::ResourceItem>>& models, bool asCost);

    void GetAppearables(std::vector<Keltonar::Vantrel::AppearableList::IAppearable*>& list) override;
};

}  // namespace Screens
