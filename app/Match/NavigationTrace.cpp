/*
 * Polls the view root once per call and logs differences from the previous poll, so an entry marks
 * a change and not a state. Whatever comes and goes between two calls leaves no entry.
 */
#include "app/Match/NavigationTrace.h"

#include <algorithm>

#include "app/Play/TraceTime.h"
#include "platform/UI/Text.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"
#include "view_framework/UI/ToastNotifications/ToastNotificationView.h"

namespace app {

using Keltonar::Vantrel::KView;
using Keltonar::Vantrel::ToastNotification;

void NavigationTrace::Entry::ToJson(engine::JsonWriter& writer) const {
    writer.Write("time", TraceTime(time));
    writer.Write("kind", kind);
    writer.Write("id", id);
}

void NavigationTrace::Add(double gameTime, std::string kind, std::string id) {
    _entries.push_back({gameTime - _startTime, std::move(kind), std::move(id)});
}

void NavigationTrace::Update(double gameTime) {
    const std::optional<std::string> screen = KView::GetMainLayerCurrentViewId();
    // No entry is made when the screen disappears, but _screen is cleared below, so the same
    // screen is logged again when it returns.
    if (screen && screen != _screen) Add(gameTime, "screen", *screen);
    _screen = screen;
    const std::optional<std::string> popup = KView::GetTopPopupId();
    if (popup != _popup && (popup || _popup)) Add(gameTime, "popup", popup.value_or(""));
    _popup = popup;
    const ToastNotification* host = ToastNotification::instance();
    if (!host) return;
    // Toasts are told apart by address, and the set is replaced by those queued now. A toast that
    // stays for 100 frames is logged once; one without a text object is remembered without an
    // entry.
    std::set<const void*> shown;
    for (const auto& toast : host->queue) {
        if (!toast) continue;
        shown.insert(toast.get());
        if (!_toasts.contains(toast.get()) && toast->text) Add(gameTime, "toast", toast->text->text());
    }
    _toasts = std::move(shown);
}

std::optional<std::string> NavigationTrace::Last(const std::string& kind) const {
    // Searches from the back, so the newest entry of the kind wins.
    const auto found = std::find_if(_entries.rbegin(), _entries.rend(),
                                    [&](const Entry& entry) { return entry.kind == kind; });
    if (found == _entries.rend()) return std::nullopt;
    return found->id;
}

bool NavigationTrace::Saw(const std::string& kind, const std::string& id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.kind == kind && entry.id == id; });
}

}  // namespace app
