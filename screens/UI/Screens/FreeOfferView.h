#pragma once

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Config/FreeOffer.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"
#include "view_framework/UI/ProgressBar/TimeView.h"

namespace Screens {

// A daily free offer: claims left in the cycle on its badge, a countdown to the next cycle, and one of the
// states "Available", "AvailableWithAds" (the claim plays a rewarded video) and "NotAvailable".
class FreeOfferView : public engine::Behaviour {
public:
    static constexpr const char* AvailableState = "Available";
    static constexpr const char* AvailableWithAdsState = "AvailableWithAds";
    static constexpr const char* NotAvailableState = "NotAvailable";

    engine::Ref<engine::ui::Text> _amount;
    engine::Ref<Keltonar::Vantrel::BadgeNotificationView> _badge;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::VisualState> _visualState;
    // Optional.
    engine::Ref<Keltonar::Vantrel::TimeView> _remainingTime;
    // The offer this view stands for (scene data).
    std::string _fixedOfferId;

    std::shared_ptr<const LiveContent::FreeOffer> Offer;

    void Setup(std::shared_ptr<const LiveContent::FreeOffer> offer);
    // Starts a new cycle when one is due, then shows the claims left, the state and the countdown.
    void Refresh();
    // Claims once when a claim is left; a video that was not completed grants nothing.
    engine::Task<void> OnButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick();
};

}  // namespace Screens
