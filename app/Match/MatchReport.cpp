/*
 * Builds and writes the JSON report of a match run. Besides plain field output it does two
 * conversions: SentEvent::Of reduces a logged analytics line to its name and parameter keys, and
 * Changes compares two profile snapshots. The comparison flattens both snapshots into dotted paths
 * and matches them path by path.
 */
#include "app/Match/MatchReport.h"

#include <set>

#include "platform/Serialization/JsonSerializer.h"

namespace app {

namespace {

// Objects are opened up recursively, while arrays and plain values are kept whole:
// {"a":{"b":1},"c":[2]} gives a.b = 1 and c = [2]. An empty object leaves no entry.
void Flatten(const engine::Json& value, const std::string& path,
             std::vector<std::pair<std::string, engine::Json>>& out) {
    if (!value.is_object()) {
        out.emplace_back(path, value);
        return;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
        Flatten(it.value(), path.empty() ? it.key() : path + "." + it.key(), out);
}

engine::Json Lookup(const std::vector<std::pair<std::string, engine::Json>>& values,
                    const std::string& path) {
    for (const auto& [key, value] : values)
        if (key == path) return value;
    // A missing path reads as null, so Changes cannot tell it from a stored null.
    return nullptr;
}

}  // namespace

void MatchReport::SentEvent::ToJson(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.Write("keys", keys);
}

MatchReport::SentEvent MatchReport::SentEvent::Of(const std::string& detail) {
    // The text splits at the first " {": a detail of start {"song":"x"} gives the name "start" and
    // the key "song", and the value is dropped. Without a brace the whole text is the name and the
    // keys stay empty.
    const size_t brace = detail.find(" {");
    SentEvent event{detail.substr(0, brace), {}};
    if (brace == std::string::npos) return event;
    // Skips just the space, since the parser needs the opening brace.
    const engine::Json parameters = engine::JsonSerializer::Parse(detail.substr(brace + 1));
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        event.keys.push_back(it.key());
    return event;
}

void MatchReport::ServiceEvents::ToJson(engine::JsonWriter& writer) const {
    writer.Write("service", service);
    writer.Write("events", events);
}

void MatchReport::ProfileChange::ToJson(engine::JsonWriter& writer) const {
    writer.Write("path", path);
    writer.Write("before", before);
    writer.Write("after", after);
}

void MatchReport::ToJson(engine::JsonWriter& writer) const {
    writer.Write("songId", songId);
    writer.Write("outcome", outcome);
    writer.Write("navigation", navigation);
    writer.Write("hud", hud);
    writer.Write("analytics", analytics);
    // A run without a match still writes the key, with null as its value.
    if (match)
        writer.Write("match", *match);
    else
        writer.Write("match", engine::Json());
    writer.Write("rewards", rewards);
    writer.Write("resultRows", resultRows);
    writer.Write("profile", profile);
    writer.Write("seed", seed);
    writer.Write("fps", fps);
}

// Lists new and altered values first, then removed ones with null as their new value. From
// {"a":1,"b":2} to {"a":3,"c":4} this gives a from 1 to 3, c from null to 4, and b from 2 to null.
std::vector<MatchReport::ProfileChange> MatchReport::Changes(const engine::Json& before,
                                                             const engine::Json& after) {
    std::vector<std::pair<std::string, engine::Json>> old;
    std::vector<std::pair<std::string, engine::Json>> now;
    Flatten(before, "", old);
    Flatten(after, "", now);
    std::vector<ProfileChange> changes;
    std::set<std::string> seen;
    for (const auto& [path, value] : now) {
        // Noted even when the value is unchanged, or the second loop would report the path as
        // removed.
        seen.insert(path);
        const engine::Json previous = Lookup(old, path);
        // An array that differs in one element is reported whole, before and after.
        if (previous != value) changes.push_back({path, previous, value});
    }
    // A null that became an object shows through its members.
    for (const auto& [path, value] : old)
        if (!seen.contains(path) && !value.is_null()) changes.push_back({path, value, nullptr});
    return changes;
}

}  // namespace app
