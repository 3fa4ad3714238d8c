/*
 * Drives the audio master through its public calls and checks the result in three places: stored
 * preferences, mixer levels and the audio sources it creates. The fixture builds a mixer, one list
 * of effects and one of music, and MakeMaster wires them into a new master. Time moves only
 * through Step, and clip lengths are whole numbers of frames, so tests can place a check just
 * before or after a clip ends. Sources are held as Ref handles, which test false once the object
 * behind them is destroyed. Destroyed objects are checked after a further Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Audio/AudioMixer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Storage/Prefs.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/Audio2/Library/AudioMaster.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Prefs;
using Keltonar::Vantrel::Audio2::AudioContent;
using Keltonar::Vantrel::Audio2::AudioLibrary;
using Keltonar::Vantrel::Audio2::AudioList;
using LibraryMaster = Keltonar::Vantrel::Audio2::AudioMaster;

namespace {

// One buffer of playhead per frame at 60 fps, so a clip of n seconds plays 60 n frames.
constexpr int32_t kLibraryRate = AudioSource::BufferSamples * 60;

std::shared_ptr<AudioContent> Content(const std::string& id, std::shared_ptr<AudioClip> clip,
                                      float volume = 1) {
    auto content = std::make_shared<AudioContent>();
    content->audioIdString = id;
    content->clip = std::move(clip);
    content->volume = volume;
    return content;
}

// The sample count comes from kLibraryRate, so a 1 second clip lasts 60 frames and a 10 second
// clip 600. The frame counts in the tests below depend on this.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, static_cast<int32_t>(seconds * kLibraryRate), 1, kLibraryRate);
}

// Supplies clips, libraries and a mixer, but no master: each test makes its own, so it can set
// preferences or levels first. The clips and libraries are member initializers, so they exist
// before SetUp puts them into lists.
class AudioLibraryTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mixer = std::make_shared<AudioMixer>("Main");
        mixer->ExposeParameter("SFX");
        mixer->ExposeParameter("BGM");
        auto sfxList = std::make_shared<AudioList>();
        // Only click has a volume other than 1, so a source volume of 0.7 shows that the entry's
        // own volume was applied. The hit and hitBig names share a beginning on purpose for the
        // StopSFX test.
        sfxList->listSounds = {Content("click", click, 0.7f), Content("hit", hit), Content("hitBig", hitBig)};
        sfx->libraries = {sfxList};
        auto musicList = std::make_shared<AudioList>();
        musicList->listSounds = {Content("menu", menu), Content("game", game)};
        music->libraries = {musicList};
    }

    LibraryMaster* MakeMaster() {
        // The batch stays in scope until the return, so every library and channel is assigned
        // before it closes.
        engine::CreationBatch batch;
        auto* master = engine::GameObject::Create("AudioMaster")->AddComponent<LibraryMaster>();
        master->sfxLibrary = sfx;
        master->musicLibrary = music;
        master->sfxChannel = AudioMixer::CreateGroup(mixer, "Sfx", "SFX");
        master->defaultChannel = master->sfxChannel;
        master->musicChannel = AudioMixer::CreateGroup(mixer, "Music", "BGM");
        return master;
    }

    float Level(const char* parameter) const {
        // 99 is none of the levels the tests expect, so a parameter that GetFloat leaves unwritten
        // fails the comparison instead of passing as 0.
        float value = 99;
        mixer->GetFloat(parameter, value);
        return value;
    }

    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioClip> click = Clip("Click", 1);
    std::shared_ptr<AudioClip> hit = Clip("Hit", 1);
    std::shared_ptr<AudioClip> hitBig = Clip("HitBig", 1);
    std::shared_ptr<AudioClip> menu = Clip("Menu", 10);
    std::shared_ptr<AudioClip> game = Clip("Game", 10);
    std::shared_ptr<AudioLibrary> sfx = std::make_shared<AudioLibrary>();
    std::shared_ptr<AudioLibrary> music = std::make_shared<AudioLibrary>();
};

TEST_F(AudioLibraryTest, StoredSwitchesSetTheLevelsOnTheFirstFrame) {
    const struct {
        std::optional<int32_t> sfx, bgm;
        // A missing preference counts as on and so does 1; 0, 2 and -1 all give -80. The third
        // row, for example, stores 2 and 1 and expects SFX at -80 and BGM at 0.
        float sfxDb, bgmDb;
    } cases[] = {{{}, {}, 0, 0}, {1, 0, 0, -80}, {2, 1, -80, 0}, {-1, 2, -80, -80}};
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        if (c.sfx) Prefs::SetInt("SFX", *c.sfx);
        if (c.bgm) Prefs::SetInt("BGM", *c.bgm);
        // Starting from 5 shows that the master writes the level in the "on" case too, since an
        // untouched parameter would still read 5 rather than 0.
        mixer->SetFloat("SFX", 5);
        mixer->SetFloat("BGM", 5);
        auto* master = MakeMaster();
        Step(1);
        EXPECT_EQ(Level("SFX"), c.sfxDb) << c.sfx.value_or(-99);
        EXPECT_EQ(Level("BGM"), c.bgmDb) << c.bgm.value_or(-99);
        // The old master has to be gone before the next row, because a second one beside it would
        // remove itself and leave the levels alone.
        engine::Object::Destroy(master->gameObject());
        Step(1);
    }
}

TEST_F(AudioLibraryTest, ASecondMasterRemovesItselfWithoutTouchingTheLevels) {
    auto* first = MakeMaster();
    Step(1);
    // Stored after the first master has set its levels. If the second master applied the
    // preferences, SFX would drop to -80 instead of staying at 0.
    Prefs::SetInt("SFX", 0);
    const engine::Ref<LibraryMaster> second = MakeMaster();
    // With no effects channel, the second master must still leave without logging an error.
    second->sfxChannel = nullptr;
    engine::testing::LogCapture log;
    Step(1);
    EXPECT_EQ(LibraryMaster::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Level("SFX"), 0);
    EXPECT_TRUE(log.messages(engine::LogType::Error).empty());
}

TEST_F(AudioLibraryTest, SwitchingAGroupOffStoresMutesAndDestroysItsSources) {
    auto* master = MakeMaster();
    Step(1);
    master->PlaySFX("click");
    master->PlaySFX("hit");
    master->PlayBGM("menu", true, 0);
    // Handles are taken before the switch because the master drops both sources from its own
    // records at once, while their destruction is checked one step later.
    const engine::Ref<AudioSource> effect = master->sfxSources().front();
    const engine::Ref<AudioSource> track = master->currentBgmSource();

    master->SwitchAudioChannel("SFX", false);
    // The default passed to GetInt is the opposite of the expected value, so a key that was never
    // stored fails the check.
    EXPECT_EQ(Prefs::GetInt("SFX", 1), 0);
    EXPECT_EQ(Level("SFX"), -80);
    EXPECT_TRUE(master->sfxSources().empty());
    // Playing in a muted group still creates a source and runs it. Only its effective volume is 0,
    // which lets the same sound become audible when the group is switched on again.
    master->PlaySFX("click");
    ASSERT_EQ(master->sfxSources().size(), 1u);
    AudioSource* silent = master->sfxSources().front().get();
    EXPECT_TRUE(silent->isPlaying());
    EXPECT_EQ(silent->effectiveVolume(), 0);

    master->SwitchAudioChannel("BGM", false);
    EXPECT_EQ(Prefs::GetInt("BGM", 1), 0);
    EXPECT_EQ(Level("BGM"), -80);
    EXPECT_EQ(master->currentBgmSource(), nullptr);
    Step(1);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(track);

    master->SwitchAudioChannel("SFX", true);
    EXPECT_EQ(Prefs::GetInt("SFX", 0), 1);
    EXPECT_EQ(Level("SFX"), 0);
    // This is the source started while muted. With the level back at 0 it is heard at the 0.7 of
    // its entry, without a new play.
    EXPECT_FLOAT_EQ(silent->effectiveVolume(), 0.7f);
    master->SwitchAudioChannel("Voice", false);  // stored, nothing else
    EXPECT_EQ(Prefs::GetInt("Voice", 1), 0);
    EXPECT_EQ(Level("SFX"), 0);
    EXPECT_EQ(Level("BGM"), -80);
}

TEST_F(AudioLibraryTest, OverlappingPlaysAreCleanedUpAfterTheLastOneEnds) {
    // A later source playing again when the cleanup runs is kept; the first always is.
    const struct {
        int replayed;  // -1: none
        std::vector<size_t> kept;
    } cases[] = {{-1, {0}}, {1, {0, 1}}, {2, {0, 2}}};
    // Plays start at frames 0, 10 and 20 and each lasts 60 frames, so they overlap and need three
    // sources.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replayed);
        auto* master = MakeMaster();
        Step(1);
        for (int play = 0; play < 3; ++play) {
            master->PlaySFX("click");
            Step(10);
        }
        ASSERT_EQ(master->sfxSources().size(), 3u);
        EXPECT_EQ(master->sfxSources()[1]->gameObject()->name(), "SFX_AudioSource_Click");
        EXPECT_FLOAT_EQ(master->sfxSources()[0]->volume(), 0.7f);
        const std::vector<engine::Ref<AudioSource>> made = master->sfxSources();
        Step(49);  // 59 frames after the last play
        // At frame 79 the first two sources have run out, at 60 and 70, yet all three remain. The
        // cleanup is timed from the latest play, at frame 20; one timed from the first would
        // already have run.
        EXPECT_TRUE(master->HasPendingCleanup(click));
        EXPECT_EQ(master->sfxSources().size(), 3u);
        // Restarting the source directly, not through PlaySFX, leaves the cleanup time unchanged,
        // so it runs within the next two frames and finds this source busy.
        if (c.replayed >= 0) made[static_cast<size_t>(c.replayed)]->Play();
        Step(2);
        EXPECT_FALSE(master->HasPendingCleanup(click));
        std::vector<engine::Ref<AudioSource>> kept;
        for (const size_t index : c.kept)
            kept.push_back(made[index]);
        EXPECT_EQ(master->sfxSources(), kept);
        for (size_t index = 0; index < made.size(); ++index)
            EXPECT_EQ(static_cast<bool>(made[index]), std::ranges::count(c.kept, index) == 1) << index;

        master->PlaySFX("click");  // reuses the idle first source
        EXPECT_EQ(master->sfxSources().size(), kept.size());
        EXPECT_TRUE(made[0]->isPlaying());
        engine::Object::Destroy(master->gameObject());
        Step(1);
    }
}

TEST_F(AudioLibraryTest, ALoopingPlaySchedulesNoCleanup) {
    auto* master = MakeMaster();
    Step(1);
    master->PlaySFX("click", true);
    EXPECT_FALSE(master->HasPendingCleanup(click));
    // 130 frames is more than two lengths of the 60 frame clip, so the source can only still be
    // playing because it loops.
    Step(130);
    EXPECT_TRUE(master->sfxSources().front()->isPlaying());
    master->StopSFX("click");
    EXPECT_FALSE(master->sfxSources().front()->isPlaying());
}

TEST_F(AudioLibraryTest, SemitoneShiftsAreResetOnTheNextPlay) {
    auto* master = MakeMaster();
    Step(1);
    const struct {
        float shift;
        float pitch;
    } cases[] = {{12, 2.0f}, {-12, 0.5f}, {7, 1.4983f}, {0, 1}};
    for (const auto& c : cases) {
        master->PlaySFXWithSemitone("hit", c.shift);
        ASSERT_EQ(master->sfxSources().size(), 1u);
        AudioSource* source = master->sfxSources().front().get();
        EXPECT_NEAR(source->pitch(), c.pitch, 1e-4f) << c.shift;
        EXPECT_FALSE(source->loop());
        // Stopping frees the single source for reuse. The following plain play must get that same
        // source and put its pitch back to 1, or the shift would leak into it.
        master->StopSFX("hit");
        master->PlaySFX("hit");
        ASSERT_EQ(master->sfxSources().front().get(), source);
        EXPECT_EQ(source->pitch(), 1.0f) << c.shift;
        master->StopSFX("hit");
    }
}

TEST_F(AudioLibraryTest, StopSfxStopsTheSourcesOfItsOwnClip) {
    auto* master = MakeMaster();
    Step(1);
    master->PlaySFX("hitBig");
    // Stopping hit must not touch hitBig, although the name of one begins with the name of the
    // other.
    master->StopSFX("hit");
    EXPECT_TRUE(master->sfxSources().front()->isPlaying());

    master->PlaySFX("hit");
    master->PlaySFX("hit");
    ASSERT_EQ(master->sfxSources().size(), 3u);
    const std::vector<engine::Ref<AudioSource>> made = master->sfxSources();
    // Of the two hit sources, the first is stopped and kept for reuse, while the second leaves the
    // list at once and is destroyed by the next step. The pending cleanup for the clip is
    // cancelled as well.
    master->StopSFX("hit");
    EXPECT_FALSE(master->HasPendingCleanup(hit));
    ASSERT_EQ(master->sfxSources().size(), 2u);
    EXPECT_TRUE(made[0]->isPlaying());
    EXPECT_FALSE(made[1]->isPlaying());
    Step(1);
    EXPECT_FALSE(made[2]);
    master->StopSFX("missing");
}

TEST_F(AudioLibraryTest, LookupsSkipBrokenEntriesAndTheFirstIdWins) {
    auto other = Clip("Other", 1);
    auto first = std::make_shared<AudioList>();
    // A null entry is passed over, and the second click entry must not replace the first, so the
    // table ends up with one key.
    first->listSounds = {nullptr, Content("", other), Content("click", click), Content("click", other)};
    auto second = std::make_shared<AudioList>();
    second->listSounds = {Content("click", other), Content("tap", other)};
    AudioLibrary library;
    library.libraries = {nullptr, first, second};
    // No InitializeLookups call is needed before the first lookup. The earlier list also wins over
    // the click entry in the second one.
    EXPECT_EQ(library.GetContent("click")->clip, click);
    EXPECT_EQ(library.GetContent("tap")->clip, other);
    EXPECT_EQ(library.GetContent(""), nullptr);
    EXPECT_EQ(first->LookupTable.size(), 1u);
    EXPECT_EQ(first->LookupTable.at("click")->clip, click);

    first->listSounds.push_back(Content("late", other));
    // The tables are not rebuilt when a list changes, so a late entry is not found until
    // InitializeLookups runs again.
    EXPECT_EQ(library.GetContent("late"), nullptr);
    library.InitializeLookups();
    EXPECT_NE(library.GetContent("late"), nullptr);
}

TEST_F(AudioLibraryTest, MusicCrossfadesFromTheCurrentTrack) {
    auto* master = MakeMaster();
    Step(1);
    master->PlayBGM("missing", true, 1);
    EXPECT_EQ(master->currentBgmSource(), nullptr);
    master->PlayBGM("menu", true, 1);
    const engine::Ref<AudioSource> menuSource = master->currentBgmSource();
    ASSERT_TRUE(menuSource);
    EXPECT_EQ(menuSource->gameObject()->name(), "BGM_AudioSource_Menu");
    // With no current track there is nothing to fade from, so the first track starts at full
    // volume despite the 1 second fade.
    EXPECT_EQ(menuSource->volume(), 1);
    EXPECT_TRUE(menuSource->loop());

    master->PlayBGM("menu", false, 1);  // the same track starts again on a second source
    const engine::Ref<AudioSource> again = master->currentBgmSource();
    ASSERT_NE(again, menuSource);
    EXPECT_EQ(again->clip(), menu);
    EXPECT_EQ(menuSource->volume(), 1);
    EXPECT_EQ(again->volume(), 0);
    Step(30);
    // 30 of the 60 fade frames have passed, so both volumes are near one half. The tolerance of
    // 0.02 allows for one frame of fade, about 0.017.
    EXPECT_NEAR(menuSource->volume(), 0.5f, 0.02f);
    EXPECT_NEAR(again->volume(), 0.5f, 0.02f);
    Step(31);
    EXPECT_FALSE(menuSource);
    EXPECT_EQ(again->volume(), 1);

    // Naming a track that is not the current one has no effect.
    master->StopBGM("game");
    EXPECT_TRUE(again->isPlaying());
    master->StopBGM("menu");
    EXPECT_EQ(master->currentBgmSource(), nullptr);
    master->PlayBGM("game", true, 0);
    master->StopCurrentBGM();
    EXPECT_EQ(master->currentBgmSource(), nullptr);
}

}  // namespace
