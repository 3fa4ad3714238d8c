#pragma once

#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Text.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace Keltonar::Vantrel {

// Shows the badge count of one path: hidden at 0, otherwise the count with thousands separators.
class BadgeNotificationView : public engine::Behaviour, public BadgeNotification::IListener {
public:
    std::string pathPrefix;
    engine::Ref<engine::GameObject> container;
    // May be missing: then only the container is switched.
    engine::Ref<engine::ui::Text> countText;

    const std::string& PathPrefix() const override { return pathPrefix; }
    void SetPathPrefix(std::string prefix);
    void Refresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Keltonar::Vantrel
