/*
 * Assembles the tile views in code and offers them to the pool as named prefabs. Each note type
 * has a builder that adds its view, the shared parts and then whatever input or mesh that kind
 * needs. AddToPoolGroup registers the builders and then adds a pool entry for each listed type the
 * group lacks. Entry and prefab are tied together by the name from PrefabName.
 */
#include "match/Gameplay/CVP/Tile/CVPTileTemplates.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "match/Gameplay/CVP/Tile/SwipeSurfaceRelay.h"
#include "match/Gameplay/CVP/Tile/ThemeMaterialSwitcher.h"
#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/Tile/TileShot.h"
#include "match/Gameplay/CVP/Tile/TileSlicer.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/NineSliceMesh.h"
#include "rhythm_engine/Input/HoldInput.h"
#include "rhythm_engine/Input/TouchInput.h"
#include "rhythm_engine/Pool/PoolEntry.h"
#include "rhythm_engine/Pool/PoolGroup.h"

namespace Match {

namespace {

// The sliced body's rounded ends, in mesh units.
constexpr float kBodyBorder = 0.4f;

// The parts every tile shares; returns the body's object.
engine::GameObject* BuildCommon(engine::GameObject& root, CVPTile& view) {
    // The view sets its states by name through this component, so the names listed here and those
    // used by the view have to agree.
    auto* state = root.AddComponent<engine::ui::VisualState>();
    state->setStateNames({CVPTileTemplates::kStateNames.begin(), CVPTileTemplates::kStateNames.end()});
    view.setVisualState(state);
    // Off until a tile attaches and sizes it.
    root.AddComponent<engine::BoxCollider>()->setEnabled(false);

    engine::GameObject* body = engine::GameObject::Create("Body", root.transform());
    body->AddComponent<engine::MeshFilter>();
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    // Every built tile gets its own pair of materials, so changing one tile's material leaves the
    // others alone.
    body->AddComponent<ThemeMaterialSwitcher>(renderer,
                                              std::make_shared<engine::Material>("Standard", "TileBlack"),
                                              std::make_shared<engine::Material>("Standard", "TileWhite"));
    return body;
}

template <typename TInput>
TInput* AddInput(engine::GameObject& root, CVPTile& view) {
    auto* input = root.AddComponent<TInput>();
    input->handler = &view;
    // Looks up the box that BuildCommon adds, so BuildCommon has to run before this.
    input->SetTargetCollider(root.GetComponent<engine::BoxCollider>());
    return input;
}

void BuildTap(engine::GameObject& root) {
    auto* view = root.AddComponent<TileShot>();
    BuildCommon(root, *view);
    AddInput<Rhythm::TouchInput>(root, *view);
}

void BuildLong(engine::GameObject& root) {
    auto* view = root.AddComponent<TileLong>();
    engine::GameObject* body = BuildCommon(root, *view);
    // The view keeps the hold input as well, while the input reports back to the view as its
    // handler.
    view->holdInput = AddInput<Rhythm::HoldInput>(root, *view);

    auto* widget = root.AddComponent<TileMesh::Widget2D>();
    view->widget = widget;
    auto* sliced = body->AddComponent<engine::NineSliceMesh>();
    sliced->border = {kBodyBorder, kBodyBorder, kBodyBorder, kBodyBorder};
    // Grows upwards from the tile's lower end.
    sliced->pivot = {0.5f, 0.0f};
    auto* slicer = body->AddComponent<TileSlicer>();
    slicer->tile = view;
    slicer->_slicerController = sliced;
    // Mesh units are boundNormalized world units tall.
    body->transform()->setLocalScale({1.0f, slicer->boundNormalized, 1.0f});
    // Connected last, so a notification from the widget finds the slicer with its tile and mesh
    // already set.
    widget->AddListener(slicer);
}

void BuildPerfect(engine::GameObject& root) {
    auto* view = root.AddComponent<TilePerfect>();
    BuildCommon(root, *view);
    AddInput<Rhythm::TouchInput>(root, *view);
}

void BuildSwipe(engine::GameObject& root) {
    auto* view = root.AddComponent<TileSwipe>();
    BuildCommon(root, *view);
    view->arrow = engine::GameObject::Create("Arrow", root.transform())->transform();
    // Swipes are recognised screen-wide; the tile passes its gestures on to that surface.
    root.AddComponent<SwipeSurfaceRelay>();
}

// Names must match exactly. Any other type falls back to the tap tile, so a new note type needs
// its own line here to get a different view.
engine::Prefabs::Builder BuilderFor(std::string_view noteType) {
    if (noteType == "long") return BuildLong;
    if (noteType == "perfect") return BuildPerfect;
    if (noteType == "swipe") return BuildSwipe;
    return BuildTap;
}

}  // namespace

std::string CVPTileTemplates::PrefabName(std::string_view noteType) {
    // Registration and pool entries both build the name here, for example CVPTile_long for long; a
    // change to the pattern reaches both.
    return "CVPTile_" + std::string(noteType);
}

void CVPTileTemplates::Register() {
    for (const Entry& entry : kEntries)
        engine::Prefabs::Register(PrefabName(entry.noteType), BuilderFor(entry.noteType));
}

void CVPTileTemplates::AddToPoolGroup(Rhythm::PoolGroup& group) {
    // The prefabs are registered first, so every name put into an entry below already has its
    // builder.
    Register();
    for (const Entry& entry : kEntries) {
        // Entries the group already holds win: an existing one for long keeps its own prefab and
        // prewarm count, and calling this again adds nothing. Empty slots in the list are skipped.
        const bool held = std::any_of(group.entries.begin(), group.entries.end(), [&](const auto& existing) {
            return existing && existing->id == entry.noteType;
        });
        if (held) continue;
        group.entries.push_back(std::make_shared<Rhythm::PoolEntry>(
            entry.noteType, PrefabName(entry.noteType), entry.prewarmCount));
    }
}

}  // namespace Match
