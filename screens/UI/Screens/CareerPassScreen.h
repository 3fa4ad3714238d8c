#pragma once

#include <string>

namespace Screens {

// The career-pass screen "CareerPassScreen": the full track of one pass.
class CareerPassScreen {
public:
    // The view data of GoToScreen::CareerPass.
    struct Data {
        std::string PassId = "main_career_pass";
    };
};

}  // namespace Screens
