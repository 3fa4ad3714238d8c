/*
 * Turns a session script's JSON array into the list of SessionAction values a launch performs.
 * Load reads the file and passes its folder to Parse, which checks that each entry is an object
 * and lets Read fill in the fields its kind uses. Any entry that cannot be used throws with its
 * index, so a caller gets the whole list or nothing. Taps files named in the script are loaded
 * during this same pass, so their errors also surface before an action runs.
 */
#include "app/Session/SessionScript.h"

#include <cmath>
#include <utility>

#include "app/Play/InputFile.h"
#include "app/Play/JsonEntryReader.h"
#include "app/Play/PlayError.h"
#include "app/Play/TapScript.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"

namespace app {

namespace {

// The matches' lane count, which a taps file is checked against.
constexpr int32_t kLanes = 4;
// Default "within" for tap, type and drag.
constexpr double kViewWithin = 60;
// Default "within" for a wait on a view and for a forced match end, both of which may have to
// outlast a whole match.
constexpr double kWaitWithin = 600;

struct KindName {
    std::string_view name;
    SessionAction::Kind kind;
};

// Names match exactly, letter case included. A new kind needs a row here, a case in Read for its
// keys and one in SessionLaunch::Act to carry it out.
constexpr KindName kKinds[] = {
    {"tap", SessionAction::Kind::Tap},
    {"type", SessionAction::Kind::Type},
    {"drag", SessionAction::Kind::Drag},
    {"wait", SessionAction::Kind::Wait},
    {"reachability", SessionAction::Kind::Reachability},
    {"pause", SessionAction::Kind::Pause},
    {"focus", SessionAction::Kind::Focus},
    {"FORCE_END_GAME", SessionAction::Kind::ForceEndGame},
    {"autoplay", SessionAction::Kind::Autoplay},
    {"taps", SessionAction::Kind::Taps},
    {"quit", SessionAction::Kind::Quit},
    {"end", SessionAction::Kind::End},
};

class ActionReader : public JsonEntryReader {
public:
    using JsonEntryReader::JsonEntryReader;

    // The fallback is returned without the range check, so a caller can pass a value no file can
    // give; the plain wait uses -1 that way to notice a missing key.
    double Seconds(const char* key, double fallback) const {
        const auto* value = Find(key);
        if (!value) return fallback;
        if (!value->is_number()) Fail(std::string("\"") + key + "\" is not a number");
        const double seconds = value->get<double>();
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 86400)
            Fail(std::string("\"") + key + "\" takes 0 to 86400 seconds");
        return seconds;
    }

    // Has no default: the key must be there and hold a JSON boolean, so 1 or "true" is refused.
    bool Flag(const char* key) const {
        const auto* value = Find(key);
        if (!value) Fail(std::string("has no \"") + key + "\"");
        if (!value->is_boolean()) Fail(std::string("\"") + key + "\" is not true or false");
        return value->get<bool>();
    }

