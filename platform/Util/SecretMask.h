#pragma once

#include <string>
#include <string_view>

namespace engine {

// How keys and tokens appear in logs and call records: the tail that tells two keys apart, never enough
// to use one.
class SecretMask {
public:
    // At most the last four characters, never more than a quarter of the secret, nothing of a short one.
    static std::string Mask(std::string_view secret);
};

}  // namespace engine
