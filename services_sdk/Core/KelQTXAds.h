#pragma once

#include <memory>

#include "services_sdk/Core/AdAdapter.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

// The ad module's adapter choice; ad loading and showing hang on it.
class KelQTX::Ads {
public:
    static void InitModule();
    static const std::shared_ptr<AdAdapter>& adapter();
    static void Reset();
};

}  // namespace QTX
