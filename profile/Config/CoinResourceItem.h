#pragma once

#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A coin amount.
class CoinResourceItem : public ResourceItem {};

}  // namespace LiveContent
