#pragma once

class IGameProgress {
public:
    virtual ~IGameProgress() = default;
    virtual void OnChangeProgress(float progress) = 0;
};
