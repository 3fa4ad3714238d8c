#pragma once

#include <string>
#include <vector>

#include "match/Gameplay/CVP/Tile/CV3Tile2.h"
#include "match/Gameplay/CVP/Tile/TileAnchor.h"
#include "match/tests/support/MatchTestScene.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/Input.h"
#include "platform/Input/PhysicsRaycaster.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Rendering/Camera.h"
#include "rhythm_engine/Input/HoldInput.h"
#include "rhythm_engine/Input/TouchInput.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"

namespace match_test {

// A tile view that shows the fill of a lasting note, like the long tile kind.
class ProgressTile : public Match::CV3Tile2, public Rhythm::ITileProgress {
public:
    Match::CVPTileKind TileKind() const override { return Match::CVPTileKind::Long; }
    void RefreshTileProgress() override {}
};

// Places every live tile view the way the match driver does: on its lane, at its scrolled distance above the
// perfect line, with the collider sized to the tile and its head centred on the view's origin.
class TilePlacer : public engine::Behaviour {
public:
    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Match::CV3GameConfig> config;

    void Place() {
        for (const auto& [index, tile] : context->tileMap()) {
            engine::Transform* view = tile->viewTrans();
            if (!view || !tile->note) continue;
            const float t = context->GetTimeDistanceToNote(*tile->note);
            view->setPosition({config->GetXFromLane1N(static_cast<float>(tile->note->lane)),
                               config->GetY(t) + config->perfectLineYFromCenter(), 0});
            if (auto* collider = view->gameObject()->GetComponent<engine::BoxCollider>()) {
                const auto size = config->GetTileSize(*tile->note).first;
                collider->size = {size.x, size.y, 1};
                collider->center = {0, (size.y - config->shortTileHeight) / 2, 0};
            }
        }
    }

protected:
    void LateUpdate() override { Place(); }
};

template <typename View, typename Input>
void BuildTile(engine::GameObject& root) {
    root.AddComponent<View>();
    auto* collider = root.AddComponent<engine::BoxCollider>();
    root.AddComponent<Input>()->SetTargetCollider(collider);
}

// A hold tile with an anchor child one slide plus half a short tile along it.
inline void BuildHoldTile(engine::GameObject& root) {
    BuildTile<ProgressTile, Rhythm::HoldInput>(root);
    auto* anchorObject = engine::GameObject::Create("Anchor", root.transform());
    anchorObject->SetActive(false);
    auto* anchor = anchorObject->AddComponent<Match::TileAnchor>();
    anchor->tile = root.GetComponent<ProgressTile>();
    anchor->slideMultiplier = 1;
    anchor->shortMultiplier = 0.5f;
    anchorObject->SetActive(true);
}

// The match scene with real tile views from the pool ("short" taps, "long" holds), an orthographic camera
// over the 10.8 x 19.2 playfield (100 pixels per unit on the 1080 x 1920 screen, origin at the centre), an
// event system with a physics raycaster, and tiles placed every frame. Tests touch tiles through pointers.
class CV3TileSceneTest : public MatchSceneTest {
protected:
    void SetUp() override {
        MatchSceneTest::SetUp();
        engine::Prefabs::Register("CV3TapTile", BuildTile<Match::CV3Tile2, Rhythm::TouchInput>);
        engine::Prefabs::Register("CV3HoldTile", BuildHoldTile);
        for (const auto& entry : config->tilePoolGroup->entries)
            entry->prefab = engine::Prefab(entry->id == "long" ? "CV3HoldTile" : "CV3TapTile");
        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->transform()->setPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 9.6f;
        cameraObject->AddComponent<engine::PhysicsRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        placer = engine::GameObject::Create("Placer")->AddComponent<TilePlacer>();
        placer->context = context;
        placer->config = config;
    }

    std::shared_ptr<Rhythm::TileContext> Tile(int32_t index) const { return context->GetTileContext(index); }

    // The screen position of a point of the tile's view, offset in world units from its origin.
    engine::Vector2 ScreenOf(int32_t index, engine::Vector3 offset = {0, 0, 0}) const {
        const auto tile = Tile(index);
        EXPECT_TRUE(tile && tile->viewTrans()) << "tile " << index << " has no view";
        if (!tile || !tile->viewTrans()) return {0, 0};
        const engine::Vector3 screen = camera->WorldToScreenPoint(tile->viewTrans()->position() + offset);
        return {screen.x, screen.y};
    }

    // Steps until the note is `ahead` seconds away.
    void StepToNote(int32_t index, float ahead) {
        StepToAudioTime(context->songNotes()->notes[static_cast<size_t>(index)]->time - ahead);
        placer->Place();
    }

    // Press and release in one frame.
    void Tap(engine::Vector2 position, int32_t pointer = 0) {
        engine::Input::PressPointer(pointer, position);
        engine::Input::ReleasePointer(pointer);
        Step();
    }

    engine::Camera* camera = nullptr;
    TilePlacer* placer = nullptr;
};

}  // namespace match_test
