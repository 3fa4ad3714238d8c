/*
 * Builds the effect objects that accompany tiles and makes them available to the pool. Register
 * pairs a prefab name with a builder for each tile template entry, and AddToPoolGroup then adds
 * pool entries that refer to those same names. A builder creates child objects for the visuals and
 * puts the effect components on the root, wired to those children and to the shared configuration.
 * The order in which components are added matters, because later ones rely on what earlier ones
 * did in the same state change.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFXTemplates.h"

#include <algorithm>
#include <utility>

#include "match/Gameplay/CVP/Tile/CVPTileTemplates.h"
#include "match/Gameplay/CVP/Tile/TileSlicer.h"
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPTileLongScaleVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileSnapVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFX.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXMeshRenderer.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXParticles.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXSwipeArrow.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/NineSliceMesh.h"
#include "rhythm_engine/Pool/PoolEntry.h"
#include "rhythm_engine/Pool/PoolGroup.h"

namespace Match {

namespace {

using Config = std::shared_ptr<const CVPGameplayVFXConfig>;

// The glow's rounded ends, in mesh units.
constexpr float kGlowBorder = 0.4f;
// The arrow sits a little in front of the tint.
constexpr float kArrowDepth = -0.1f;

// Each call creates its own material object, so effects do not share one. The returned renderer
// belongs to the object.
engine::MeshRenderer* AddMesh(engine::GameObject& object, const char* material) {
    object.AddComponent<engine::MeshFilter>();
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::make_shared<engine::Material>("Unlit/Transparent", material));
    return renderer;
}

// A one-shot burst that waits to be played; short enough to be over before the tint's fade-out puts the
// effect's children out.
engine::ParticleSystem* AddBurst(engine::Transform* parent, const char* name, int32_t count) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.loop = false;
    system->main.duration = 0.25f;
    system->main.startLifetime = engine::MinMaxCurve(0.25f);
    // No emission over time, so the burst below is the only source of particles.
    system->emission.rateOverTime = engine::MinMaxCurve(0.0f);
    system->emission.bursts = {engine::ParticleSystem::Burst{0, count, 1, 0.01f}};
    return system;
}

// The component goes on the root while the renderer sits on a child. The renderer must be passed
// in, because the component would otherwise look for one on the root, which has none.
CVPTileVFXMeshRenderer* AddTint(engine::GameObject& root, engine::MeshRenderer* renderer,
                                const Config& config) {
    auto* tint = root.AddComponent<CVPTileVFXMeshRenderer>();
    tint->_meshRenderer = renderer;
    tint->_config = config;
    return tint;
}

// The burst systems sit under one holder object. Without miss and end, those two fields stay unset
// and the particle component skips them in those states.
void AddBursts(engine::GameObject& root, bool withMissAndEnd) {
    auto* particles = root.AddComponent<CVPTileVFXParticles>();
    engine::Transform* holder = engine::GameObject::Create("Particles", root.transform())->transform();
    particles->_touchParticles = AddBurst(holder, "Touch", 8);
    if (!withMissAndEnd) return;
    particles->_missParticles = AddBurst(holder, "Miss", 6);
    particles->_endParticles = AddBurst(holder, "End", 12);
}

// Also serves note types that have no builder of their own.
void BuildTap(engine::GameObject& root, const Config& config) {
    root.AddComponent<CVPTileVFX>();
    AddTint(root, AddMesh(*engine::GameObject::Create("Tint", root.transform()), "TileVFXTint"), config);
    AddBursts(root, true);
    root.AddComponent<CVPTileSnapVFX>();
}

void BuildSwipe(engine::GameObject& root, const Config& config) {
    root.AddComponent<CVPTileVFX>();
    // Before the arrow: the tint's default state wakes every child, the arrow's then hides the arrow.
    AddTint(root, AddMesh(*engine::GameObject::Create("Tint", root.transform()), "TileVFXTint"), config);
    AddBursts(root, true);
    engine::GameObject* arrowObject = engine::GameObject::Create("Arrow", root.transform());
    // The depth is set before the arrow component exists, as that component records this position
    // as its rest position and returns to it on each reset.
    arrowObject->transform()->setLocalPosition({0, 0, kArrowDepth});
    auto* arrow = root.AddComponent<CVPTileVFXSwipeArrow>();
    arrow->_swipeArrow = arrowObject->transform();
    arrow->_arrowMeshRenderer = AddMesh(*arrowObject, "SwipeArrow");
    arrow->_config = config;
    root.AddComponent<CVPTileSnapVFX>();
}

// The glow's mesh is a nine-slice driven by a slicer, so it can stretch along the held tile while
// its border keeps its size. The scale effect and the tint work on the same glow object: one sizes
// it, the other colours it.
void BuildLong(engine::GameObject& root, const Config& config) {
    root.AddComponent<CVPTileVFX>();
    engine::GameObject* glow = engine::GameObject::Create("Glow", root.transform());
    engine::MeshRenderer* renderer = AddMesh(*glow, "TileVFXGlow");
    auto* sliced = glow->AddComponent<engine::NineSliceMesh>();
    sliced->border = {kGlowBorder, kGlowBorder, kGlowBorder, kGlowBorder};
    // The effect object sits at the glow's middle.
    sliced->pivot = {0.5f, 0.5f};
    auto* slicer = glow->AddComponent<TileSlicer>();
    slicer->_slicerController = sliced;
    // Sized in world units.
    slicer->boundNormalized = 1;
    // First: it shows the object before the touch burst plays.
    root.AddComponent<CVPTileLongScaleVFX>()->_tileSlicer = slicer;
    AddTint(root, renderer, config);
    AddBursts(root, false);
}

// Tap is the starting choice, so "long" and "swipe" replace it and a type such as "spacebar" keeps
// it. The returned builder captures the function and a share of the configuration, which keeps the
// configuration alive as long as the builder. It does not capture noteType, so that view need only
// last for this call.
engine::Prefabs::Builder BuilderFor(std::string_view noteType, Config config) {
    void (*build)(engine::GameObject&, const Config&) = BuildTap;
    if (noteType == "long") build = BuildLong;
    if (noteType == "swipe") build = BuildSwipe;
    return [build, config = std::move(config)](engine::GameObject& root) { build(root, config); };
}

}  // namespace

// Used both for registering and for pool entries, so the two always agree: "long" gives
// "CVPTileVFX_long".
std::string CVPTileVFXTemplates::PrefabName(std::string_view noteType) {
    return "CVPTileVFX_" + std::string(noteType);
}

void CVPTileVFXTemplates::Register(std::shared_ptr<const CVPGameplayVFXConfig> config) {
    for (const auto& entry : CVPTileTemplates::kEntries)
        engine::Prefabs::Register(PrefabName(entry.noteType), BuilderFor(entry.noteType, config));
}

void CVPTileVFXTemplates::AddToPoolGroup(Rhythm::PoolGroup& group,
                                         std::shared_ptr<const CVPGameplayVFXConfig> config) {
    // Registration covers every type, even those the group already holds; only the pool entries
    // below are conditional.
    Register(std::move(config));
    for (const auto& entry : CVPTileTemplates::kEntries) {
        // Entries are matched by id alone, and null ones are passed over. A group that already
        // holds "long" keeps its own entry, prefab name and prewarm count, and gains only the
        // other types. Calling this twice therefore adds nothing the second time.
        const bool held = std::any_of(group.entries.begin(), group.entries.end(), [&](const auto& existing) {
            return existing && existing->id == entry.noteType;
        });
        if (held) continue;
        group.entries.push_back(std::make_shared<Rhythm::PoolEntry>(
            entry.noteType, PrefabName(entry.noteType), entry.prewarmCount));
    }
}

}  // namespace Match
