/*
 * Keeps the claim count of a free offer's cycle and its day streak, two values with separate
 * lifetimes. Reset ends a cycle without touching the streak, and MarkClaimed advances both.
 */
#include "profile/Profile/Shop/FreeOfferState.h"

#include "profile/Sorvane/Utils/CountExtensions.h"
#include "profile/Sorvane/Utils/TimeUtils.h"

using Sorvane::Utils::CountExtensions;
using Sorvane::Utils::TimeUtils;

void FreeOfferState::Reset(int32_t now) {
    ClaimCount = 0;
    LastResetTime = now;
}

void FreeOfferState::MarkClaimed(int32_t now) {
    CountExtensions::Increment(ClaimCount);
    // Must run before LastClaimTime is overwritten, because the streak is worked out from the time
    // of the previous claim.
    UpdateDayStreak(now);
    LastClaimTime = now;
}

void FreeOfferState::UpdateDayStreak(int32_t now) {
    const bool claimedBefore = LastClaimTime != 0;
    if (claimedBefore && !TimeUtils::IsNewDay(now, LastClaimTime)) return;
    // With a streak of 3 last claimed on Monday, a claim on Tuesday makes it 4 and one on Thursday
    // starts again at 1.
    if (claimedBefore && TimeUtils::GetDayDifference(now, LastClaimTime) == 1)
        CountExtensions::Increment(DayStreak);
    else
        DayStreak = 1;
}

int32_t FreeOfferState::GetCurrentDayStreak(int32_t now) const {
    if (LastClaimTime == 0) return 0;
    // The day after the last claim still shows the streak, since a claim that day would extend it.
    if (TimeUtils::IsNewDay(now, LastClaimTime) && TimeUtils::GetDayDifference(now, LastClaimTime) != 1)
        return 0;
    return DayStreak;
}

void FreeOfferState::FromJson(const engine::JsonReader& reader) {
    DataWithId::FromJson(reader);
    reader.Read("claim_count", ClaimCount);
    reader.Read("last_reset_time", LastResetTime);
    reader.Read("last_claim_time", LastClaimTime);
    reader.Read("day_streak", DayStreak);
}

void FreeOfferState::ToJson(engine::JsonWriter& writer) const {
    DataWithId::ToJson(writer);
    writer.Write("claim_count", ClaimCount);
    writer.Write("last_reset_time", LastResetTime);
    writer.Write("last_claim_time", LastClaimTime);
    writer.Write("day_streak", DayStreak);
}
