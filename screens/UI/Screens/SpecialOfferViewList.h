#pragma once

#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "screens/UI/Screens/SpecialOfferView.h"
#include "view_framework/UI/AppearableList/AppearableList.h"

namespace Screens {

// The shop's special offer rows, each standing for one offer (scene data); a row shows while its offer
// exists and is not bought, decided each time the list is enabled.
class SpecialOfferViewList : public engine::Behaviour,
                             public Keltonar::Vantrel::AppearableList::IAppearableGroup {
public:
    struct Item {
        std::string OfferId;
        engine::Ref<SpecialOfferView> View;
    };

    std::vector<Item> _items;

    void GetAppearables(std::vector<Keltonar::Vantrel::AppearableList::IAppearable*>& list) override;

protected:
    void OnEnable() override;
};

}  // namespace Screens
