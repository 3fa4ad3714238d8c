#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/CV3MatchData.h"
#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "platform/App/Application.h"
#include "platform/Async/Task.h"
#include "platform/Async/Waits.h"
#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/FinalCast.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGameT.h"

namespace Match {

// The match layer's generic driver: places the live tile views every frame, lets untouched notes pass the
// bottom edge before they count as missed, scores every status change, resets the scoring when the song is
// prepared, stops or replays the song at its end and copies "shadow" notes into their offset lane.
template <typename TGameConfig, typename TMatchData>
requires std::derived_from<TGameConfig, CV3GameConfig> && std::derived_from<TMatchData, CV3MatchData>
class CV3RhythmGame : public Rhythm::RhythmGameT<TGameConfig, TMatchData> {
public:
    std::shared_ptr<TGameConfig> config() const {
        const Rhythm::RhythmContext* rhythm = this->context();
        return rhythm ? rhythm->template GetGameConfig<TGameConfig>() : nullptr;
    }

    // From the perfect line to the playfield's bottom edge, plus half a short tile.
    float GetMissedThreshold() override {
        const auto settings = config();
        if (!settings) return Rhythm::RhythmGameT<TGameConfig, TMatchData>::GetMissedThreshold();
        return settings->tileTotalVisibleTime() * settings->perfectPos + 0.5f * settings->shortTileDuration();
    }

    // The regular windows: no tile is given.
    int32_t GetPerfectTolerance(std::optional<float> touchDiffTime) const {
        const auto settings = config();
        return settings ? settings->GetPerfectTolerance(touchDiffTime, nullptr) : -1;
    }

    bool IsTileTouchable(const Rhythm::TileContext& tile) const {
        const auto settings = config();
        return settings && settings->IsTileTouchable(tile);
    }

    void CheckAutoPlay() {}

    // The endless replay: the song starts over a quarter faster, keeping the score. StartGame's clock reset
    // to 0 undoes the seek, so the replay has the song's whole lead-in; that reset is also what attaches
    // again the first tiles that ResetAllState detached.
    void ResetAndSpeedUp() {
        Rhythm::RhythmContext* rhythm = this->context();
        if (!rhythm) return;
        rhythm->ResetAllState();
        rhythm->audioSpeed += 0.25f;
        rhythm->SeekToGameTime(rhythm->gameDepartTime() - rhythm->loopPrepareTime());
        rhythm->Ready();
        rhythm->StartGame();
    }

    // This layer's die-and-revive sequence; the engine's own is the one DieNote starts.
    engine::Task<void> IEDieNote(std::shared_ptr<Rhythm::SongNote> note,
                                 std::shared_ptr<Rhythm::TileContext> tile, int32_t /*lane*/, bool isMissed,
                                 float timeDelay) {
        Rhythm::RhythmContext* rhythm = this->context();
        if (!rhythm) co_return;
        rhythm->DieGame();
        if (!rhythm->isAutoRewind() || !tile || !note) co_return;
        if (!isMissed) {
            engine::Debug::LogWarning("Not supported!");
            co_await engine::Delay(timeDelay);
        }
        rhythm->RewindToNote(*note);
        co_await engine::WaitWhile([rhythm] { return rhythm->IsRewinding(); });
        co_await engine::Delay(0.2);
        rhythm->ReviveGame();
    }

    // Appends a copy of every note carrying a "shadow" meta, moved by the meta's value in lanes.
    void ReloadSongNotes(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes,
                         std::optional<float> duration) override {
        std::vector<std::shared_ptr<Rhythm::SongNote>> extended = notes;
        for (const auto& note : notes) {
            if (!note) continue;
            const auto shadow =
                std::find_if(note->metas.begin(), note->metas.end(),
                             [](const Rhythm::SongData::Meta& meta) { return meta.key == "shadow"; });
            if (shadow == note->metas.end()) continue;
            const int32_t shift = shadow->intValue();
            auto copy = std::make_shared<Rhythm::SongNote>(*note);
            copy->lane += shift;
            for (Rhythm::SongData::Control& control : copy->controls)
                control.lane += shift;
            extended.push_back(std::move(copy));
        }
        Rhythm::RhythmGameT<TGameConfig, TMatchData>::ReloadSongNotes(extended, duration);
    }

    virtual bool ShouldDieOnWrongTap() { return true; }

