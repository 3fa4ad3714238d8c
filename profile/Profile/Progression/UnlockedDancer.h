#pragma once

#include "profile/Profile/Progression/UnlockedItem.h"

// A dancer the player owns.
class UnlockedDancer final : public UnlockedItem {
public:
    using UnlockedItem::UnlockedItem;
};
