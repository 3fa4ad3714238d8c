#pragma once

#include <functional>
#include <memory>

#include "profile/Config/Dancer.h"

namespace Screens {

// The popup "DancerUnlockConfirmPopup" that confirms buying a dancer.
class DancerUnlockConfirmPopup {
public:
    // The view data of ShowPopup::DancerUnlockConfirm.
    struct Data {
        std::shared_ptr<const LiveContent::Dancer> Dancer;
        std::function<void()> OnConfirm;
    };
};

}  // namespace Screens
