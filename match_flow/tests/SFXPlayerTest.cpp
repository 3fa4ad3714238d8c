/*
 * Tests the static sound calls of SFXPlayer, which go through one shared instance to that
 * instance's audio bus. MakePlayer builds a player whose clips are named after their fields, and
 * Played turns the bus's one-shots into a list of those names, so each test compares plain text.
 * Because the instance is shared, the tests also cover a second player, a replaced one, a missing
 * one and one without a bus.
 */
#include "match_flow/Gameplay/SFXPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

namespace {

using engine::AudioClip;
using MatchFlow::SFXPlayer;

// The clips differ in nothing but their name, which is what the tests compare.
std::shared_ptr<AudioClip> Sound(const std::string& name) {
    return AudioClip::Create(name, 4410, 1, 44100);
}

class SFXPlayerTest : public engine::testing::EngineTest {
protected:
    // A player on an object of its own, every clip named after its field.
    static SFXPlayer* MakePlayer(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* bus = object->AddComponent<engine::AudioSource>();
        bus->setPlayOnAwake(false);
        auto* player = object->AddComponent<SFXPlayer>();
        player->_sfxBus = bus;
        player->_tapGreatSound = Sound("great");
        player->_tapPerfectSound = Sound("perfect");
        player->_tapPerfectXSound = Sound("perfectX");
        player->_tapShowTime = Sound("showTime");
        player->_voShowTime = Sound("voShowTime");
        player->_crowdApplauseSFX = Sound("applause");
        player->_countdownReady = Sound("ready");
        player->_countdownLetsGo = Sound("letsGo");
        player->_defaultButtonSound = Sound("button");
        player->_dancerSelectSound = Sound("dancer");
        return player;
    }
    // The clips the bus started since the last call, by name.
    static std::vector<std::string> Played(engine::AudioSource* bus) {
        std::vector<std::string> names;
        for (const auto& shot : bus->oneShots())
            names.push_back(shot.clip->name());
        // Stopping the bus also empties its one-shot list, so the next call reports only newer
        // sounds.
        bus->Stop();
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(SFXPlayerTest, ASecondPlayerDestroysItselfAndSoundsUseTheFirstOnesBus) {
    SFXPlayer* first = MakePlayer("First");
    // Held by Ref because the component destroys itself; the Ref then tests false, where a raw
    // pointer would dangle.
    const engine::Ref<SFXPlayer> second = MakePlayer("Second");
    // Fetched before the step, since the second player can no longer be asked for its bus
    // afterwards.
    engine::AudioSource* secondBus = second->_sfxBus.get();
    Step();
    EXPECT_EQ(SFXPlayer::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondBus->gameObject()->activeSelf()) << "its object stays";

    SFXPlayer::PlayDefaultButtonSound();
    SFXPlayer::PlayDancerSelectedSound();
    SFXPlayer::PlayCrowdApplauseSound();
    SFXPlayer::PlayButtonSound(Sound("own"));
    // A null clip is accepted and adds nothing to the list checked next.
    SFXPlayer::PlaySFX(nullptr);
    EXPECT_EQ(Played(first->_sfxBus.get()), (Names{"button", "dancer", "applause", "own"}));
    EXPECT_TRUE(secondBus->oneShots().empty());

    // Once the first is gone, a new player takes its place.
    engine::Object::Destroy(first->gameObject());
    // The first player has to be gone before the third is made, or the third would count as the
    // surplus one.
    Step();
    SFXPlayer* third = MakePlayer("Third");
    EXPECT_EQ(SFXPlayer::Instance(), third);
}

TEST_F(SFXPlayerTest, TapSoundsFollowTheGradeAndTheStreakAndAnUnknownGradeWarns) {
    SFXPlayer* player = MakePlayer("Sfx");
    engine::AudioSource* bus = player->_sfxBus.get();
    // Grade 0 plays "perfect" up to a streak of 1 and "perfectX" from 2 on. Grades 1 and 2 both
    // play "great", and a streak of 5 does not change that.
    const struct {
        int32_t grade;
        int32_t streak;
        Names played;
    } cases[] = {
        {0, 0, {"perfect"}}, {0, 1, {"perfect"}}, {0, 2, {"perfectX"}}, {1, 5, {"great"}}, {2, 0, {"great"}},
    };
    for (const auto& c : cases) {
        SFXPlayer::PlayTapTileSound(c.grade, c.streak);
        EXPECT_EQ(Played(bus), c.played) << c.grade << " " << c.streak;
    }
    engine::testing::LogCapture log;
    // 3 and -1 lie just outside the valid grades 0 to 2.
    SFXPlayer::PlayTapTileSound(3, 1);
    SFXPlayer::PlayTapTileSound(-1, 1);
    EXPECT_TRUE(Played(bus).empty());
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              (Names{"SFXPlayer.PlayTapTileSound - Invalid tolerance index: 3",
                     "SFXPlayer.PlayTapTileSound - Invalid tolerance index: -1"}));
}

TEST_F(SFXPlayerTest, ShowTimeStartsBothClipsAtOnceAndTheCountdownOnlySpeaksAtThreeAndZero) {
    SFXPlayer* player = MakePlayer("Sfx");
    engine::AudioSource* bus = player->_sfxBus.get();
    SFXPlayer::PlayShowTimeSound();
    EXPECT_EQ(Played(bus), (Names{"showTime", "voShowTime"}));
    // The steps run 3, 2, 1, 0; the two in the middle must add nothing.
    for (int32_t step = 3; step >= 0; --step)
        SFXPlayer::PlayCountdownSound(step);
    EXPECT_EQ(Played(bus), (Names{"ready", "letsGo"}));
}

TEST_F(SFXPlayerTest, WithoutAPlayerEverySoundIsSilentAndOnlyTheTapWarns) {
    engine::testing::LogCapture log;
    // No player is made yet, so this part holds only if no earlier test has left an instance
    // behind.
    SFXPlayer::PlaySFX(Sound("any"));
    SFXPlayer::PlayShowTimeSound();
    SFXPlayer::PlayCountdownSound(3);
    SFXPlayer::PlayTapTileSound(0, 1);
    // The list holds the warnings of all four calls, so the single entry shows that the first
    // three stayed quiet.
    EXPECT_EQ(log.messages(engine::LogType::Warning), (Names{"SFXPlayer instance is null!"}));

    // A player without a bus is silent too.
    SFXPlayer* player = MakePlayer("Sfx");
    engine::AudioSource* bus = player->_sfxBus.get();
    // The component loses its bus, but the local pointer still lets the test see that nothing was
    // started on it.
    player->_sfxBus = nullptr;
    SFXPlayer::PlayTapTileSound(0, 1);
    EXPECT_TRUE(bus->oneShots().empty());
}

}  // namespace
