#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// Claims one level's reward on one track. No conditions: bad arguments answer with a result code, and the
// profile is saved whatever the answer.
class CareerPassSection::ClaimCareerPassRewardTask final
    : public Sorvane::Profile::ProfileTask<::Profile, CareerPassSection,
                                           CareerPassSection::ClaimRewardResult> {
public:
    using Result = ClaimRewardResult;

    ClaimCareerPassRewardTask(std::shared_ptr<CareerPassSection> section, std::string passId,
                              int32_t levelIndex, bool premium);

    std::string PassId;
    int32_t LevelIndex = 0;
    bool Premium = false;

protected:
    Result ProceedInternal() override;
};
