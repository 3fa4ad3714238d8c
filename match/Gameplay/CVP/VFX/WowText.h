#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Ref.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {

class WowTextVFXPlayer;

// Feeds the judgement texts from the match: a grade per finished tile, the miss text, the streak count and
// the show-time title.
class WowText : public Rhythm::RhythmBehaviour {
public:
    explicit WowText(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    engine::Ref<WowTextVFXPlayer> _vfxPlayer;
    bool _hasShownTitle = false;

    void Init() override;

    void OnTileStatusChange(Rhythm::TileContext& tile);
    void OnMetaChanged(const std::string& key, const std::string& value);
    void OnStreakChanged(int32_t streak);

protected:
    void OnDestroy() override;
};

}  // namespace Match
