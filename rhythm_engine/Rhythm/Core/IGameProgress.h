/*
 * Lets a component follow the song's progress as it changes.
 */
#pragma once

namespace Rhythm {

class IGameProgress {
public:
    virtual ~IGameProgress() = default;
    virtual void OnChangeProgress(float progress) = 0;
};

}  // namespace Rhythm
