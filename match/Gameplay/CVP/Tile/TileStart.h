#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Input/IPointerDownHandler.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IGameProgress.h"
#include "rhythm_engine/Rhythm/Core/IGameState.h"

namespace Match {

// The start button in a lane on the perfect line: shown while the game waits to start at time 0, and a
// press on it starts the game.
class TileStart : public Rhythm::RhythmBehaviour,
                  public engine::IPointerDownHandler,
                  public Rhythm::IGameProgress,
                  public Rhythm::IGameState {
public:
    TileStart() = default;
    explicit TileStart(std::shared_ptr<Rhythm::RhythmContext> context)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // 1-based, up to 8.
    int32_t lane = 2;

    void Init() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnChangeProgress(float progress) override;
    void OnChangeState(const std::string& state) override;
    void RefreshPosition();
};

}  // namespace Match
