/*
 * Gives stage effect tests a ready match scene whose tap-lane flashes can be observed. Set-up
 * copies three known grade colours into the scene's shared config and listens to the start event
 * of the lanes, so a test can see which lanes flashed, in what order, and with which colour. The
 * colour is read back from the lane's renderer, not from the config, so it shows what is drawn.
 * Tear-down resets the static settings named there, which would otherwise carry over into later
 * tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Gameplay/CVP/Scene/CVPStageEffects.h"
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPVFXController.h"
#include "match/Gameplay/CVP/VFX/CVPVFXTapLane.h"
#include "match/Gameplay/CVP/VFX/PerfectZone.h"
#include "match/Gameplay/CVP/VFX/WowText.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/Core/GameObject.h"

namespace stage_vfx_test {

using rhythm_test::MakeNote;

using rhythm_test::StageNote;

inline std::shared_ptr<Rhythm::SongNote> Swipe(float time, int32_t lane, std::string variant) {
    auto note = MakeNote(time, lane, "swipe");
    note->variant = std::move(variant);
    return note;
}

// The real match scene with the stage effects it builds, grade colours told apart so tests can read the
// grade off a flash.
class StageVFXFixture : public match_test::MatchSceneFixture {
protected:
    static constexpr engine::Color Perfect{0.1f, 0.2f, 0.3f, 1};
    static constexpr engine::Color Great{0.4f, 0.5f, 0.6f, 1};
    static constexpr engine::Color Cool{0.7f, 0.8f, 0.9f, 1};
    // SetUp does not write this one into the config, unlike the three above.
    static constexpr engine::Color Miss{1, 0, 0, 1};

    void SetUp() override {
        // The base set-up has to come first, because the scene read on the next lines is its work.
        MatchSceneFixture::SetUp();
        effects = scene->stageEffects();
        vfxConfig = scene->vfxConfig();
        vfxConfig->tapLaneVFXPerfectColor = Perfect;
        vfxConfig->tapLaneVFXGreatColor = Great;
        vfxConfig->tapLaneVFXCoolColor = Cool;
        for (const auto& lane : effects.tapLanes) {
            lane->onTapLaneVFXStart +=
                engine::Delegate<int32_t>::Owned(this, [this](int32_t index) { flashes.push_back(index); });
        }
    }

    void TearDown() override {
        GameSettings::GameConfig::ComboAtSpace = false;
        GameSettings::RemoteConfigDocument::FirebaseConfig = GameSettings::FirebaseConfig{};
        MatchSceneFixture::TearDown();
    }

    // The colour a lane's flash is drawn with now.
    engine::Color FlashColor(int32_t lane) const {
        // Lanes count from 1 and the list from 0, so lane 1 reads entry 0.
        engine::MaterialPropertyBlock block;
        effects.tapLanes.at(static_cast<size_t>(lane - 1))->_meshRenderer->GetPropertyBlock(block);
        return block.GetColor(Match::CVPVFXTapLane::colorProperty);
    }

    // A null system gives an empty name, so a test can compare names without checking the pointer
    // first.
    static std::string NameOf(const engine::ParticleSystem* system) {
        return system ? system->gameObject()->name() : std::string();
    }

    std::shared_ptr<Match::CVPGameplayVFXConfig> vfxConfig;
    Match::CVPStageEffects effects;
    // Lanes in the order their flashes started.
    std::vector<int32_t> flashes;
};

}  // namespace stage_vfx_test
