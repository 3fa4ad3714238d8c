#pragma once

#include <cstdint>

class IScoreChange {
public:
    virtual ~IScoreChange() = default;
    virtual void OnScoreChange(int32_t score) = 0;
};
