#pragma once

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Sorvane/Profile/AsyncProfileTask.h"

// Unlocks the premium track by granting the pass's offer through the shop. No conditions of its own; when
// the offer's task fails its conditions, this task fails with the same error.
class CareerPassSection::BuyCareerPassPremiumTask final
    : public Sorvane::Profile::AsyncProfileTask<::Profile, CareerPassSection,
                                                CareerPassSection::BuyPremiumResult> {
public:
    using Result = BuyPremiumResult;

    BuyCareerPassPremiumTask(std::shared_ptr<CareerPassSection> section, std::string passId);

    std::string PassId;

protected:
    engine::Task<Result> ProceedInternal() override;
};
