/*
 * Replaces the head of a secret with one star a character, so its length still shows.
 */
#include "platform/Util/SecretMask.h"

#include <algorithm>

namespace engine {

std::string SecretMask::Mask(std::string_view secret) {
    constexpr size_t kShown = 4;
    // 12 characters show 3, 5 show 1.
    const size_t shown = secret.size() <= kShown ? 0 : std::min(kShown, secret.size() / 4);
    return std::string(secret.size() - shown, '*') + std::string(secret.substr(secret.size() - shown));
}

}  // namespace engine
