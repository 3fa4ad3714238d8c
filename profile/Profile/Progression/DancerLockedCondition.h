#pragma once

#include <memory>

#include "profile/Config/Dancer.h"
#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

// Satisfied while the current profile does not own the dancer.
class DancerLockedCondition : public Sorvane::Profile::ProfileTaskCondition {
public:
    explicit DancerLockedCondition(std::shared_ptr<const LiveContent::Dancer> dancer)
        : Dancer(std::move(dancer)) {}

    bool Satisfied() const override;

    std::shared_ptr<const LiveContent::Dancer> Dancer;
};
