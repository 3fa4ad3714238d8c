#pragma once

namespace Rhythm {

// The song's audio as the context drives it; times in seconds.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual void Prepare() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Seek(float time) = 0;
    // dt is the frame time already multiplied by the context's audio speed.
    virtual void UpdateTime(float dt) = 0;
    virtual float audioTime() const = 0;
    virtual float audioDuration() const = 0;
    virtual float audioSpeed() const = 0;
    virtual void setAudioSpeed(float speed) = 0;
    virtual bool isPlaying() const = 0;
};

}  // namespace Rhythm
