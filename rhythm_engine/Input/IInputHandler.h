#pragma once

#include "rhythm_engine/Input/InputData.h"

namespace Rhythm {

// Implemented by a tile view to receive the records of the input components beside it.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual void OnInputBegin(const InputData& data) = 0;
    virtual void OnInputUpdate(const InputData& data) = 0;
    virtual void OnInputEnd(const InputData& data) = 0;
};

}  // namespace Rhythm
