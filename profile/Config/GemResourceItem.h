#pragma once

#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A gem amount.
class GemResourceItem : public ResourceItem {};

}  // namespace LiveContent
