#pragma once

#include <concepts>
#include <memory>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"
#include "rhythm_engine/Rhythm/System/RhythmDebug.h"

namespace Rhythm {

// The game layer's driver: creates its own match type and sets the context up before its first frame.
template <typename TGameConfig, typename TMatchData = RhythmMatch>
requires std::derived_from<TMatchData, RhythmMatch> && std::default_initializable<TMatchData>
class RhythmGameT : public RhythmGame {
public:
    std::shared_ptr<RhythmMatch> CreateMatchData() override { return std::make_shared<TMatchData>(); }

    std::shared_ptr<TMatchData> matchData() const {
        const RhythmContext* rhythm = context();
        return rhythm ? rhythm->template GetMatchData<TMatchData>() : nullptr;
    }

protected:
    using RhythmGame::RhythmGame;

    void Start() override {
        RhythmGame::Start();
        OnFirstFrame();
    }

    // Runs once, before the driver's first frame.
    virtual void OnFirstFrame() {
        RhythmContext* rhythm = context();
        if (!rhythm) return;
        RhythmDebug::Reset(rhythm->debugTags());
        rhythm->Setup(this);
    }
};

}  // namespace Rhythm
