#pragma once

#include <memory>

#include "platform/Assets/Asset.h"
#include "platform/Math/Vector.h"
#include "platform/Tween/Ease.h"

namespace Match {

// Timings, eases and colours of the match's effects: one shared asset that the effect components refer to
// and never write.
class CVPGameplayVFXConfig : public engine::Asset {
public:
    static constexpr const char* ResourcePath = "CVPGameplayVFXConfig";

    // The application's instance: the resource at ResourcePath, or one with the defaults registered there
    // when no resource exists.
    static std::shared_ptr<CVPGameplayVFXConfig> Shared();

    float tileVFXTouchScale = 0.05f;
    float tileVFXLightDuration = 0.1f;
    float tileVFXFadeOutDuration = 0.3f;
    engine::Ease tileVFXEaseType = engine::Ease::OutQuad;
    engine::Color tileVFXDefaultColor{1, 1, 1, 1};
    engine::Color tileVFXTouchColor{1, 1, 1, 1};
    engine::Color tileVFXMissColor{1, 0, 0, 1};

    float tapLaneVFXDuration = 0.2f;
    float tapLaneVFXDelay = 0;
    engine::Ease tapLaneVFXEaseType = engine::Ease::OutQuad;
    engine::Color tapLaneVFXPerfectColor{1, 1, 1, 1};
    engine::Color tapLaneVFXGreatColor{1, 1, 1, 1};
    engine::Color tapLaneVFXCoolColor{1, 1, 1, 1};
    engine::Color tapLaneVFXMissColor{1, 0, 0, 1};
    float tapLaneVFXFadeInDuration = 0.1f;
    float tapLaneVFXFadeOutDuration = 0.1f;

    engine::Color swipeArrowVFXMissColor{1, 0, 0, 1};
    engine::Color swipeArrowStartColor{1, 1, 1, 1};
    engine::Color swipeArrowEndColor{0, 1, 0, 1};
    float swipeArrowMoveDistance = 2;
    float swipeArrowMoveDuration = 0.3f;
    engine::Ease swipeArrowMoveEase = engine::Ease::OutQuad;

    float positionSwapDuration = 0.3f;
    engine::Ease positionSwapEase = engine::Ease::OutQuad;
};

}  // namespace Match
