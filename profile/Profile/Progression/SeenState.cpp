/*
 * Keeps a seen flag and its badge in step, with Init raising the badge and MarkSeen clearing it at
 * the stored Path.
 */
#include "profile/Profile/Progression/SeenState.h"

#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

using Keltonar::Vantrel::BadgeNotification;

void SeenState::Init(const std::string& path) {
    Path = path;
    // A flag already loaded as seen raises no badge, so saved state must be read before Init.
    if (!IsSeen) BadgeNotification::Set(Path, 1);
}

void SeenState::MarkSeen() {
    IsSeen = true;
    BadgeNotification::Clear(Path);
}

void SeenState::FromJson(const engine::JsonReader& reader) {
    reader.Read("is_seen", IsSeen);
    reader.Read("path", Path);
}

void SeenState::ToJson(engine::JsonWriter& writer) const {
    writer.Write("is_seen", IsSeen);
    if (Path.empty())
        writer.Write("path", engine::Json(nullptr));
    else
        writer.Write("path", Path);
}
