#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Events/Event.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Config/ResourceItem.h"
#include "profile/Profile/CareerPass/CareerPassState.h"
#include "profile/Profile/Progression/SeenState.h"
#include "profile/Sorvane/Profile/ProfileListWrapper.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

class Profile;
class LocalResourceItem;

// Per career pass: the points collected, the claimed rewards and the premium flag. Levels are worked out
// from the live pass's levels; the pass "default" is the player's level pass. The badge
// "career_pass/claimable" holds the number of rewards that can be claimed. Nothing here saves by itself:
// the tasks save, other changes wait for the next save.
class CareerPassSection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    static constexpr const char* DefaultPassId = "default";

    class ClaimCareerPassRewardTask;
    class ClaimAllCareerPassRewardsTask;
    class BuyCareerPassPremiumTask;

    using ItemList = std::vector<LocalResourceItem>;

    // The answers of the three tasks (each task names its own as Result).
    enum class ClaimRewardResult : int32_t {
        Success = 0,
        NoConfig = 1,
        InvalidLevel = 2,
        NoReward = 3,
        NotEnoughPoints = 4,
        AlreadyClaimed = 5,
        PremiumNotBought = 6
    };
    struct ClaimAllResult {
        enum class ResultStatus : int32_t { Success = 0, NoConfig = 1, NothingToClaim = 2 };
        ResultStatus Status = ResultStatus::NothingToClaim;
        // Merged and sorted; null unless something was claimed.
        std::optional<ItemList> ClaimedRewards;
        // Rewards granted, before merging.
        int32_t TotalClaimed = 0;
    };
    enum class BuyPremiumResult : int32_t {
        Success = 0,
        NoConfig = 1,
        AlreadyBought = 2,
        FailedToPurchase = 3
    };

    CareerPassSection() = default;
    // The id view refers to this section's own list.
    CareerPassSection(const CareerPassSection&) = delete;
    CareerPassSection& operator=(const CareerPassSection&) = delete;

    static inline engine::Event<> OnInitialized;
    static inline engine::Event<int32_t> OnPointsAdded;
    static inline engine::Event<const std::string&, int32_t, bool, const LocalResourceItem&> OnRewardClaimed;
    static inline engine::Event<const std::string&, const ItemList&> OnRewardsClaimedAll;
    static inline engine::Event<const std::string&> OnPremiumBought;

    // Makes the seen state and sets both pass badges.
    void Initialize() override;

    // The state of the pass, added (sized to the live pass's level count, 0 without a pass) when missing;
    // not saved.
    std::shared_ptr<CareerPassState> GetOrCreateState(const std::string& passId);
    std::shared_ptr<CareerPassState> TryGetState(const std::string& passId);
    int32_t GetCurrentPoints(const std::string& passId);
    bool IsPremiumBought(const std::string& passId);
    bool IsCheckpointClaimed(const std::string& passId, int32_t levelIndex, bool premium);
    // The first level not yet completed; 0 without the pass or its levels, the last level when all are done.
    int32_t GetCurrentLevelIndex(const std::string& passId);
    // (points into the level, points it needs); (0, 0) without the pass or the level. The first may pass the
    // second for levels already done.
    std::pair<int32_t, int32_t> GetLevelProgress(const std::string& passId, int32_t levelIndex);
    bool HasClaimableRewards(const std::string& passId);

    // Ignores points of 0 or less; updates the claimable badge and sends the progress event.
    void AddPoints(const std::string& passId, int32_t points);
    // Logs an error for a pass not in live content; once unlocked, nothing more happens.
    void UnlockPremium(const std::string& passId);
    // The item's id names the pass.
    void UnlockPremiumByResourceItem(const LocalResourceItem& item);

    std::shared_ptr<ClaimCareerPassRewardTask> ClaimCareerPassReward(const std::string& passId,
                                                                     int32_t levelIndex, bool premium);
    std::shared_ptr<ClaimAllCareerPassRewardsTask> ClaimAllCareerPassRewards(const std::string& passId);
    std::shared_ptr<BuyCareerPassPremiumTask> BuyCareerPassPremium(const std::string& passId);

    // "lp_" and the level index with at least two digits.
    static std::string MilestoneName(int32_t levelIndex);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    // Badge "career_pass/unseen"; null until the first initialisation.
    std::shared_ptr<::SeenState> SeenState;

private:
    Sorvane::Profile::ProfileListWrapper<CareerPassState>& States();
    std::shared_ptr<CareerPassSection> Self();
    void RefreshClaimableBadge(const std::string& passId);
    // Grants one level's reward (inventory, claimed flag, the two claim events) and returns it.
    LocalResourceItem GrantReward(CareerPassState& state, int32_t levelIndex, bool premium,
                                  const LiveContent::ResourceItem& model);

    std::vector<std::shared_ptr<CareerPassState>> _states;
    std::unique_ptr<Sorvane::Profile::ProfileListWrapper<CareerPassState>> _statesView;
};
