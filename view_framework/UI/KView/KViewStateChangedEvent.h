#pragma once

#include <optional>
#include <string>

namespace Keltonar::Vantrel {

// Raised on the view root whenever a layer's current view changes; a missing view is none.
class KViewStateChangedEvent {
public:
    std::string layerId;
    std::optional<std::string> previousViewId;
    std::optional<std::string> currentViewId;
};

}  // namespace Keltonar::Vantrel
