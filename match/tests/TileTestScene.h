#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "match/Gameplay/CVP/Tile/CVPTileTemplates.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/Input.h"
#include "platform/Input/PhysicsRaycaster.h"
#include "platform/Rendering/Camera.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Pool/TemplatePool.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGameT.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

namespace tile_test {

using rhythm_test::MakeNote;

// A match driver reduced to what the tile views need of it: it places every live view on the playfield each
// frame, hands status changes to scoring and records the tiles handed to its missed-tile handling, which,
// as in a match outside the first tutorial, does not interrupt the song.
class TileTestGame : public Rhythm::RhythmGameT<Match::CVPGameConfig, Match::CVPMatchData> {
public:
    explicit TileTestGame(std::shared_ptr<Rhythm::RhythmContext> context) : RhythmGameT(std::move(context)) {}

    std::vector<int32_t> handedMisses;

    void HandleMissedTile(Rhythm::TileContext& tile) override { handedMisses.push_back(tile.index); }

protected:
    void Update() override {
        RhythmGameT::Update();
        Rhythm::RhythmContext* rhythm = context();
        const auto config = rhythm ? rhythm->GetGameConfig<Match::CVPGameConfig>() : nullptr;
        if (!config) return;
        for (const auto& [index, tile] : rhythm->tileMap()) {
            engine::Transform* view = tile->viewTrans();
            const auto data = std::dynamic_pointer_cast<Match::CV3TileData>(tile->data);
            if (!view || !data || !tile->note) continue;
            const float line = tile->perfectLinePos.value_or(config->perfectPos);
            const float y =
                config->GetY(rhythm->GetTimeDistanceToNote(*tile->note)) + config->GetPerfectY(line);
            view->setLocalPosition({data->tilePos.x, y, 0});
        }
    }
};

// A match on the real tile templates: an orthographic camera that shows the 10.8 x 19.2 playfield on the
// 1080 x 1920 screen (100 pixels per unit, the playfield's centre at the screen's), the event system with
// a physics raycaster, the match configuration with its 4 lanes, the tile pool and a fake audio player.
// Touches are pointers injected at screen positions.
class TileSceneTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Match::CVPEventSystem::Events().ClearAllCallbacks();
        GameSettings::RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = false;
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform()->setPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 9.6f;
        cameraObject->AddComponent<engine::PhysicsRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        config = std::make_shared<Match::CVPGameConfig>();
        Match::CVPTileTemplates::AddToPoolGroup(*config->tilePoolGroup);
        context = std::make_shared<Rhythm::RhythmContext>(config);
        context->audioPlayer = &audio;
        engine::GameObject* object = engine::GameObject::Create("Game");
        pool = object->AddComponent<Rhythm::TemplatePool>(context);
        game = object->AddComponent<TileTestGame>(context);
        context->OnTileStatusChange +=
            engine::Delegate<Rhythm::TileContext&>::Owned(this, [this](Rhythm::TileContext& tile) {
                if (const auto data = game->matchData()) data->CalculateScore(tile);
            });
        Step(3);
    }

    void TearDown() override {
        context->RemoveSubscriber(this);
        context->Shutdown();
        Match::CVPEventSystem::Events().ClearAllCallbacks();
        GameSettings::RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = false;
        EngineTest::TearDown();
    }

    void Start(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes,
               std::optional<float> duration = {}) {
        game->ReloadSong(notes, duration);
        context->StartGame();
    }

    void StepToAudioTime(float time) {
        for (int i = 0; i < 36000 && context->audioTime() < time; ++i)
            Step();
    }

    template <typename Predicate>
    bool StepUntil(Predicate predicate, int maxFrames = 3600) {
        for (int i = 0; i < maxFrames && !predicate(); ++i)
            Step();
        return predicate();
    }

    std::shared_ptr<Rhythm::TileContext> Tile(int32_t index) const { return context->GetTileContext(index); }

    template <typename TView>
    TView* ViewOf(int32_t index) const {
        const auto tile = Tile(index);
        return tile ? dynamic_cast<TView*>(tile->view()) : nullptr;
    }

    engine::Vector2 ScreenOf(const engine::Vector3& world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // The screen point of the tile's view (the note's head), raised by up world units along the tile.
    engine::Vector2 TileScreenPos(int32_t index, float up = 0) const {
        const auto tile = Tile(index);
        if (!tile || !tile->viewTrans()) return {-1, -1};
        return ScreenOf(tile->viewTrans()->position() + engine::Vector3(0, up, 0));
    }

    static void Tap(int32_t pointer, const engine::Vector2& at) {
        engine::Input::PressPointer(pointer, at);
        engine::Input::ReleasePointer(pointer);
        Step();
    }

    rhythm_test::FakeAudioPlayer audio;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Match::CVPGameConfig> config;
    std::shared_ptr<Rhythm::RhythmContext> context;
    Rhythm::TemplatePool* pool = nullptr;
    TileTestGame* game = nullptr;
};

}  // namespace tile_test
