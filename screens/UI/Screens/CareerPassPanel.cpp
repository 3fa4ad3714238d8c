/*
 * Keeps the pass widget in step with the career pass section. Enabling it fetches the section,
 * subscribes to its static events and draws everything once; later events redraw all of it or just
 * the premium state. A tap opens the pass screen for the same pass id.
 */
#include "screens/UI/Screens/CareerPassPanel.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Util/Format.h"
#include "profile/Config/BalancyDataBinding.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Screens/GoToScreen.h"

namespace Screens {

// Only the first number is capped: 2500 points of 2000 read "2,000 / 2,000".
std::string CareerPassPanel::ProgressText(int32_t current, int32_t required) {
    return engine::Format::String("{0:N0} / {1:N0}", std::min(current, required), required);
}

void CareerPassPanel::Awake() {
    if (_panelButton) _panelButton->onClick += engine::Delegate<>(this, &CareerPassPanel::OnPanelClicked);
}

// The section is fetched before the closing UpdateUI, which needs it for level and points.
// OnDisable removes the same three handlers.
void CareerPassPanel::OnEnable() {
    Profile* profile = PlayerProfile::Get();
    _section = profile ? profile->CareerPass : nullptr;
    CareerPassSection::OnInitialized += engine::Delegate<>(this, &CareerPassPanel::UpdateUI);
    CareerPassSection::OnPointsAdded += engine::Delegate<int32_t>(this, &CareerPassPanel::OnPointsAdded);
    CareerPassSection::OnPremiumBought +=
        engine::Delegate<const std::string&>(this, &CareerPassPanel::OnPremiumBought);
    UpdateUI();
}

void CareerPassPanel::OnDisable() {
    CareerPassSection::OnInitialized -= engine::Delegate<>(this, &CareerPassPanel::UpdateUI);
    CareerPassSection::OnPointsAdded -= engine::Delegate<int32_t>(this, &CareerPassPanel::OnPointsAdded);
    CareerPassSection::OnPremiumBought -=
        engine::Delegate<const std::string&>(this, &CareerPassPanel::OnPremiumBought);
}

void CareerPassPanel::OnPointsAdded(int32_t) {
    UpdateUI();
}

// A purchase is drawn through the visual state alone, so level, text and bar are not redrawn.
void CareerPassPanel::OnPremiumBought(const std::string& passId) {
    if (passId == _passId) UpdatePremiumState();
}

// The pass is looked up in the live content first, so no level is asked for when the id is
// unknown. Without a section the widget is shown but its texts, bar and state stay as they were.
void CareerPassPanel::UpdateUI() {
    if (!BalancyDataBinding::GetCareerPass(_passId)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (!_section) return;
    const int32_t level = _section->GetCurrentLevelIndex(_passId);
    if (_levelText) _levelText->setText(std::to_string(level + 1));
    const auto [current, required] = _section->GetLevelProgress(_passId, level);
    if (_progressText) _progressText->setText(ProgressText(current, required));
    // The casts keep the fraction, which integer division would drop: 50 of 200 gives 0.25. A
    // level that requires nothing shows an empty bar instead of dividing by zero.
    if (_progressBar)
        _progressBar->SetPercentage(
            required < 1 ? 0.0f : static_cast<float>(current) / static_cast<float>(required));
    UpdatePremiumState();
}

void CareerPassPanel::UpdatePremiumState() {
    if (_section && _visualState)
        _visualState->SetState(_section->IsPremiumBought(_passId) ? PremiumState : NormalState);
}

// While the widget is inactive only the id is stored; OnEnable draws it when the widget is next
// enabled.
void CareerPassPanel::SetPassId(const std::string& passId) {
    _passId = passId;
    if (gameObject()->activeInHierarchy()) UpdateUI();
}

void CareerPassPanel::OnPanelClicked() {
    auto data = std::make_shared<CareerPassScreen::Data>();
    data->PassId = _passId;
    GoToScreen::CareerPass(std::move(data));
}

}  // namespace Screens
