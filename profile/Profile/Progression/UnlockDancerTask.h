#pragma once

#include <memory>
#include <string>

#include "profile/Config/Dancer.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// Buys a dancer: the dancer must exist in live content, not be owned, and its whole price must be held.
class ProgressionSection::UnlockDancerTask final
    : public Sorvane::Profile::ProfileTask<::Profile, ProgressionSection, std::shared_ptr<UnlockedDancer>> {
public:
    UnlockDancerTask(std::shared_ptr<ProgressionSection> section, const std::string& dancerId);

    std::shared_ptr<const LiveContent::Dancer> Dancer;

protected:
    std::shared_ptr<UnlockedDancer> ProceedInternal() override;
};
