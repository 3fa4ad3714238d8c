#pragma once

#include <string>

class IGameState {
public:
    virtual ~IGameState() = default;
    virtual void OnChangeState(const std::string& state) = 0;
};
