#pragma once

#include <cstdint>

namespace Rhythm {

// Components are initialised in descending priority; one without this interface counts as 0.
class IRhythmBehaviourPriority {
public:
    virtual ~IRhythmBehaviourPriority() = default;
    virtual int32_t Priority() const = 0;
};

}  // namespace Rhythm
