/*
 * Builds the objects that show a stage's effects and hands back references to them in one struct.
 * Build creates a sleeping root under the playfield, lets one helper each add the particle
 * controller, the lane flashes and the judgement texts, adds the perfect-line marker itself, and
 * then wakes the root. The hint line comes last and hangs directly under the playfield, with a
 * sleep and wake of its own. Lane count, positions and sizes come from the game configuration;
 * without one there are no lane flashes and the layout and hint line are left unsized.
 */
#include "match/Gameplay/CVP/Scene/CVPStageEffects.h"

#include <string>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPHintVFX.h"
#include "match/Gameplay/CVP/VFX/CVPVFXController.h"
#include "match/Gameplay/CVP/VFX/CVPVFXTapLane.h"
#include "match/Gameplay/CVP/VFX/PerfectZone.h"
#include "match/Gameplay/CVP/VFX/WowText.h"
#include "match/Gameplay/CVP/VFX/WowTextVFXPlayer.h"
#include "platform/Core/GameObject.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Rendering/LineRenderer.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/TextMesh.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace Match {

namespace {

// Effect depth in front of the tiles, so flashes draw over them.
constexpr float kEffectDepth = -0.5f;

// A one-shot burst that waits to be played; made under the root while it sleeps.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // Waking the root would otherwise set off every effect under it at once.
    system->main.playOnAwake = false;
    system->main.loop = false;
    system->main.duration = 1;
    system->main.startLifetime = 1.0f;
    system->emission.rateOverTime = 0.0f;
    // With the continuous rate at zero, this single default burst is all that one play emits.
    system->emission.bursts = {engine::ParticleSystem::Burst{}};
    return system;
}

engine::Component* Label(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::TextMesh>();
}

// The component gets the context when it is added, but its effect fields are filled only
// afterwards, so the root must stay asleep until this returns. The same holds for the two builders
// below.
void BuildController(CVPStageEffects& effects, const std::shared_ptr<Rhythm::RhythmContext>& context) {
    engine::GameObject* object = engine::GameObject::Create("VFXController", effects.root->transform());
    auto* controller = object->AddComponent<CVPVFXController>(context);
    engine::Transform* at = object->transform();
    controller->_swipeUpVFX = Effect("SwipeUp", at);
    controller->_swipeDownVFX = Effect("SwipeDown", at);
    controller->_swipeLeftVFX = Effect("SwipeLeft", at);
    controller->_swipeRightVFX = Effect("SwipeRight", at);
    controller->_vfxFlash = Effect("Flash", at);
    controller->_lightDownVFX = Effect("LightDown", at);
    controller->_lightUpVFX = Effect("LightUp", at);
    controller->_lightLeftToRightVFX = Effect("LightLeftToRight", at);
    controller->_palmVFX = Effect("Palm", at);
    controller->_fireworkLeft1VFX = Effect("FireworkLeft1", at);
    controller->_fireworkRight1VFX = Effect("FireworkRight1", at);
    controller->_fireworkLeft2VFX = Effect("FireworkLeft2", at);
    controller->_fireworkRight2VFX = Effect("FireworkRight2", at);
    effects.controller = controller;
}

void BuildTapLanes(CVPStageEffects& effects, const std::shared_ptr<Rhythm::RhythmContext>& context,
                   const CV3GameConfig* settings) {
    // Zero lanes without settings keeps the loop from running, and so from reading through the
    // null pointer.
    const int32_t lanes = settings ? settings->laneCount() : 0;
    // Lanes count from 1 while the vector counts from 0: with four lanes, TapLane1 to TapLane4 are
    // made and lane 3 ends up at tapLanes[2].
    for (int32_t lane = 1; lane <= lanes; ++lane) {
        const std::string name = "TapLane" + std::to_string(lane);
        engine::GameObject* object = engine::GameObject::Create(name, effects.root->transform());
        // Only x differs between lanes. The zero depth is relative to the root, which already
        // stands in front of the tiles.
        object->transform()->setLocalPosition({settings->GetXFromLane1N(static_cast<float>(lane)), 0, 0});
        // The flash sits on its own child: hiding it must not switch the lane's component off.
        engine::GameObject* flash = engine::GameObject::Create(name + "Flash", object->transform());
        auto* renderer = flash->AddComponent<engine::MeshRenderer>();
        auto* tapLane = object->AddComponent<CVPVFXTapLane>(context);
        tapLane->_laneIndex = lane;
        // Build must have chosen the configuration before this runs, since the pointer is copied
        // here and a later change to effects.config would not reach the lanes.
        tapLane->_config = effects.config;
        tapLane->_meshRenderer = renderer;
        effects.tapLanes.emplace_back(tapLane);
    }
}

