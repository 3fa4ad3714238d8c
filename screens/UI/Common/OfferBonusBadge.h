#pragma once

#include <cstdint>

#include "platform/UI/Text.h"

namespace Screens {

// The bonus badge of a coin or gem offer: the parent of its amount label, hidden without a bonus.
class OfferBonusBadge final {
public:
    static void Show(engine::ui::Text* bonusAmount, int32_t bonus);
};

}  // namespace Screens
