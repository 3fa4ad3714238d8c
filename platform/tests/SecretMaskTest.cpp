/*
 * Checks how secrets are masked for display, with the masked text as long as the secret.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/Util/SecretMask.h"

namespace {

TEST(SecretMaskTest, ShowsAtMostTheLastFourCharactersAndNeverMoreThanAQuarter) {
    // The visible tail is a quarter of the length, rounded down and capped at 4: 5 characters show
    // 1, 12 show 3, and 20 show 4 instead of 5. Four characters stay fully hidden.
    for (const auto& [secret, masked] :
         {std::pair{"", ""}, std::pair{"abcd", "****"}, std::pair{"abcde", "****e"},
          std::pair{"abcdefgh", "******gh"}, std::pair{"xxxxxxxx0042", "*********042"},
          std::pair{"kQ7vXe2LmP9sR4tU", "************R4tU"},
          std::pair{"kQ7vXe2LmP9sR4tUwxyz", "****************wxyz"}})
        EXPECT_EQ(engine::SecretMask::Mask(secret), masked) << secret;
}

}  // namespace
