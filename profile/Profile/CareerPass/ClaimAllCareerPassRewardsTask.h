#pragma once

#include <memory>
#include <string>

#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// Claims every reward of the completed levels, from level 0 up to the first level not complete; premium
// rewards only with the premium track. No conditions; the profile is saved whatever the answer.
class CareerPassSection::ClaimAllCareerPassRewardsTask final
    : public Sorvane::Profile::ProfileTask<::Profile, CareerPassSection, CareerPassSection::ClaimAllResult> {
public:
    using Result = ClaimAllResult;
    using ResultStatus = ClaimAllResult::ResultStatus;

    ClaimAllCareerPassRewardsTask(std::shared_ptr<CareerPassSection> section, std::string passId);

    std::string PassId;

protected:
    Result ProceedInternal() override;
};
