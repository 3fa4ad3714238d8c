#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "screens/UI/Screens/CareerPassCheckpointItem.h"

namespace Screens {

// One level row of the pass screen: its free and premium checkpoints, its number, a fill for the points
// into it, the current-level mark, and the states "Fulfilled" (at or below the current level) and
// "NotFulfilled".
class CareerPassLevelItem : public engine::Behaviour {
public:
    static constexpr const char* FulfilledState = "Fulfilled";
    static constexpr const char* NotFulfilledState = "NotFulfilled";

    engine::Ref<CareerPassCheckpointItem> _freeCheckpoint;
    engine::Ref<CareerPassCheckpointItem> _premiumCheckpoint;
    engine::Ref<engine::ui::Text> _levelLabel;
    // Its lower anchor shows the progress: the fill covers the top of the row.
    engine::Ref<engine::RectTransform> _levelProgressFill;
    engine::Ref<engine::GameObject> _currentLevelIndicator;
    engine::Ref<engine::ui::VisualState> _visualState;

    std::string PassId;
    int32_t LevelIndex = 0;

    void Setup(const std::string& passId, int32_t levelIndex);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointsAdded(int32_t);
    static void SetupCheckpoint(CareerPassCheckpointItem* checkpoint, bool hasReward,
                                const std::string& passId, int32_t levelIndex, bool premium);

    std::shared_ptr<CareerPassSection> _section;
};

}  // namespace Screens