void BuildWowText(CVPStageEffects& effects, const std::shared_ptr<Rhythm::RhythmContext>& context) {
    engine::GameObject* object = engine::GameObject::Create("WowText", effects.root->transform());
    engine::Transform* at = object->transform();
    auto* player = object->AddComponent<WowTextVFXPlayer>();
    player->_wowTexts = {Effect("Perfect", at), Effect("Great", at), Effect("Cool", at), Effect("Miss", at)};
    // Held in a local because its transform is also the parent of the label below.
    engine::ParticleSystem* streakJudgement = Effect("StreakPerfect", at);
    player->_wowTextStreak = streakJudgement;
    // As a child of its effect, the label moves with it and is hidden whenever that object is
    // inactive.
    player->_wowTextStreakText = Label("StreakPerfectText", streakJudgement->transform());
    player->_missText = Effect("MissText", at);
    engine::ParticleSystem* badge = Effect("Streak", at);
    player->_streak = badge;
    player->_streakText = Label("StreakText", badge->transform());
    player->_showTimeText = Effect("ShowTime", at);
    // Added after the player on the same object, so that the finished player can be handed over.
    auto* wowText = object->AddComponent<WowText>(context);
    wowText->_vfxPlayer = player;
    effects.wowText = wowText;
    effects.wowTextPlayer = player;
}

// Across every lane, in the tiles' space.
CVPHintVFX* BuildHintLine(const std::shared_ptr<Rhythm::RhythmContext>& context, engine::Transform* playfield,
                          const CV3GameConfig* settings) {
    // The parent is the playfield and not the effects root, so the root's sleep does not cover
    // this object; it has to be switched off here and on again once its line is set.
    engine::GameObject* object = engine::GameObject::Create("HintLine", playfield);
    object->SetActive(false);
    auto* line = object->AddComponent<engine::LineRenderer>();
    // The end points below are then read relative to this object, so the line keeps to the height
    // and depth set on its transform.
    line->useWorldSpace = false;
    if (settings) {
        // The depth is repeated here because the object does not inherit the root's offset.
        object->transform()->setLocalPosition({0, settings->currentPerfectY(), kEffectDepth});
        const float halfWidth = settings->screenWidth / 2;
        // Centred on the object: a screen width of 10 gives ends at x = -5 and x = 5.
        const engine::Vector3 ends[] = {{-halfWidth, 0, 0}, {halfWidth, 0, 0}};
        line->SetPositions(ends);
    }
    auto* hint = object->AddComponent<CVPHintVFX>(context);
    hint->_lineRenderer = line;
    object->SetActive(true);
    return hint;
}

}  // namespace

CVPStageEffects CVPStageEffects::Build(const std::shared_ptr<Rhythm::RhythmContext>& context,
                                       engine::Transform* playfield,
                                       std::shared_ptr<CVPGameplayVFXConfig> config) {
    CVPStageEffects effects;
    effects.config = config ? std::move(config) : CVPGameplayVFXConfig::Shared();
    // This shared pointer lives until Build returns, which keeps the raw pointers passed to the
    // helpers valid. It is null without a context or a matching configuration.
    const auto settings = context ? context->GetGameConfig<CV3GameConfig>() : nullptr;

    engine::GameObject* root = engine::GameObject::Create("StageEffects", playfield);
    // Woken only once every reference is set: a component registered with a context that has already
    // initialised runs its Init at once.
    root->SetActive(false);
    root->transform()->setLocalPosition({0, 0, kEffectDepth});
    effects.root = root;
    auto* layout = root->AddComponent<TileMesh::Widget2D>();
    // Without settings the widget keeps the size it was created with.
    if (settings) layout->setSize({settings->screenWidth, settings->screenHeight});
    effects.layout = layout;

    BuildController(effects, context);
    BuildTapLanes(effects, context, settings.get());
    BuildWowText(effects, context);

    engine::GameObject* zone = engine::GameObject::Create("PerfectZone", root->transform());
    auto* perfectZone = zone->AddComponent<PerfectZone>(context);
    perfectZone->parent = layout;
    effects.perfectZone = perfectZone;
    // Everything under the root must be wired by now. A component added below this line would be
    // created awake, before its fields are filled.
    root->SetActive(true);
    effects.hintLine = BuildHintLine(context, playfield, settings.get());
    return effects;
}

}  // namespace Match
