#pragma once

#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

// Keeps a field out of the parameters.
class IgnoreAttribute : public BrisnelEventAttribute {};

}  // namespace QTX
