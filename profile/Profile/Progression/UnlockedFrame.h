#pragma once

#include "profile/Profile/Progression/UnlockedItem.h"

// A frame the player owns.
class UnlockedFrame final : public UnlockedItem {
public:
    using UnlockedItem::UnlockedItem;
};
