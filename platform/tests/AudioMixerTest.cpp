/*
 * Checks the path from a mixer parameter in decibels to the volume a source ends up with. A mixer
 * holds named parameters, a group may point at one of them by name, and a source multiplies its
 * own volume by the linear gain of its group. Names that were not exposed are refused by the
 * mixer's accessors but leave a group at full gain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Audio/AudioMixer.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::AudioMixer;

namespace {

class AudioMixerTest : public engine::testing::EngineTest {};

TEST_F(AudioMixerTest, DecibelsToLinear) {
    // The gain is 10^(dB / 20), so -20 gives 0.1 and -6.0206 gives 0.5. At -80 and below it drops
    // to exactly 0, though the formula would still give 0.0001 there; the 1e-5 tolerance is fine
    // enough to tell the two apart.
    const struct {
        float db;
        float linear;
    } cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}, {-79.9f, 1.0116e-4f},
                 {-80, 0}, {-200, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.db), c.linear, 1e-5f) << c.db;
}

TEST_F(AudioMixerTest, ExposedParametersAreSetReadAndCleared) {
    AudioMixer mixer("Main");
    mixer.ExposeParameter("SFX");
    mixer.ExposeParameter("BGM", -10);
    // Starts at a value no parameter holds, so a read that wrote nothing would be noticed.
    float value = 42;
    EXPECT_TRUE(mixer.GetFloat("BGM", value));
    EXPECT_EQ(value, -10);
    EXPECT_TRUE(mixer.SetFloat("SFX", -80));
    EXPECT_TRUE(mixer.GetFloat("SFX", value));
    EXPECT_EQ(value, -80);
    // Clearing undoes the -80 set above and brings back 0, the value a parameter has when exposed
    // without one.
    EXPECT_TRUE(mixer.ClearFloat("SFX"));
    EXPECT_TRUE(mixer.GetFloat("SFX", value));
    EXPECT_EQ(value, 0);

    engine::testing::LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("Voice", 0));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Voice\""));
    // A failed read must leave the caller's variable as it was.
    value = 7;
    EXPECT_FALSE(mixer.GetFloat("Voice", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(mixer.ClearFloat("Voice"));
}

TEST_F(AudioMixerTest, SourceVolumeFoldsInItsGroupAndMute) {
    auto mixer = std::make_shared<AudioMixer>("Main");
    mixer->ExposeParameter("SFX");
    const auto sfx = AudioMixer::CreateGroup(mixer, "Sfx", "SFX");
    const auto plain = AudioMixer::CreateGroup(mixer, "Master");
    // This group names a parameter that the mixer doesn't expose, so it behaves like the group
    // with no parameter.
    const auto unknown = AudioMixer::CreateGroup(mixer, "Voice", "Voice");
    auto* source = engine::GameObject::Create("Click")->AddComponent<engine::AudioSource>();
    source->setVolume(0.8f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.8f);

    // The second row gives 0.8 * 0.5 = 0.4. The rows with another group or none keep "SFX" at -80
    // to show that the parameter affects just the group bound to it.
    const struct {
        std::shared_ptr<engine::AudioMixerGroup> group;
        float db;
        bool mute;
        float expected;
    } cases[] = {{sfx, 0, false, 0.8f},      {sfx, -6.0206f, false, 0.4f}, {sfx, -80, false, 0},
                 {sfx, 0, true, 0},          {plain, -80, false, 0.8f},    {unknown, -80, false, 0.8f},
                 {nullptr, -80, false, 0.8f}};
    for (const auto& c : cases) {
        // Each row sets the level, the group and the mute flag, so nothing carries over from the
        // row before.
        mixer->SetFloat("SFX", c.db);
        source->setOutputAudioMixerGroup(c.group);
        source->setMute(c.mute);
        EXPECT_NEAR(source->effectiveVolume(), c.expected, 1e-5f)
            << (c.group ? c.group->name() : "none") << " " << c.db << " " << c.mute;
    }
}

}  // namespace
