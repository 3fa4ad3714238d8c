#pragma once

#include <memory>

#include "profile/Config/Dancer.h"
#include "profile/Config/SpecialOffer.h"

namespace Screens {

// The dancer a special offer is built around: the first of its rewards that is a dancer item.
class SpecialOfferDancer final {
public:
    // Null when no reward is a dancer item or its dancer record is missing.
    static std::shared_ptr<const LiveContent::Dancer> Of(const LiveContent::SpecialOffer& offer);
};

}  // namespace Screens
