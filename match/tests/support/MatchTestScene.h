#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "match/Gameplay/CVP/CVPGame.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Tile/ICVPTileView.h"
#include "match/Records/CVPGameData.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

namespace match_test {

// A pooled view that tells its kind from its note's type, as the match's tile kinds do.
class MatchTileView : public rhythm_test::TestTileView, public Match::ICVPTileView {
public:
    void OnAttach(Rhythm::TileContext& tile) override {
        TestTileView::OnAttach(tile);
        const std::string& type = tile.note ? tile.note->type : std::string();
        kind = type == "perfect" ? Match::CVPTileKind::Spacebar
               : type == "long"  ? Match::CVPTileKind::Long
               : type == "swipe" ? Match::CVPTileKind::Swipe
                                 : Match::CVPTileKind::Regular;
        completed = false;
        // Match views announce their spawn on the hub, as the driver's skip and bot handlers expect.
        Match::CVPEventSystem::Events().OnTileSpawn(tile);
    }
    Match::CVPTileKind TileKind() const override { return kind; }
    // A long tile filled to its end counts as completed, as the long tile view decides.
    bool IsCompleted() const override {
        const auto& tile = tileContext();
        return completed || (kind == Match::CVPTileKind::Long && tile && tile->progress >= 1);
    }
    bool IsNoteShowTime() const override { return showTime; }

    Match::CVPTileKind kind = Match::CVPTileKind::Regular;
    bool completed = false;
    bool showTime = false;
};

// The match configuration with its streak table open to tests.
class TestMatchConfig : public Match::CVPGameConfig {
public:
    void SetStreakTable(std::vector<int32_t> thresholds, std::vector<int32_t> multipliers) {
        _streakThresholds = std::move(thresholds);
        _streakMultipliers = std::move(multipliers);
    }
};

class MatchGame : public Rhythm::RhythmGameT<Match::CVPGameConfig, Match::CVPMatchData> {
public:
    explicit MatchGame(std::shared_ptr<Rhythm::RhythmContext> context) : RhythmGameT(std::move(context)) {}
};

// A match scene on the fixed 60 fps clock: the match configuration, a driver that makes CVPMatchData, a
// pool of match tile views for every note type and a fake audio player. Status changes reach the match
// data's scoring the way the match driver hands them on. Base is the engine fixture the scene sits on;
// TGame is the plain generic driver or the match driver itself (which then gets the shared match data with
// the player and two bots).
template <typename Base = engine::testing::EngineTest, typename TGame = MatchGame>
class MatchSceneTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Match::CVPEventSystem::Events().ClearAllCallbacks();
        engine::Prefabs::Register("MatchTile",
                                  [](engine::GameObject& root) { root.AddComponent<MatchTileView>(); });
        config = std::make_shared<TestMatchConfig>();
        for (const char* type : {"short", "long", "perfect", "swipe", "default"})
            config->tilePoolGroup->entries.push_back(
                std::make_shared<Rhythm::PoolEntry>(type, engine::Prefab("MatchTile")));
        context = std::make_shared<Rhythm::RhythmContext>(config);
        context->audioPlayer = &audio;
        engine::GameObject* object = engine::GameObject::Create("Game");
        pool = object->AddComponent<Rhythm::TemplatePool>(context);
        if constexpr (std::is_same_v<TGame, Match::CVPGame>) {
            gameData = std::make_shared<Match::CVPGameData>();
            for (const char* name : {"You", "Bot A", "Bot B"}) {
                Match::MatchPlayerInfo info;
                info.UserName = name;
                gameData->MatchPlayerInfoList.push_back(info);
            }
            context->gameConfigs().push_back(gameData);
            game = object->AddComponent<Match::CVPGame>(context, gameData);
        } else {
            game = object->AddComponent<TGame>(context);
            // The plain driver scores nothing itself.
            context->OnTileStatusChange +=
                engine::Delegate<Rhythm::TileContext&>::Owned(this, [this](Rhythm::TileContext& tile) {
                    if (const auto data = matchData()) data->CalculateScore(tile);
                });
        }
        this->Step(3);
    }

    void TearDown() override {
        context->RemoveSubscriber(this);
        context->Shutdown();
        Match::CVPEventSystem::Events().ClearAllCallbacks();
        Base::TearDown();
    }

    std::shared_ptr<Match::CVPMatchData> matchData() const {
        return context->GetMatchData<Match::CVPMatchData>();
    }

    void Start(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes,
               std::optional<float> duration = {}) {
        game->ReloadSong(notes, duration);
        context->StartGame();
    }

    // Steps until the clock reaches the audio time (at most a minute of frames).
    void StepToAudioTime(float time) {
        for (int i = 0; i < 3600 && context->audioTime() < time; ++i)
            this->Step();
    }

    template <typename Predicate>
    bool StepUntil(Predicate predicate, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !predicate(); ++i)
            this->Step();
        return predicate();
    }

    // Touches the note's tile when the clock is diff short-tile durations before its time.
    std::optional<float> TouchAt(int32_t noteIndex, float diff) {
        const float time = context->songNotes()->notes[static_cast<size_t>(noteIndex)]->time;
        StepToAudioTime(time - diff * config->shortTileDuration() - 1.0f / 30);
        context->tm.Seek(time + context->gameDepartTime() - diff * config->shortTileDuration());
        return config->BeginTileTouch(noteIndex);
    }

    static MatchTileView* ViewOf(const Rhythm::TileContext& tile) {
        return dynamic_cast<MatchTileView*>(tile.view());
    }

    rhythm_test::FakeAudioPlayer audio;
    std::shared_ptr<TestMatchConfig> config;
    std::shared_ptr<Rhythm::RhythmContext> context;
    Rhythm::TemplatePool* pool = nullptr;
    std::shared_ptr<Match::CVPGameData> gameData;
    TGame* game = nullptr;
};

class MatchSceneTest : public MatchSceneTestOn<> {};

// The same scene driven by the match driver.
class CVPGameSceneTest : public MatchSceneTestOn<engine::testing::EngineTest, Match::CVPGame> {};

}  // namespace match_test
