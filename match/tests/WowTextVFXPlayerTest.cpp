/*
 * Tests the judgement text player alone, on particle systems and labels built by hand. The tests
 * set the streak and the combo switch, call the play methods and compare the names of the effects
 * that are running. Those names come in the order the set-up built the effects, not the order they
 * were played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "platform/Core/GameObject.h"
#include "platform/Rendering/TextMesh.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/EngineTest.h"

using namespace GameSettings;
using namespace Match;

namespace {

// Builds a stopped, empty effect that neither starts by itself nor loops. The player under test is
// then the one thing that can make it play.
engine::ParticleSystem* Effect(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.loop = false;
    system->emission.bursts = {engine::ParticleSystem::Burst{}};
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

class WowTextVFXPlayerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("WowText");
        engine::Transform* at = object->transform();
        player = object->AddComponent<WowTextVFXPlayer>();
        // The position in this list is the index given to Play: 0 is "Perfect", 1 "Great", 2
        // "Cool" and 3 "Miss".
        player->_wowTexts = {Effect("Perfect", at), Effect("Great", at), Effect("Cool", at),
                             Effect("Miss", at)};
        player->_wowTextStreak = Effect("StreakPerfect", at);
        player->_missText = Effect("MissText", at);
        player->_streak = Effect("Streak", at);
        player->_showTimeText = Effect("ShowTime", at);
        streakJudgementLabel =
            engine::GameObject::Create("StreakPerfectText")->AddComponent<engine::ui::Text>();
        badgeLabel = engine::GameObject::Create("StreakText")->AddComponent<engine::TextMesh>();
        player->_wowTextStreakText = streakJudgementLabel;
        player->_streakText = badgeLabel;
    }

    // The switch is static and outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override {
        GameConfig::ComboAtSpace = false;
        EngineTest::TearDown();
    }

    // The effects playing now, by name, in the order they were built.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (engine::ParticleSystem* ps :
             player->gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            if (ps->isPlaying()) names.push_back(ps->gameObject()->name());
        return names;
    }

    WowTextVFXPlayer* player = nullptr;
    engine::ui::Text* streakJudgementLabel = nullptr;
    // A world-space text beside a UI label: any component with a text property takes it.
    engine::TextMesh* badgeLabel = nullptr;
};

// Each row sets the switches and names all the effects that must run afterwards. The streak and
// its badge matter for index 0 alone, as the row with index 1 and streak 3 still shows just
// "Great".
TEST_F(WowTextVFXPlayerTest, PlayShowsTheGradeStreakOrBadgeAsTheSwitchesSay) {
    struct Case {
        int32_t index;
        bool spacebar;
        bool onlyStreak;
        int32_t streak;
        bool comboAtSpace;
        std::vector<std::string> playing;
    };
    // With onlyStreak set, a streak of 3 shows the badge alone, but a streak of 1 is too short and
    // falls back to "Perfect". With comboAtSpace on, a streak of 2 gives "StreakPerfect" even
    // without the spacebar. The indices -1 and 4 lie outside the list of four and show nothing.
    const Case cases[] = {
        {0, true, false, 3, false, {"Perfect", "Streak"}},
        {0, true, true, 3, false, {"Streak"}},
        {0, false, false, 3, false, {"Perfect"}},
        {0, true, true, 1, false, {"Perfect"}},
        {0, false, false, 2, true, {"StreakPerfect"}},
        {0, true, true, 5, true, {"StreakPerfect"}},
        {1, true, true, 3, false, {"Great"}},
        {2, false, false, 0, false, {"Cool"}},
        {3, false, false, 0, false, {"Miss"}},
        {-1, false, false, 0, false, {}},
        {4, false, false, 0, false, {}},
    };
    for (const Case& c : cases) {
        // A badge left playing from before is stopped by every Play.
        player->_streak->Play();
        GameConfig::ComboAtSpace = c.comboAtSpace;
        player->streak = c.streak;
        player->Play(c.index, c.spacebar, c.onlyStreak);
        EXPECT_EQ(Playing(), c.playing) << c.index << " spacebar " << c.spacebar << " streak " << c.streak;
        // Empties the stage between rows, so an effect from one row cannot appear in the next
        // one's list.
        for (engine::ParticleSystem* ps :
             player->gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

// An ordinary text replaces the one before it, while the show time title runs beside it and is
// left alone.
TEST_F(WowTextVFXPlayerTest, ANewTextStopsTheLastButNeverTheShowTimeTitle) {
    player->Play(1, false, false);
    player->PlayMiss();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"MissText"}));
    EXPECT_EQ(player->currentActivePS(), player->_missText.get());

    player->PlayShowTime();
    EXPECT_TRUE(player->IsShowingShowTime());
    player->PlayMiss();
    // "MissText" is listed first because it was built first, although the title began before this
    // second miss.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"MissText", "ShowTime"}));
    EXPECT_TRUE(player->IsShowingShowTime());

    // Played again, the same text restarts rather than being stopped.
    Step(10);
    // Ten frames have passed, so a time of 0 afterwards means that the effect began again and did
    // not just keep running.
    player->PlayMiss();
    EXPECT_TRUE(player->_missText->isPlaying());
    EXPECT_FLOAT_EQ(player->_missText->time(), 0);
}

// Null effects and an empty list are accepted and leave nothing playing. Once the list is cleared,
// even index 0 is out of range.
TEST_F(WowTextVFXPlayerTest, MissingEffectsShowNothing) {
    player->_missText = nullptr;
    player->_showTimeText = nullptr;
    player->PlayMiss();
    player->PlayShowTime();
    player->ShowParticleSystem(nullptr);
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(player->IsShowingShowTime());
    player->_wowTexts.clear();
    player->Play(0, false, false);
    EXPECT_TRUE(Playing().empty());
}

// Stores the number and writes it, with an "x" in front, into both labels.
TEST_F(WowTextVFXPlayerTest, StreakTextGoesIntoBothLabels) {
    player->UpdateStreakText(7);
    EXPECT_EQ(player->streak, 7);
    EXPECT_EQ(streakJudgementLabel->text(), "x7");
    EXPECT_EQ(badgeLabel->text(), "x7");
    // With one label gone the other is still updated. The detached one keeps "x7", which shows
    // that the player writes through its own reference.
    player->_streakText = nullptr;
    player->UpdateStreakText(12);
    EXPECT_EQ(streakJudgementLabel->text(), "x12");
    EXPECT_EQ(badgeLabel->text(), "x7");
}

}  // namespace