    virtual void OnWrongLaneTap(Rhythm::TileContext& tile) {
        engine::Debug::Log(fmt::format("[RhythmGameT] OnWrongLaneTap: Tile {}", tile.index));
        if (ShouldDieOnWrongTap()) this->DieNote(tile.note);
    }

protected:
    CV3RhythmGame() = default;
    explicit CV3RhythmGame(std::shared_ptr<Rhythm::RhythmContext> context)
        : Rhythm::RhythmGameT<TGameConfig, TMatchData>(std::move(context)) {}

    // The creation step.
    void Awake() override {
        Rhythm::RhythmGameT<TGameConfig, TMatchData>::Awake();
        Rhythm::RhythmContext* rhythm = this->context();
        if (!rhythm) return;
        rhythm->OnWrongLaneTap +=
            engine::Delegate<Rhythm::TileContext&>(this, &CV3RhythmGame::OnWrongLaneTap);
        rhythm->OnGameStateChange +=
            engine::Delegate<const std::string&>(this, &CV3RhythmGame::HandleGameStateChange);
        rhythm->OnTileStatusChange +=
            engine::Delegate<Rhythm::TileContext&>(this, &CV3RhythmGame::HandleTileStatus);
    }

    // The destruction step.
    void OnDestroy() override {
        Rhythm::RhythmContext* rhythm = this->context();
        if (rhythm) {
            rhythm->OnWrongLaneTap -=
                engine::Delegate<Rhythm::TileContext&>(this, &CV3RhythmGame::OnWrongLaneTap);
            rhythm->OnGameStateChange -=
                engine::Delegate<const std::string&>(this, &CV3RhythmGame::HandleGameStateChange);
            rhythm->OnTileStatusChange -=
                engine::Delegate<Rhythm::TileContext&>(this, &CV3RhythmGame::HandleTileStatus);
        }
        Rhythm::RhythmGameT<TGameConfig, TMatchData>::OnDestroy();
        if (rhythm && rhythm->game.get() == this) rhythm->game = nullptr;
    }

    // The per-frame step: the context's clock and judging, then every live view on its place.
    void Update() override {
        if (!engine::Application::isPlaying()) return;
        Rhythm::RhythmContext* rhythm = this->context();
        if (!rhythm) return;
        rhythm->Update();
        PlaceTiles(*rhythm);
    }

    virtual void HandleGameStateChange(const std::string& state) {
        Rhythm::RhythmContext* rhythm = this->context();
        if (!rhythm) return;
        if (state == Rhythm::GameEvent::GAME_PREPARE) {
            if (rhythm->matchData) rhythm->matchData->Reset();
        } else if (state == Rhythm::GameEvent::GAME_START) {
            // Each run of the song scores its tiles anew; a rewind within a run does not start one.
            if (const auto data = this->matchData()) data->BeginSongRun();
        } else if (state == Rhythm::GameEvent::GAME_END_ROUND) {
            const auto settings = config();
            if (settings && settings->endlessMode) {
                ResetAndSpeedUp();
            } else {
                rhythm->StopGame();
            }
        }
    }

    // Before the match layer's own handler: the perfect line may move, then the touch is scored.
    virtual void HandleTileStatus(Rhythm::TileContext& tile) {
        if (const auto settings = config()) settings->HandlePerfectPositionAdjustment(tile);
        const Rhythm::RhythmContext* rhythm = this->context();
        if (rhythm && rhythm->matchData) rhythm->matchData->CalculateScore(tile);
    }

private:
    void PlaceTiles(const Rhythm::RhythmContext& rhythm) const {
        const auto settings = config();
        if (!settings) return;
        const TGameConfig& placing = *settings;
        const typename TGameConfig::Scroll scroll = placing.CurrentScroll();
        // Placing moves neither the clock, the perfect line nor any tile in or out of the live list: the
        // scroll's reading of the clock and the line's height serve the whole walk, and the list itself is
        // walked.
        const float lineY = placing.GetPerfectY(placing.perfectPos);
        for (const Rhythm::TileContext* tile : rhythm.liveTiles()) {
            engine::Transform* view = tile->liveViewTrans();
            const Rhythm::SongNote* note = tile->note.get();
            if (!view || !note) continue;
            // A tile without geometry (a view of another layer) stands on its lane's centre.
            const auto* data = engine::FinalCast<CV3TileData>(tile->data.get());
            const float x = data ? data->tilePos.x : placing.GetXFromLane1N(static_cast<float>(note->lane));
            const float perfectY = tile->perfectLinePos ? placing.GetPerfectY(*tile->perfectLinePos) : lineY;
            view->setLocalPosition({x, TGameConfig::GetY(note->time - scroll.now, scroll) + perfectY, 0});
        }
    }
};

}  // namespace Match
