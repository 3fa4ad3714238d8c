/*
 * Keeps a badge display in step with its path's total. It is registered as a listener only while
 * enabled, and each refresh reads the total afresh.
 */
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"

#include "platform/Util/Format.h"

namespace Keltonar::Vantrel {

void BadgeNotificationView::SetPathPrefix(std::string prefix) {
    pathPrefix = std::move(prefix);
    // No new registration is needed, because the prefix is read again at each notification.
    Refresh();
}

void BadgeNotificationView::Refresh() {
    const int32_t count = BadgeNotification::Count(pathPrefix);
    if (container) container->SetActive(count != 0);
    // At zero the old text stays.
    if (count == 0 || !countText) return;
    countText->setText(engine::Format::Number(count, "N0"));
}

void BadgeNotificationView::OnEnable() {
    BadgeNotification::AddListener(this);
    // Catches up on changes made while the view was not listening.
    Refresh();
}

void BadgeNotificationView::OnDisable() {
    BadgeNotification::RemoveListener(this);
}

}  // namespace Keltonar::Vantrel
