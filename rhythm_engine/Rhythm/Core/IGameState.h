/*
 * Lets a component follow game state changes, delivered by name.
 */
#pragma once

#include <string>

namespace Rhythm {

class IGameState {
public:
    virtual ~IGameState() = default;
    virtual void OnChangeState(const std::string& state) = 0;
};

}  // namespace Rhythm
