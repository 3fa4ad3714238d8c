#pragma once

#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// An experience amount.
class ExpResourceItem : public ResourceItem {};

}  // namespace LiveContent
