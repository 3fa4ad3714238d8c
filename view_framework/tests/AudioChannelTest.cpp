/*
 * Runs AudioMaster, its channels and their pooled players against simulated sources, one frame per
 * step. A master owns the channels, a channel hands out idle players and grows when none is free,
 * and a player drives one AudioSource. Volume and mute combine the master, channel and player
 * levels before they reach the source. The master is reached through static calls that throw until
 * one exists, so the error test has to make its calls in a fixed order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Audio/AudioMixer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/Audio2/Channel/AudioMaster.h"
#include "view_framework/Audio2/Channel/ObjectDisposedException.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::LogType;
using engine::testing::LogCapture;
using Keltonar::Vantrel::Audio::AudioChannel;
using Keltonar::Vantrel::Audio::AudioMaster;
using Keltonar::Vantrel::Audio::AudioPlayer;
using Keltonar::Vantrel::Audio::ObjectDisposedException;
using Keltonar::Vantrel::Audio::StopAllType;

namespace {

// A second holds 60 buffers, so a frame of 1/60 s advances a clip by one whole buffer. That lets
// the tests compare playback times closely.
constexpr int32_t kRate = AudioSource::BufferSamples * 60;

std::vector<std::string> PlayerNames(const AudioChannel& channel) {
    std::vector<std::string> names;
    for (const auto& player : channel.AudioPlayers())
        names.push_back(player->AudioSource()->gameObject()->name());
    return names;
}

class AudioChannelTest : public engine::testing::EngineTest {
protected:
    AudioMaster* MakeMaster(std::vector<std::shared_ptr<AudioChannel>> extra = {}) {
        // The batch stays open until the function returns, so the extra channels are in place
        // before the master sets up its pools.
        engine::CreationBatch batch;
        auto* master = engine::GameObject::Create("Audio")->AddComponent<AudioMaster>();
        master->audioChannels() = std::move(extra);
        return master;
    }

    std::shared_ptr<AudioClip> clip = AudioClip::Create("Beep", kRate, 1, kRate);  // 1 s
};

TEST_F(AudioChannelTest, ChannelsMakeTheirPoolsUnderTheMaster) {
    // A pool size of 0 still ends up with one player, "UI_0", as checked below.
    auto custom = std::make_shared<AudioChannel>("UI", nullptr, 0);
    auto* master = MakeMaster({custom});
    ASSERT_EQ(AudioMaster::Instance(), master);
    const auto& channels = master->AudioChannelsDict();
    ASSERT_EQ(channels.size(), 3u);
    // The two built-in channels come first, and channels supplied by the caller follow.
    EXPECT_EQ(channels[0].first, "MUSIC_CHANNEL");
    EXPECT_EQ(channels[1].first, "SFX_CHANNEL");
    EXPECT_EQ(channels[2].first, "UI");
    EXPECT_EQ(PlayerNames(*master->musicChannel()),
              (std::vector<std::string>{"MUSIC_CHANNEL_0", "MUSIC_CHANNEL_1"}));
    EXPECT_EQ(master->sfxChannel()->AudioPlayers().size(), 5u);
    EXPECT_EQ(PlayerNames(*custom), (std::vector<std::string>{"UI_0"}));
    // The source's object hangs below a root for its channel, which in turn hangs below the
    // master.
    engine::Transform* root = custom->AudioPlayers()[0]->AudioSource()->transform()->parent();
    EXPECT_EQ(root->gameObject()->name(), "UI Audio");
    EXPECT_EQ(root->parent(), master->transform());
    EXPECT_FALSE(custom->AudioPlayers()[0]->IsPlaying());
}

TEST_F(AudioChannelTest, BusyPoolsGrowAndReservedPlayersAreNotHandedOut) {
    auto channel = std::make_shared<AudioChannel>("FX", nullptr, 2);
    MakeMaster({channel});
    const auto first = channel->Play(clip);
    channel->Play(clip);
    // Both players are busy, so this play adds "FX_2" to the pool.
    const auto third = channel->Play(clip);
    EXPECT_EQ(PlayerNames(*channel), (std::vector<std::string>{"FX_0", "FX_1", "FX_2"}));
    EXPECT_EQ(first->PlaybackId(), 0);
    Step(70);  // every clip has ended
    EXPECT_EQ(channel->AudioPlayers().size(), 3u);
    // With the whole pool idle, the first player in order is taken again.
    EXPECT_EQ(channel->Play(clip), first);
    // Makes the first player idle, so that the reservation below picks it.
    first->Stop();

    int32_t id = 0;
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(42), nullptr);
    // Writes the new id through the reference. It equals the source's instance id, and the player
    // can be looked up by it until it is unregistered.
    const auto reserved = channel->RegisterAudioPlayer(id);
    EXPECT_EQ(reserved, first);
    EXPECT_EQ(id, reserved->AudioSource()->GetInstanceID());
    EXPECT_NE(id, 0);
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(id), reserved);
    // The reserved player is idle but skipped. Two plays use up the other two players and the
    // third adds a fourth.
    for (int play = 0; play < 3; ++play)
        EXPECT_NE(channel->Play(clip), reserved);
    EXPECT_EQ(channel->AudioPlayers().size(), 4u);

    LogCapture log;
    AudioMaster::UnregisterPlayer(reserved.get());
    EXPECT_TRUE(log.Contains(LogType::Log, "Unuse: " + std::to_string(id)));
    EXPECT_EQ(reserved->PlaybackId(), 0);
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(id), nullptr);
    // The other three players are still busy, so the released one is chosen again, with its id
    // back at 0.
    EXPECT_EQ(channel->Play(clip), reserved);
}

TEST_F(AudioChannelTest, SourceVolumeIsTheProductOfThreeLevelsAndMuteOfAny) {
    auto* master = MakeMaster();
    const auto channel = master->sfxChannel();
    const auto player = channel->Play(clip);
    // Worked example: 0.5 * 0.5 * 0.8 gives 0.2. Mute is separate from volume, so a muted source
    // keeps its computed level, as the 0.25 and 0.5 rows show.
    const struct {
        float master, channel, player;
        bool masterMute, channelMute, playerMute;
        float volume;
        bool mute;
    } cases[] = {{1, 1, 1, false, false, false, 1, false},
                 {0.5f, 0.5f, 0.8f, false, false, false, 0.2f, false},
                 {0, 1, 1, true, false, false, 0, true},
                 {1, 0.25f, 1, false, true, false, 0.25f, true},
                 {1, 1, 0.5f, false, false, true, 0.5f, true}};
    for (const auto& c : cases) {
        AudioMaster::setMasterVolume(c.master);
        AudioMaster::setMasterMute(c.masterMute);
        channel->SetChannelVolume(c.channel).SetChannelMute(c.channelMute);
        player->SetVolume(c.player).SetMute(c.playerMute);
        EXPECT_FLOAT_EQ(player->AudioSource()->volume(), c.volume)
            << c.master << " " << c.channel << " " << c.player;
        EXPECT_EQ(player->AudioSource()->mute(), c.mute);
        // The second player keeps its own volume of 1, so its source shows the master and channel
        // levels alone.
        EXPECT_FLOAT_EQ(channel->AudioPlayers()[1]->AudioSource()->volume(),
                        std::min(1.0f, c.master * c.channel));
    }
    EXPECT_FLOAT_EQ(AudioMaster::MasterVolume(), 1);
    EXPECT_FALSE(AudioMaster::MasterMute());

    // Mute re-applies only on a change; volume always.
    channel->SetChannelVolume(1).SetChannelMute(false);
    // Changes the source behind the player's back. Setting mute to the value it already has leaves
    // this in place, while setting the same volume writes 1 * 1 * 0.5 over the 0.1.
    player->AudioSource()->setMute(true);
    player->AudioSource()->setVolume(0.1f);
    channel->SetIsMute(false);
    EXPECT_TRUE(player->AudioSource()->mute());
    channel->SetVolume(1);
    EXPECT_FLOAT_EQ(player->AudioSource()->volume(), 0.5f);

    // A channel without a master uses its player's own volume.
    AudioChannel loose("Loose", nullptr, 1);
    loose.SetVolume(0.3f);
    // The channel's own 0.3 doesn't enter the scale while there is no master.
    EXPECT_FLOAT_EQ(loose.VolumeByScale(), 1);
}

TEST_F(AudioChannelTest, ANewerFadeTakesOverFromTheVolumeReached) {
    auto* master = MakeMaster();
    const auto player = master->musicChannel()->Play(clip);
    Step(1);  // a frame time to step by
    player->FadeVolume(0, 1);
    EXPECT_NEAR(player->AudioSource()->volume(), 1 - 1 / 60.0f, 1e-4f);  // the first step runs in the call
    Step(29);
    // One step in the call and 29 frames make 30 of 60, half the way from 1 to 0.
    EXPECT_NEAR(player->AudioSource()->volume(), 0.5f, 1e-4f);
    player->FadeVolume(1, 1);
    // The new fade starts at the 0.5 reached, not at the old start, and covers the remaining 0.5
    // in 60 steps. A first fade that still ran would pull the value down again.
    const float reached = 0.5f + 0.5f / 60;
    EXPECT_NEAR(player->AudioSource()->volume(), reached, 1e-4f);
    Step(29);
    EXPECT_NEAR(player->AudioSource()->volume(), 0.5f + 0.5f * 30 / 60, 1e-4f);
    // Goes one step past the end, 1 + 29 + 31 = 61, to show that the volume stops at its target.
    Step(31);
    EXPECT_FLOAT_EQ(player->AudioSource()->volume(), 1);

    // A duration of 0 sets the target within the call, without a frame.
    player->FadeVolume(0.25f, 0);
    EXPECT_FLOAT_EQ(player->AudioSource()->volume(), 0.25f);
}

TEST_F(AudioChannelTest, DisposedPlayersReleaseTheirSourceOnceAndRefuseUse) {
    auto* master = MakeMaster();
    const auto player = master->sfxChannel()->Play(clip);
    // A Ref turns false once its object is destroyed, so it can be checked after the player has
    // let go of the source.
    const engine::Ref<AudioSource> source = player->AudioSource();
    auto fade = player->FadeVolumeAsync(0, 1);
    player->Dispose();
    // Disposing twice must be harmless.
    player->Dispose();
    // The sources are destroyed at the end of the frame, and the running fade also needs this step
    // to notice the disposal and fail.
    Step(1);
    EXPECT_FALSE(source);
    EXPECT_EQ(fade.Status(), engine::TaskStatus::Faulted);
    const std::function<void()> calls[] = {[&] { player->Play(); }, [&] { player->SetVolume(1); },
                                           [&] { player->SeekTo(0); }, [&] { player->FadeVolume(1, 1); },
                                           [&] { (void)player->GetTime(); }};
    for (const auto& call : calls) {
        // Caught by hand instead of with EXPECT_THROW, so that the object name in the exception
        // can be checked.
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const ObjectDisposedException& error) {
            EXPECT_EQ(error.objectName(), "AudioPlayer");
        }
    }

    const auto channel = master->musicChannel();
    // Collected before Dispose, which empties the channel's player list.
    const std::vector<engine::Ref<AudioSource>> sources = {channel->AudioPlayers()[0]->AudioSource(),
                                                           channel->AudioPlayers()[1]->AudioSource()};
    channel->Dispose();
    Step(1);
    EXPECT_TRUE(channel->AudioPlayers().empty());
    EXPECT_FALSE(sources[0]);
    EXPECT_FALSE(sources[1]);
}

TEST_F(AudioChannelTest, PauseResumeAndSeekMoveTheSourcesPlayhead) {
    auto* master = MakeMaster();
    const auto player = master->sfxChannel()->Play(clip);
    Step(30);
    // 30 frames at 60 a second are 0.5 s; the ten paused frames below add nothing to it.
    EXPECT_NEAR(player->GetTime(), 0.5f, 1e-4f);
    player->Pause();
    Step(10);
    EXPECT_FALSE(player->IsPlaying());
    player->Resume();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->GetTime(), 0.5f, 1e-4f);
    Step(6);
    EXPECT_NEAR(player->GetTime(), 0.6f, 1e-4f);
    player->SeekTo(0.25f).SetLoop(true);
    EXPECT_TRUE(player->IsLoop());
    // The tolerance is one frame, wider than for the times above.
    EXPECT_NEAR(player->GetTime(), 0.25f, 1.0f / 60);
}

TEST_F(AudioChannelTest, StopAllStopsAndOptionallyClearsClips) {
    auto* master = MakeMaster();
    const auto music = master->musicChannel()->Play(clip);
    const auto effect = master->sfxChannel()->Play(clip);
    AudioMaster::StopAll(StopAllType::Stop);
    EXPECT_FALSE(music->IsPlaying());
    // A plain stop keeps the clip, which is what lets effect play again without being given one.
    EXPECT_EQ(music->AudioSource()->clip(), clip);
    effect->Play();
    AudioMaster::StopAll(StopAllType::StopAndClearClip);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(effect->AudioSource()->clip(), nullptr);
}

TEST_F(AudioChannelTest, MixerGroupsReachEverySource) {
    auto mixer = std::make_shared<engine::AudioMixer>("Main");
    auto group = engine::AudioMixer::CreateGroup(mixer, "Music");
    auto* master = MakeMaster();
    master->musicChannel()->SetAudioMixerGroup(group);
    for (const auto& player : master->musicChannel()->AudioPlayers())
        EXPECT_EQ(player->AudioSource()->outputAudioMixerGroup(), group);
    master->musicChannel()->Play(clip);
    master->musicChannel()->Play(clip);
    // The music pool has two players, so the third play creates one after the group was set. It
    // has to take over the group from the channel.
    master->musicChannel()->Play(clip);
    EXPECT_EQ(master->musicChannel()->AudioPlayers().back()->AudioSource()->outputAudioMixerGroup(), group);
}

TEST_F(AudioChannelTest, ErrorTexts) {
    // These run before a master exists, as each has to throw. They can't be moved below the table
    // that creates one.
    const std::function<void()> statics[] = {
        [] { AudioMaster::GetChannel("SFX_CHANNEL"); },
        [] { AudioMaster::AddChannel(std::make_shared<AudioChannel>("X", nullptr, 1)); },
        [] { AudioMaster::GetAudioPlayerById(1); },
        [] { AudioMaster::StopAll(StopAllType::Stop); },
        [] { AudioMaster::UnregisterPlayer(1); },
        [] { (void)AudioMaster::MasterVolume(); },
        [] { AudioMaster::setMasterMute(true); }};
    for (const auto& call : statics) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "AudioMaster is not initialized");
        }
    }
    // A null player is ignored and doesn't throw, even without a master.
    AudioMaster::UnregisterPlayer(static_cast<const AudioPlayer*>(nullptr));

    AudioChannel loose("Loose", nullptr, 1);
    // A refused registration must leave the caller's id alone; the 7 is checked again at the end.
    int32_t id = 7;
    const struct {
        std::function<void()> call;
        std::string error;
    } logged[] = {
        {[&] { EXPECT_EQ(loose.Play(clip), nullptr); }, "AudioChannel Loose is not initialized"},
        {[&] { EXPECT_EQ(loose.RegisterAudioPlayer(id), nullptr); }, "AudioChannel Loose is not initialized"},
        {[&] { MakeMaster(); }, ""},
        {[] { EXPECT_FALSE(AudioMaster::AddChannel(std::make_shared<AudioChannel>("", nullptr, 1))); },
         "Audio channel id is empty, skip add channel"},
        {[] {
             EXPECT_FALSE(AudioMaster::AddChannel(std::make_shared<AudioChannel>("SFX_CHANNEL", nullptr, 1)));
         },
         "Audio channel SFX_CHANNEL already exists"},
        {[] { EXPECT_EQ(AudioMaster::GetChannel("VOICE"), nullptr); }, "Audio channel VOICE not found"}};
    for (const auto& c : logged) {
        LogCapture log;
        c.call();
        // An empty text stands for no logged error, not for an error with empty text.
        const auto expected =
            c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error};
        EXPECT_EQ(log.messages(LogType::Error), expected);
    }
    EXPECT_EQ(id, 7);
    // The refused channels left no trace: the two built-in ones are still the whole list.
    EXPECT_EQ(AudioMaster::Instance()->AudioChannelsDict().size(), 2u);
}

TEST_F(AudioChannelTest, ASecondMasterRemovesItself) {
    auto* first = MakeMaster();
    // Held as a Ref because this master is destroyed within the next step, while the first stays
    // the instance.
    const engine::Ref<AudioMaster> second = MakeMaster();
    Step(1);
    EXPECT_EQ(AudioMaster::Instance(), first);
    EXPECT_FALSE(second);
}

}  // namespace
