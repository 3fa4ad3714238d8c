#pragma once

#include <cstdint>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Utils/CountExtensions.h"
#include "profile/Sorvane/Utils/TimeUtils.h"

namespace Sorvane::Profile {

// A count that restarts on each new UTC calendar day.
class DailyCounter {
public:
    // Restarts the count when the profile's clock is on a later date than the last restart.
    template <typename TProfile>
    bool CheckReset(TProfile& profile) {
        const int32_t now = profile.GetCurrentTime();
        if (!Utils::TimeUtils::IsNewDay(now, LastResetTime)) return false;
        Reset(now);
        return true;
    }

    void Reset(int32_t now) {
        LastResetTime = now;
        Count = 0;
    }

    void Increment() { Utils::CountExtensions::Increment(Count); }

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("last_reset_time", LastResetTime);
        reader.Read("count", Count);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("last_reset_time", LastResetTime);
        writer.Write("count", Count);
    }

    int32_t LastResetTime = 0;
    int32_t Count = 0;
};

}  // namespace Sorvane::Profile
