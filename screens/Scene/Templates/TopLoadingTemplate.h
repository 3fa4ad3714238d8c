#pragma once

#include "platform/Core/Transform.h"
#include "screens/UI/TopLoading/TopLoading.h"

namespace Screens {

// The spinner "TopLoading" over the menu: "Content" blocks every tap under it while shown.
class TopLoadingTemplate final {
public:
    static TopLoading* Build(engine::Transform* parent);
};

}  // namespace Screens
