#pragma once

#include <string>

namespace Keltonar::Vantrel {

// Raised on a layer after a show that changed it.
class KViewShowEvent {
public:
    std::string viewId;
};

}  // namespace Keltonar::Vantrel
