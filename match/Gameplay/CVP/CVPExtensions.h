#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Tile/CVPTileKind.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Match {

class CVPGame;
class CVPMatchData;
class ICVPTileView;

// Small operations the match layer and its presentation share: typed context accessors, the "stage" meta,
// snapping an effect to the perfect line, and the swipe variant tables.
class CVPExtensions {
public:
    CVPExtensions() = delete;

    static std::shared_ptr<CV3GameConfig> cv3Config(const Rhythm::RhythmContext& c);
    // The running driver; nullptr without one. Throws engine::InvalidCastException for a driver of another
    // type.
    static CVPGame* cvpGame(const Rhythm::RhythmContext& c);
    // Throws engine::InvalidCastException for match data of another type.
    static std::shared_ptr<CVPMatchData> cvpMatchData(const Rhythm::RhythmContext& c);
    static std::shared_ptr<Rhythm::MetaLogic> StageMetaLogic(const Rhythm::RhythmContext& c);
    // The stage node in force, with its own time and duration as the chart gives them (the track's current
    // copy carries the time last looked up instead); none without a "stage" meta.
    static std::shared_ptr<Rhythm::MetaInfo> CurrentStageMeta(const Rhythm::RhythmContext& c);

    // The tile's kind by its view; a tile without a match view is regular.
    static CVPTileKind GetTileKind(const Rhythm::TileContext& tile);
    static const ICVPTileView* GetMatchView(const Rhythm::TileContext& tile);

    // Snapping works on any tile view that offers config() (its CV3GameConfig) and tileContext().
    template <typename TTile>
    static bool CanSnap(const TTile* tile, int32_t maxToleranceIndex) {
        if (!tile) return false;
        const auto& config = tile->config();
        const auto& tileContext = tile->tileContext();
        if (!config || !tileContext) return false;
        return config->GetPerfectTolerance(tileContext->stTouchDiff, tileContext.get()) <= maxToleranceIndex;
    }
    template <typename TTile>
    static std::optional<float> GetPerfectZoneY(const TTile* tile) {
        if (!tile) return {};
        const auto& tileContext = tile->tileContext();
        if (!tileContext || !tileContext->context) return {};
        const auto config = cv3Config(*tileContext->context);
        if (!config) return {};
        return (config->perfectPos - 0.5f) * config->screenHeight;
    }
    template <typename TTile>
    static bool SnapToPerfectZone(const TTile* tile, engine::Transform& transform,
                                  int32_t maxToleranceIndex) {
        if (!CanSnap(tile, maxToleranceIndex)) return false;
        const std::optional<float> y = GetPerfectZoneY(tile);
        if (!y) return false;
        engine::Vector3 local = transform.localPosition();
        local.y = *y;
        transform.setLocalPosition(local);
        return true;
    }

    // Swipe tables. Only the arrow table compares the variant as written; the others lower-case it first.
    static engine::Quaternion GetSwipeArrowRotation(const std::string& variant);
    static float GetSwipeArrowAngle(const std::string& variant);
    static engine::Vector2 GetSwipeDirectionVector(const std::string& variant);
    static uint8_t GetSwipeDirectionCode(const std::string& variant);
    static uint8_t GetTileExpectedDirection(const Rhythm::TileContext& tile);
    static bool IsDirectionMatch(uint8_t swipeDirection, uint8_t tileDirection);
};

}  // namespace Match
