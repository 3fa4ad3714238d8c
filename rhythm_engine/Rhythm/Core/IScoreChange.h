/*
 * Lets a component react whenever the score changes.
 */
#pragma once

#include <cstdint>

namespace Rhythm {

class IScoreChange {
public:
    virtual ~IScoreChange() = default;
    virtual void OnScoreChange(int32_t score) = 0;
};

}  // namespace Rhythm
