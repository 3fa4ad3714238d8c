#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Pool/IPoolTemplate.h"
#include "rhythm_engine/Pool/TemplatePool.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IAudioPlayer.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGameT.h"

namespace rhythm_test {

// An audio player that behaves like a device: its time runs while playing and it stops at the clip's end.
class FakeAudioPlayer : public Rhythm::IAudioPlayer {
public:
    float time = 0;
    float duration = 0;
    float speed = 1;
    bool playing = false;
    int playCalls = 0;
    std::vector<float> seeks;

    void Prepare() override {}
    void Play() override {
        playing = true;
        ++playCalls;
    }
    void Pause() override { playing = false; }
    void Seek(float to) override {
        seeks.push_back(to);
        time = to;
    }
    void UpdateTime(float dt) override {
        if (!playing) return;
        time += dt;
        if (duration > 0 && time >= duration) {
            playing = false;
            time = 0;
        }
    }
    float audioTime() const override { return time; }
    float audioDuration() const override { return duration; }
    float audioSpeed() const override { return speed; }
    void setAudioSpeed(float value) override { speed = value; }
    bool isPlaying() const override { return playing; }
};

// A pooled tile view, a match component like the game's own, that records what the engine asks of it.
class TestTileView : public Rhythm::RhythmBehaviour,
                     public Rhythm::IRhythmTile,
                     public Rhythm::ITileProgress,
                     public Rhythm::IPoolTemplate {
public:
    Rhythm::RhythmContext* context() const override { return Rhythm::RhythmBehaviour::context(); }
    void setContext(Rhythm::RhythmContext* context) override { Rhythm::RhythmBehaviour::setContext(context); }
    const std::shared_ptr<Rhythm::TileContext>& tileContext() const override { return _tile; }
    void setTileContext(std::shared_ptr<Rhythm::TileContext> tile) override { _tile = std::move(tile); }
    void OnAttach(Rhythm::TileContext& /*tile*/) override { ++attaches; }
    void OnDetach() override { ++detaches; }
    void RefreshTileStatus() override { ++statusRefreshes; }
    void RefreshTileProgress() override { ++progressRefreshes; }
    void OnGet() override { ++gets; }
    void OnReturn() override { ++returns; }

    int attaches = 0;
    int detaches = 0;
    int statusRefreshes = 0;
    int progressRefreshes = 0;
    int gets = 0;
    int returns = 0;

private:
    std::shared_ptr<Rhythm::TileContext> _tile;
};

class TestGame : public Rhythm::RhythmGameT<Rhythm::RhythmConfig> {
public:
    explicit TestGame(std::shared_ptr<Rhythm::RhythmContext> context) : RhythmGameT(std::move(context)) {}
};

inline std::shared_ptr<Rhythm::SongNote> MakeNote(float time, int32_t lane = 1, std::string type = "short",
                                                  float duration = 0) {
    auto note = std::make_shared<Rhythm::SongNote>();
    note->time = time;
    note->lane = lane;
    note->type = std::move(type);
    if (duration > 0) {
        Rhythm::SongData::Control end;
        end.time = time + duration;
        note->controls.push_back(end);
    }
    return note;
}

// A note that puts the chart in the given stage ("intro", "showTime", ...) from its time on.
inline std::shared_ptr<Rhythm::SongNote> StageNote(float time, const char* stage, int32_t lane = 1,
                                                   std::string type = "short") {
    auto note = MakeNote(time, lane, std::move(type));
    note->metas.push_back(Rhythm::SongData::Meta{"stage", stage});
    return note;
}

// A match scene: a context with default settings, a driver with a pool whose "short" and "long" entries
// make TestTileViews, and a fake audio player. SetUp steps the initialisation routine to its end.
class RhythmSceneTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefabs::Register("TestTile",
                                  [](engine::GameObject& root) { root.AddComponent<TestTileView>(); });
        config = std::make_shared<Rhythm::RhythmConfig>();
        config->tilePoolGroup->entries = {
            std::make_shared<Rhythm::PoolEntry>("short", engine::Prefab("TestTile")),
            std::make_shared<Rhythm::PoolEntry>("long", engine::Prefab("TestTile"))};
        context = std::make_shared<Rhythm::RhythmContext>(config);
        context->audioPlayer = &audio;
        engine::GameObject* object = engine::GameObject::Create("Game");
        pool = object->AddComponent<Rhythm::TemplatePool>(context);
        game = object->AddComponent<TestGame>(context);
        Step(3);
    }

    void TearDown() override {
        context->Shutdown();
        EngineTest::TearDown();
    }

    // Loads the notes and starts the game.
    void Start(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes,
               std::optional<float> duration = {}) {
        game->ReloadSong(notes, duration);
        context->StartGame();
    }

    // Loads the notes in the order given, indexed but not sorted by time (as a list read from a document
    // is), and starts the game.
    void StartInListOrder(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes) {
        auto& list = context->songNotes()->notes;
        list = notes;
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->index = static_cast<int32_t>(i);
        context->Prepare();
        context->StartGame();
    }

    // Steps until the predicate holds, at most maxFrames; true when it held.
    template <typename Predicate>
    bool StepUntil(Predicate predicate, int maxFrames = 3600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }

    FakeAudioPlayer audio;
    std::shared_ptr<Rhythm::RhythmConfig> config;
    std::shared_ptr<Rhythm::RhythmContext> context;
    Rhythm::TemplatePool* pool = nullptr;
    TestGame* game = nullptr;
};

}  // namespace rhythm_test
