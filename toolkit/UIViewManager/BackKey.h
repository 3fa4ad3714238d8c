#pragma once

namespace Toolkit::Views {

// The device's back key (Escape on desktops) as the host and tests press it. A press is applied at the
// input step of the next frame and reads as down for that one frame. Main thread only.
class BackKey {
public:
    static void Press();
    // The key went down this frame.
    static bool GetDown();

private:
    static void Step();
    static void EnsureInstalled();
};

}  // namespace Toolkit::Views
