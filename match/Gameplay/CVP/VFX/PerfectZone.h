#pragma once

#include "platform/Core/Ref.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace TileMesh {
class Widget2D;
}

namespace Match {

// Puts the perfect-line marker at the configured height of the playfield: 0 its bottom edge, 1 its top.
class PerfectZone : public Rhythm::RhythmBehaviour {
public:
    explicit PerfectZone(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    engine::Ref<TileMesh::Widget2D> parent;
    float perfectPos = 0;

    void Init() override;
    void RefreshPosition();
};

}  // namespace Match
