/*
 * Runs full-screen ads as coroutines over KelQTX::Ads and decides when an interstitial is due.
 * Both public shows take the same route: the skip check, a cleared context, the details of the new
 * show, then Show, which turns the SDK's callback into an awaited result. The pacing check and the
 * record of a shown interstitial meet in the profile's progression, where one reads the last ad
 * time and daily counter that the other writes. ShowInterstitial itself neither asks for the
 * decision nor records the show.
 */
#include "startup/Ads/AdsHelper.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Async/Waits.h"
#include "platform/Events/Delegate.h"
#include "profile/Config/ResourceType.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Shop/RewardedVideoAds.h"
#include "profile/Sorvane/Utils/TimeUtils.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace Startup {

namespace {

using GameSettings::DayDiffRuleTrigger;
using QTX::KelQTX;

// The rule with the largest day_diff the account's age has reached; on equal day_diff the earlier one.
const DayDiffRuleTrigger* RuleForAge(const std::vector<DayDiffRuleTrigger>& rules, int32_t age) {
    // The rules may stand in any order. With day_diff 0, 7, 3 and an age of 5, the 0 is taken
    // first, 7 is skipped and 3 replaces 0. The result points into the caller's vector and is null
    // when no rule has been reached.
    const DayDiffRuleTrigger* chosen = nullptr;
    for (const auto& rule : rules) {
        if (rule.day_diff > age) continue;
        if (!chosen || rule.day_diff > chosen->day_diff) chosen = &rule;
    }
    return chosen;
}

}  // namespace

bool AdsHelper::SkipAds() {
    return !DevDeck2::IsNull() && DevDeck2::Instance()->gmData->skipAds;
}

engine::Task<std::optional<bool>> AdsHelper::Show(QTX::AdType type) {
    // Shared by the callback and this coroutine, so the callback still has valid memory to write
    // to if the coroutine's frame is gone by then.
    auto result = std::make_shared<std::optional<bool>>();
    const auto onResult = engine::Delegate<bool>::Lambda([result](bool success) { *result = success; });
    const bool rewarded = type == QTX::AdType::VideoReward;
    const auto callback =
        rewarded ? KelQTX::Ads::ShowRewardedVideo(onResult) : KelQTX::Ads::ShowInterstitial(onResult);
    // A refused request never reports back: waiting for it would never end.
    if (!callback) {
        QTX::QTXDebug::LogWarning(std::string("[AdsHelper] ") +
                                  (rewarded ? "Rewarded video" : "Interstitial") +
                                  " refused: no ad adapter, or another ad is showing");
        co_return std::nullopt;
    }
    // An empty optional means no answer yet, so a reported false ends the wait just as true does.
    co_await engine::WaitUntil([result] { return result->has_value(); });
    co_return *result;
}

engine::Task<bool> AdsHelper::ShowRewardedVideo(std::string location, std::string reward) {
    if (SkipAds() || GameSettings::RemoteConfigDocument::FirebaseConfig.app_review_status) co_return true;
    // Clearing must come before the setters, since it also blanks the reward, and it keeps an
    // earlier show's song details out of this one.
    ClearContext();
    auto& context = KelQTX::Context();
    context.SetLocation(location);
    context.SetReward(reward);
    const std::optional<bool> rewarded = co_await Show(QTX::AdType::VideoReward);
    // A refused show has no value and counts as a reward not earned.
    co_return rewarded.value_or(false);
}

engine::Task<void> AdsHelper::ShowInterstitial(std::string location) {
    if (SkipAds()) co_return;
    ClearContext();
    KelQTX::Context().SetLocation(location);
    co_await Show(QTX::AdType::Interstitial);
}

void AdsHelper::ClearContext() {
    KelQTX::Context().ClearShowDetails();
}

bool AdsHelper::ShouldShowInterstitial() {
    const auto& profile = Profile::Instance();
    if (!profile) return false;
    // One owned item of this type is enough to stop interstitials; rewarded videos do not look at
    // it.
    if (!profile->Inventory->GetAllByType(LiveContent::ResourceType::RemoveAds).empty()) return false;
    const auto& config = GameSettings::RemoteConfigDocument::FirebaseConfig.interstitial_ads_config;
    if (!config.is_ad_enabled) return false;
    const int32_t now = profile->GetCurrentTime();
    const auto& progression = *profile->Progression;
    if (static_cast<int64_t>(progression.SongPlayedList.size()) < config.firstRuleTrigger.song_start_unique)
        return false;
    if (config.dayDiffRuleTrigger.empty()) return false;
    const int32_t age = Sorvane::Utils::TimeUtils::GetDayDifference(now, profile->CreatedAt());
    const DayDiffRuleTrigger* rule = RuleForAge(config.dayDiffRuleTrigger, age);
    if (!rule) return false;
    // Widened to 64 bits before subtracting, so the difference cannot overflow.
    const int64_t sinceLast = static_cast<int64_t>(now) - progression.LastInterstitialAdTime;
    // A last time of 0 means no ad is on record, so the interval does not apply. With an interval
    // of 120 and a last ad at 1000, time 1090 is refused and 1120 passes.
    if (progression.LastInterstitialAdTime > 0 && sinceLast < rule->interval) return false;
    if (const auto& counter = progression.InterstitialAdDailyCounter) {
        // The reset check comes before Count is read, so the limit is compared with the count it
        // leaves. With max_daily 3, a Count of 2 passes and 3 is refused. A profile without a
        // counter has no daily limit.
        counter->CheckReset(*profile);
        if (counter->Count >= rule->max_daily) return false;
    }
    return true;
}

void AdsHelper::OnInterstitialShown() {
    const auto& profile = Profile::Instance();
    if (!profile) {
        QTX::QTXDebug::LogWarning("[AdsHelper] No profile to record the interstitial in");
        return;
    }
    auto& progression = *profile->Progression;
    progression.UpdateLastInterstitialAdTime(profile->GetCurrentTime());
    if (const auto& counter = progression.InterstitialAdDailyCounter) {
        // Resetting after the increment could wipe the show just recorded.
        counter->CheckReset(*profile);
        counter->Increment();
    }
    profile->Save();
}

void AdsHelper::SetLastRewardedVideoAdNetwork(const std::string& adNetwork) {
    RewardedVideoAds::SetLastRewardedVideoAdNetwork(adNetwork);
}

void AdsHelper::ClearLastRewardedVideoAdNetwork() {
    RewardedVideoAds::SetLastRewardedVideoAdNetwork(std::nullopt);
}

std::optional<std::string> AdsHelper::GetLastRewardedVideoAdNetwork() {
    return RewardedVideoAds::GetLastRewardedVideoAdNetwork();
}

void AdsHelper::Install() {
    RewardedVideoAds::SetShowHandler([](const std::string& location, const std::string& reward) {
        return ShowRewardedVideo(location, reward);
    });
}

void AdsHelper::Uninstall() {
    RewardedVideoAds::SetShowHandler(nullptr);
}

}  // namespace Startup
