/*
 * Shows or hides a whole bonus badge when given just its amount label, which the badge is found
 * from.
 */
#include "screens/UI/Common/OfferBonusBadge.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "profile/Sorvane/Utils/PrettyNumber.h"

namespace Screens {

void OfferBonusBadge::Show(engine::ui::Text* bonusAmount, int32_t bonus) {
    if (!bonusAmount) return;
    engine::Transform* badge = bonusAmount->transform()->parent();
    // A label without a parent stands in for its own badge, so it is switched itself.
    engine::GameObject* badgeObject = badge ? badge->gameObject() : bonusAmount->gameObject();
    if (bonus <= 0) {
        badgeObject->SetActive(false);
        return;
    }
    badgeObject->SetActive(true);
    bonusAmount->setText("Bonus: " + Sorvane::Utils::PrettyNumber::Format(bonus));
}

}  // namespace Screens
