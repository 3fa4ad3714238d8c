#pragma once

namespace engine {

// The one ear of the game: a master volume over every source's sound and a pause that holds every
// playhead where it is. Both are global and return to full volume, unpaused, with each runtime start.
class AudioListener {
public:
    // 0..1, multiplied into every source's effective volume.
    static float volume();
    static void setVolume(float volume);
    // While set, no source's playhead moves (a delayed play does not count down) and nothing is mixed;
    // the sources still count as playing.
    static bool pause();
    static void setPause(bool pause);

    static void Reset();
};

}  // namespace engine
