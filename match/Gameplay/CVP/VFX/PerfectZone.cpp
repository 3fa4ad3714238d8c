#include "match/Gameplay/CVP/VFX/PerfectZone.h"

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "platform/Core/Transform.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace Match {

// Placed once and never registered with the context's handlers, so the base Init is not run.
void PerfectZone::Init() {
    if (const Rhythm::RhythmContext* rhythm = context()) {
        if (const auto settings = rhythm->GetGameConfig<CV3GameConfig>()) perfectPos = settings->perfectPos;
    }
    RefreshPosition();
}

void PerfectZone::RefreshPosition() {
    const TileMesh::Widget2D* widget = parent.get();
    if (!widget) return;
    transform()->setLocalPosition({0, (perfectPos - 0.5f) * widget->height(), 0});
}

}  // namespace Match
