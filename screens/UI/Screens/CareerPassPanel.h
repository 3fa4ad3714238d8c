#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

// The home widget of the player's pass: level, points into the level and a bar; a tap opens the pass
// screen. Hidden while live content has no such pass.
class CareerPassPanel : public engine::Behaviour {
public:
    static constexpr const char* PremiumState = "Premium";
    static constexpr const char* NormalState = "Normal";

    std::string _passId = CareerPassSection::DefaultPassId;
    // Each optional.
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<Keltonar::Vantrel::ProgressBar> _progressBar;
    engine::Ref<engine::ui::VisualState> _visualState;
    engine::Ref<engine::ui::Button> _panelButton;

    // "current / required" with thousands separators, the current points capped at the requirement.
    static std::string ProgressText(int32_t current, int32_t required);

    void UpdateUI();
    void SetPassId(const std::string& passId);
    void OnPanelClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointsAdded(int32_t points);
    void OnPremiumBought(const std::string& passId);
    void UpdatePremiumState();

    std::shared_ptr<CareerPassSection> _section;
};

}  // namespace Screens
