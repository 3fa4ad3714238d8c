#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Profile/CareerPass/CareerPassState.h"
#include "profile/Sorvane/Profile/ProfileListWrapper.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

class Profile;

// Per career pass: the points collected, the claimed rewards and the premium flag. Levels are worked out
// from the live pass's levels; the pass "default" is the player's level pass.
class CareerPassSection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    static constexpr const char* DefaultPassId = "default";

    CareerPassSection() = default;
    // The id view refers to this section's own list.
    CareerPassSection(const CareerPassSection&) = delete;
    CareerPassSection& operator=(const CareerPassSection&) = delete;

    void Initialize() override;

    // The state of the pass, added (sized to the live pass's level count, 0 without a pass) when missing;
    // not saved.
    std::shared_ptr<CareerPassState> GetOrCreateState(const std::string& passId);
    std::shared_ptr<CareerPassState> TryGetState(const std::string& passId);
    int32_t GetCurrentPoints(const std::string& passId);
    // The first level not yet completed; 0 without the pass or its levels, the last level when all are done.
    int32_t GetCurrentLevelIndex(const std::string& passId);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

private:
    // Each level's required points (a missing level record needs none), or nothing when no pass has the id.
    static std::optional<std::vector<int64_t>> RequiredPoints(const std::string& passId);
    Sorvane::Profile::ProfileListWrapper<CareerPassState>& States();

    std::vector<std::shared_ptr<CareerPassState>> _states;
    std::unique_ptr<Sorvane::Profile::ProfileListWrapper<CareerPassState>> _statesView;
};
