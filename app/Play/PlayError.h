#pragma once

#include <stdexcept>

namespace app {

// An input of a play session that cannot be used (a missing or malformed chart, audio or taps file); its
// message is the one line the host prints.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
