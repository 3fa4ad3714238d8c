#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"

// The claims of one free offer in its current cycle and the run of UTC days with a claim. Times are Unix
// seconds of the profile clock; 0 is "never".
class FreeOfferState final : public Sorvane::Profile::DataWithId {
public:
    FreeOfferState() = default;
    explicit FreeOfferState(std::string id) : DataWithId(std::move(id)) {}

    // A new cycle: no claims yet.
    void Reset(int32_t now);
    // One more claim, counted into the day streak.
    void MarkClaimed(int32_t now);
    // Unchanged on the day of the last claim (or earlier), one more the day after it, else a new run of 1.
    void UpdateDayStreak(int32_t now);
    // The streak as it stands now: 0 once a day without a claim has passed, or when there was never a claim.
    int32_t GetCurrentDayStreak(int32_t now) const;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    int32_t ClaimCount = 0;
    int32_t LastResetTime = 0;
    int32_t LastClaimTime = 0;
    int32_t DayStreak = 0;
};
