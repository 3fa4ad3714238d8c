#pragma once

#include "profile/Profile/Progression/UnlockedItem.h"

// A avatar the player owns.
class UnlockedAvatar final : public UnlockedItem {
public:
    using UnlockedItem::UnlockedItem;
};
