#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/ProfileSection.h"

class Profile;

// Who the player is and how the player's matches went. An empty name, avatar or dancer id is "none" and is
// stored as null.
class ProgressionSection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    // The current level index of the career pass "default", plus one; 1 without that pass.
    int32_t Level() const;

    // Each changes the streaks or the count, then saves the profile.
    void UpdateWinStreak();
    void UpdateLoseStreak();
    void UpdateMatchCount();

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    std::string UserName;
    std::string UserAvatar;
    std::string CurrentDancer;
    int32_t WinStreak = 0;
    int32_t LoseStreak = 0;
    int32_t GameEndCount = 0;

private:
    void SaveProfile() const;
};