    // Also stores the "do" text in name, which the trace and error messages use later. Fail has to
    // throw, as nothing is returned after it.
    SessionAction::Kind Kind(std::string& name) const {
        name = Text("do");
        for (const auto& [text, kind] : kKinds)
            if (text == name) return kind;
        Fail("unknown action \"" + name + "\"");
    }
};

engine::NetworkReachability Network(const ActionReader& reader) {
    const std::string network = reader.Text("network");
    if (network == "none") return engine::NetworkReachability::NotReachable;
    if (network == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    if (network == "local") return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    reader.Fail("\"network\" is none, carrier or local, not \"" + network + "\"");
}

// Looks up only the keys of the action's own kind; the other fields keep the defaults of
// SessionAction.
SessionAction Read(const ActionReader& reader, const std::filesystem::path& folder) {
    SessionAction action;
    action.kind = reader.Kind(action.name);
    action.after = reader.Seconds("after", 0);
    using Kind = SessionAction::Kind;
    switch (action.kind) {
        case Kind::Tap:
        case Kind::Type:
        case Kind::Drag:
            action.path = reader.Text("path");
            action.within = reader.Seconds("within", kViewWithin);
            if (action.kind == Kind::Type) action.text = reader.Text("text");
            if (action.kind == Kind::Drag) {
                const auto* delta = reader.Find("delta");
                // The order matters: presence, array type and size are settled before elements 0
                // and 1 are touched.
                if (!delta || !delta->is_array() || delta->size() != 2 || !(*delta)[0].is_number() ||
                    !(*delta)[1].is_number())
                    reader.Fail("\"delta\" is not [x, y]");
                action.delta = {(*delta)[0].get<float>(), (*delta)[1].get<float>()};
                // Tested after the conversion to float, because a number can be finite as a double
                // and still not fit: 1e39 becomes infinite here.
                if (!std::isfinite(action.delta.x) || !std::isfinite(action.delta.y))
                    reader.Fail("\"delta\" is not finite");
            }
            break;
        case Kind::Wait:
            action.within = reader.Seconds("within", kWaitWithin);
            // When several keys are given, "screen" wins over "popup" and "popup" over "seconds".
            if (reader.Find("screen")) {
                action.screen = reader.Text("screen");
            } else if (reader.Find("popup")) {
                action.popup = reader.Text("popup");
            } else {
                action.seconds = reader.Seconds("seconds", -1);
                // Seconds refuses negative numbers from the file, so a negative value here can
                // only be the fallback and means that none of the three keys was given.
                if (action.seconds < 0) reader.Fail("waits for \"seconds\", a \"screen\" or a \"popup\"");
            }
            break;
        case Kind::Reachability:
            action.network = Network(reader);
            break;
        case Kind::Pause:
            action.value = reader.Flag("paused");
            break;
        case Kind::Focus:
            action.value = reader.Flag("focused");
            break;
        case Kind::ForceEndGame: {
            action.within = reader.Seconds("within", kWaitWithin);
            const auto* rank = reader.Find("rank");
            // An unsigned number past the signed range reads as negative here and fails the lower
            // bound, so it needs no test of its own.
            if (!rank || !rank->is_number_integer() || rank->get<int64_t>() < 1 || rank->get<int64_t>() > 3)
                reader.Fail("\"rank\" takes a rank of 1 to 3");
            action.rank = static_cast<int32_t>(rank->get<int64_t>());
            break;
        }
        case Kind::Autoplay:
            action.value = reader.Flag("on");
            break;
        case Kind::Taps:
            // A relative "file" is taken from the script's folder, while an absolute one replaces
            // the folder, as the path operator does. The taps are stored in the action, so the
            // file is not read again when the action runs.
            action.taps = TapScript::Load(folder / reader.Text("file"), kLanes);
            break;
        case Kind::Quit:
        case Kind::End:
            break;
    }
    return action;
}

}  // namespace

std::vector<SessionAction> SessionScript::Load(const std::filesystem::path& path) {
    const std::string text = InputFile::Read(path, "the session script", kMaxBytes);
    // For a bare file name the parent path is empty, so taps files are then looked up from the
    // working directory.
    return Parse(text, path.string(), path.parent_path());
}

std::vector<SessionAction> SessionScript::Parse(std::string_view text, const std::string& source,
                                                const std::filesystem::path& folder) {
    engine::Json document;
    try {
        document = engine::JsonSerializer::Parse(text);
    } catch (const engine::JsonError& error) {
        throw PlayError("cannot read the session script " + source + ": " + error.what());
    }
    if (!document.is_array())
        throw PlayError("the session script " + source + " is not a JSON array of actions");
    std::vector<SessionAction> actions;
    // An empty array is accepted and gives no actions; the launch then ends right after start-up,
    // as the one-second stay is only for launches without a script.
    for (std::size_t index = 0; index < document.size(); ++index) {
        const std::string where = "the session script " + source + ", action " + std::to_string(index);
        // Checked before the reader looks up any key, which needs an object.
        if (!document[index].is_object()) throw PlayError(where + ": is not an object");
        actions.push_back(Read(ActionReader(document[index], where), folder));
    }
    return actions;
}

}  // namespace app
