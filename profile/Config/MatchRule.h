#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/BotConfig.h"

namespace LiveContent {

// The bots' scenario for a player level and win or lose streak.
class MatchRule : public BaseModel {
public:
    int32_t Level = 0;
    int32_t WinStreakThreshold = 0;
    int32_t LoseStreakThreshold = 0;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> BotScenarioIds;

    std::vector<std::shared_ptr<const LiveContent::BotConfig>> BotScenario() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
