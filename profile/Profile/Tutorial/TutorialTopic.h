#pragma once

#include <cstdint>

// A first-time guidance the player can finish once. Stored as its integer value.
enum class TutorialTopic : int32_t {
    None = 0,
    CareerPass = 1,
    DancerList = 2,
    SongList = 3,
    ProfileRenamed = 4,
    FreeCoinOffer = 1001,
    FreeGemOffer = 1002,
    PlayPrototype = 9001,
    FirstGameplayTutorial = 9002,
    GameplayPvPTutorial = 9003
};
