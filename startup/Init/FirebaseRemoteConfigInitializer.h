#pragma once

#include "startup/Init/FirebaseConfig.h"

// The start-up step that applies the remote configuration. Its document exists from the start with its
// defaults, so readers always find one.
class FirebaseRemoteConfigInitializer {
public:
    // Remote keys with this prefix select live-content A/B test variants.
    static constexpr const char* AB_TEST_PREFIX = "ABTest_";

    static inline ::FirebaseConfig FirebaseConfig;
};
