#pragma once

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "screens/Scene/MenuAssets.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

// One toast: its text "Text" shows for 0.25 s, stays its time, and hides in 0.25 s. The host "Toasts"
// stacks them.
class ToastTemplate final {
public:
    static constexpr const char* Name = "Toast";
    static constexpr float MoveUpDistance = 120;

    static void Build(engine::GameObject& root, const MenuAssets& assets);
    static Keltonar::Vantrel::ToastNotification* BuildHost(engine::Transform* parent);
};

}  // namespace Screens
