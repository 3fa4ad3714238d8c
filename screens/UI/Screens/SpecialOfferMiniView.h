#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "profile/AssetHubs/DancerHub.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "screens/UI/Screens/IHomeObject.h"

namespace Screens {

// The home screen's teaser of one special offer: shown while the offer is not bought, it opens the
// offer's popup.
class SpecialOfferMiniView : public engine::Behaviour, public IHomeObject {
public:
    // Scene data: the offer and the popup to open, e.g. "StarterPackOfferPopup".
    std::string _offerId;
    engine::Ref<engine::ui::Button> _button;
    std::string _popupId;
    // Optional.
    engine::Ref<engine::ui::Image> _dancerIcon;
    std::shared_ptr<DancerHub> _dancerHub;

    void OnHomeEnable() override;
    void OnHomeDisable() override {}
    void OnClick();

protected:
    void Awake() override;

private:
    SpriteRequest _iconRequest;
};

}  // namespace Screens
