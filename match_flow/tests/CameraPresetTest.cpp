/*
 * Checks how a camera preset becomes a list of shots under a time scale, and how the hub looks
 * presets up. The tests share a preset of two shots whose numbers scale by 2 without rounding, so
 * the results can be compared for equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match_flow/Gameplay/GameDataDefault.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/AssetHubs/VCamHub.h"

using namespace MatchFlow;
using GameSettings::CameraConfig;
using GameSettings::VCamPresetObject;

namespace {

class CameraPresetTest : public engine::testing::EngineTest {
protected:
    static std::shared_ptr<VCamPresetObject> Preset() {
        auto preset = std::make_shared<VCamPresetObject>("intro");
        // The second shot has a negative duration, to show that scaling keeps the sign.
        preset->List = {CameraConfig{"wide", 1.0f, 2.0f, 0.5f}, CameraConfig{"close", 0.5f, -1.0f, 0.0f}};
        preset->Shuffled = true;
        return preset;
    }
};

TEST_F(CameraPresetTest, ATimeScaleStretchesEveryShotAndKeepsClipLengthsNegative) {
    const auto preset = Preset();
    const auto scaled = GameDataDefault::GetVCamPreset(preset, 2);
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->CameraConfigs.size(), 2u);
    // Scale 2 divides the first number, 1 to 0.5, and multiplies the other two, 2 to 4 and 0.5 to
    // 1.
    EXPECT_EQ(scaled->CameraConfigs[0], (CameraConfig{"wide", 0.5f, 4.0f, 1.0f}));
    EXPECT_EQ(scaled->CameraConfigs[1], (CameraConfig{"close", 0.25f, -2.0f, 0.0f}));
    EXPECT_LT(scaled->CameraConfigs[1].Duration, 0);
    // The scene defaults never shuffle; the preset itself is untouched.
    EXPECT_FALSE(scaled->Shuffled);
    EXPECT_EQ(preset->List[0], (CameraConfig{"wide", 1.0f, 2.0f, 0.5f}));

    EXPECT_EQ(GameDataDefault::GetVCamPreset(preset, 1)->CameraConfigs, preset->List);
    EXPECT_EQ(GameDataDefault::GetVCamPreset(nullptr, 2), nullptr);
}

TEST_F(CameraPresetTest, ATimeScaleThatIsNotPositiveIsTakenAsOne) {
    const auto preset = Preset();
    // NaN is false in every ordered comparison, so a check for "zero or less" would let it
    // through; it has to be caught as "not above zero".
    for (const float scale : {0.0f, -1.0f, std::nanf("")}) {
        engine::testing::LogCapture logs;
        const auto scaled = GameDataDefault::GetVCamPreset(preset, scale);
        EXPECT_EQ(scaled->CameraConfigs, preset->List) << scale;
        EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[GameDataDefault] Camera time scale")) << scale;
    }
}

TEST_F(CameraPresetTest, TheHubFindsPresetsByTheirEntryId) {
    VCamHub hub;
    const auto preset = Preset();
    // The entry id differs from the preset's own name, "intro", so a hit proves that the entry id
    // is the key.
    hub.vCamPresetFolder().assets.emplace_back("intro_01", preset);
    EXPECT_EQ(hub.GetVCamPreset("intro_01"), preset);
    EXPECT_EQ(hub.GetVCamPreset("outro_01"), nullptr);
}

}  // namespace
