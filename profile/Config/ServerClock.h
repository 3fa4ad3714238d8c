#pragma once

#include <cstdint>
#include <optional>

namespace LiveContent {

// The live-operations server's clock. Until a server time is set it reads the device's UTC clock; once set
// it runs on from that time with the frame loop's real time, so a fixed-clock run never reads the wall
// clock and the device clock plays no part.
class ServerClock {
public:
    // Whole seconds since the Unix epoch.
    static uint64_t Now();
    // The server's time now; later reads add the real time passed since.
    static void Set(uint64_t unixSeconds);
    // Back to the device clock.
    static void Reset();
    static bool isSet() { return _anchor.has_value(); }

private:
    struct Anchor {
        uint64_t unixSeconds;
        double realtime;
    };
    static inline std::optional<Anchor> _anchor;
};

}  // namespace LiveContent
