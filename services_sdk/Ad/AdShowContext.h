#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Events/Delegate.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Ad/AdCallback.h"
#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Ad/AdType.h"
#include "services_sdk/Ad/IAdCallback.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// One full-screen show from its call to its completion: what has happened so far and who to tell.
class AdShowContext final : public IAdCallback {
public:
    using Callbacks = std::vector<engine::Delegate<>>;

    AdShowContext(AdType type, std::string placement, std::shared_ptr<const QTXDictionary> data,
                  float callAt);

    const AdType adType;
    const std::string placementName;
    // Extra data the adapter reads while the show runs; may be none.
    const std::shared_ptr<const QTXDictionary> userData;
    AdCallback adCallback = AdCallback::None;

    Callbacks onBeforeAdOpen;
    Callbacks onOpened;
    Callbacks onRewardReceived;
    Callbacks onClicked;
    Callbacks onShowSuccess;
    Callbacks onShowFailed;
    Callbacks onClosed;
    std::vector<engine::Delegate<AdShowReadyStatus>> onAdShowReadyStatus;
    std::vector<engine::Delegate<bool>> onAdResult;

    float showCallAt = 0;
    float showFinishAt = 0;

    bool hasFailedOrCancelled() const { return HasAny(adCallback, AdCallback::Cancel | AdCallback::Fail); }
    bool potentiallyCompleted() const {
        return HasAny(adCallback, AdCallback::Cancel | AdCallback::Close | AdCallback::Fail);
    }
    bool hasReward() const { return HasAny(adCallback, AdCallback::Reward); }
    bool hasClosed() const { return HasAny(adCallback, AdCallback::Close); }
    bool hasClicked() const { return HasAny(adCallback, AdCallback::Click); }
    bool isSuccess() const {
        return (hasReward() || adType == AdType::Interstitial) && !hasFailedOrCancelled();
    }

    // Calls a list as it stands now: a callback may change the lists while it runs.
    template <typename... Args, typename... Values>
    static void Invoke(const std::vector<engine::Delegate<Args...>>& list, Values&&... values) {
        const auto snapshot = list;
        for (const auto& callback : snapshot)
            callback(values...);
    }

    // The data fields (the callback lists are left out).
    void ToJson(engine::JsonWriter& writer) const;
    // The data fields as indented JSON.
    std::string ToJsonText() const;
};

}  // namespace QTX
