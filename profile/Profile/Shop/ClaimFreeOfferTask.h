#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Async/Task.h"
#include "profile/Config/FreeOffer.h"
#include "profile/Profile/Shop/FreeOfferState.h"
#include "profile/Profile/Shop/ShopSection.h"
#include "profile/Sorvane/Profile/AsyncProfileTask.h"

// One claim of a free offer. The first MaxCount - AdsCount claims of a cycle are instant, the last AdsCount
// wait for a rewarded video. The result is none when the video was not watched to the end; then nothing
// changes. Claims left are tested when the task is built and again after the video, and the need for the
// video again when the claim starts, so claims started together can neither take the last one twice nor
// skip a video.
class ShopSection::ClaimFreeOfferTask final
    : public Sorvane::Profile::AsyncProfileTask<::Profile, ShopSection,
                                                std::optional<ShopSection::ItemList>> {
public:
    ClaimFreeOfferTask(std::shared_ptr<ShopSection> section, const std::string& offerId);

    std::shared_ptr<const LiveContent::FreeOffer> Offer;
    std::shared_ptr<FreeOfferState> State;
    bool NeedAds = false;

protected:
    engine::Task<std::optional<ItemList>> ProceedInternal() override;
};
