/*
 * Lets a component follow switches between Play and Edit.
 */
#pragma once

#include "rhythm_engine/Rhythm/Core/GameMode.h"

namespace Rhythm {

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual void OnChangeMode(GameMode mode) = 0;
};

}  // namespace Rhythm
