#pragma once

#include <cstdint>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"
#include "screens/UI/Toolbar/CurrencyPanel.h"
#include "screens/UI/Toolbar/UserBar.h"

namespace Screens {

// The menu's top bar: the player's card and one panel per currency. Callers reach it through Instance.
class CurrencyBar final : public engine::Behaviour {
public:
    engine::Ref<UserBar> _userBar;
    // Scene data; no code reads it.
    std::vector<engine::Ref<CurrencyPanel>> _panels;
    // The card's avatar area, where the rename tutorial points.
    engine::Ref<engine::RectTransform> AvatarRect;

    static CurrencyBar* Instance() { return _instance.get(); }

    // Each hide needs its own show before the card comes back; the count is not held at 0.
    void HideUserBar();
    void ShowUserBar();
    int32_t userBarHideCount() const { return _userBarHideCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CurrencyBar> _instance;
    int32_t _userBarHideCount = 0;
};

}  // namespace Screens
