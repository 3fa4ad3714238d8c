#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Bot/BotMatchmakingService.h"
#include "platform/Util/Random.h"
#include "platform/Util/RandomGenerator.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Profile/DataSingleton.h"
#include "profile/tests/LiveContentTest.h"

namespace bot_test {

// A half-open range a scripted draw of the shared random generator must fall in.
struct Draw {
    float low;
    float high;
};

// Puts the shared generator where its next uniform draws fall in the given ranges, in order, so a test
// scripts the rolls the code under test takes.
inline void ScriptDraws(const std::vector<Draw>& draws) {
    for (int32_t seed = 0; seed < 10'000'000; ++seed) {
        engine::RandomGenerator generator(seed);
        const engine::RandomGenerator::State start = generator.state();
        bool fits = true;
        for (const Draw& draw : draws) {
            const float value = generator.value();
            if (value < draw.low || value >= draw.high) {
                fits = false;
                break;
            }
        }
        if (fits) {
            engine::Random::setState(start);
            return;
        }
    }
    FAIL() << "no seed gives the scripted draws";
}

// Empty live content as for any live-content test, plus no profile, the remote configuration at its
// defaults and no cached bot slots.
class BotTest : public profile_testing::LiveContentTest {
protected:
    void SetUp() override {
        LiveContentTest::SetUp();
        Forget();
    }
    void TearDown() override {
        Forget();
        LiveContentTest::TearDown();
    }

    // A profile whose progression holds these counts; its level is 1 (no career pass content).
    static void SetProgression(int32_t winStreak, int32_t loseStreak, int32_t gameEndCount) {
        auto profile = std::make_shared<Profile>();
        profile->Progression->WinStreak = winStreak;
        profile->Progression->LoseStreak = loseStreak;
        profile->Progression->GameEndCount = gameEndCount;
        Sorvane::Profile::DataSingleton<Profile>::Setup(std::move(profile));
    }

private:
    static void Forget() {
        Sorvane::Profile::DataSingleton<Profile>::Shutdown();
        GameSettings::RemoteConfigDocument::FirebaseConfig = GameSettings::FirebaseConfig{};
        Match::BotMatchmakingService::cachedBotConfigs.clear();
    }
};

}  // namespace bot_test
