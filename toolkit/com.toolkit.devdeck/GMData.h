#pragma once

// The debug panel's switches that the match reads.
class GMData {
public:
    // Lets the engine play every tile by itself.
    bool isAutoPlay = false;
    // Shows the score debug overlay.
    bool debugScore = false;
};
