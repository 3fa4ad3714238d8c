#pragma once

namespace MatchFlow {

// Lets the game's audio play while the device is switched to silent. Only one mobile platform needs
// asking; on this one sound already plays in silent mode, so the call has nothing to do.
class iOSAudioHelper final {
public:
    iOSAudioHelper() = delete;

    static void EnablePlaybackInSilentMode() {}
};

}  // namespace MatchFlow
