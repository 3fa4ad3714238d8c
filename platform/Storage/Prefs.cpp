/*
 * Keeps one process-wide map of typed values, filled from a JSON document and written back whole.
 * Reads and changes of values go through Loaded(), which compares the current folder's file with
 * the one in memory and loads again when they differ. A change sets dirty and clears saveFailed,
 * and Write clears dirty only once the file is replaced. The flush, the save on quit, isDirty and
 * Unload take the state as it stands and do not cause a load.
 */
#include "platform/Storage/Prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/App/Application.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Storage/AtomicFile.h"
#include "platform/Storage/FileAside.h"
#include "platform/Storage/FileText.h"
#include "platform/Util/Format.h"
#include "platform/Util/Parse.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;

struct PrefsState {
    bool loaded = false;
    // The path the values belong to. Write uses it rather than CurrentFile(), so changes still
    // reach their own folder after the persistent folder has moved on.
    fs::path file;
    // One map for the three types, so a key holds one value at a time and setting it with another
    // type replaces the old one. std::less<> lets a string_view be looked up without building a
    // string.
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    // A failed save is not retried every frame, only after the next change or an explicit Save.
    bool saveFailed = false;
};

PrefsState& state() {
    static PrefsState instance;
    return instance;
}

fs::path CurrentFile() {
    return fs::path(Application::persistentDataPath()) / Prefs::kFileName;
}

// The file's shape: {"floats": {...}, "ints": {...}, "strings": {...}}. Floats are written as the exact
// double of the float, or as "NaN" / "Infinity" / "-Infinity", which JSON numbers cannot hold.
Json ToJson(const std::map<std::string, Value, std::less<>>& values) {
    Json ints = Json::object();
    Json floats = Json::object();
    Json strings = Json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            ints[key] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            // The double holds the float exactly, so it narrows back to the same value: 0.1f is
            // written as 0.10000000149011612, not 0.1.
            floats[key] = std::isfinite(*f) ? Json(static_cast<double>(*f)) : Json(Format::ToString(*f));
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    return Json{{"floats", floats}, {"ints", ints}, {"strings", strings}};
}

// A section that is absent counts as empty. The result is a reference, so the empty object is
// static in order to outlive the call.
const engine::Json& Section(const engine::Json& root, const char* name) {
    static const engine::Json empty = engine::Json::object();
    const auto found = root.find(name);
    if (found == root.end()) return empty;
    if (!found->is_object()) throw std::runtime_error(fmt::format("\"{}\" is not an object", name));
    return *found;
}

// Throws at the first entry that does not fit, so the caller gets a whole map or none. A key
// present in several sections ends with the value of the last one read, in the order ints, floats,
// strings.
std::map<std::string, Value, std::less<>> FromJson(const std::string& text) {
    const engine::Json root = JsonSerializer::Parse(text);
    if (!root.is_object()) throw std::runtime_error("the document is not an object");
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, value] : Section(root, "ints").items()) {
        if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            value.get<int64_t>() > std::numeric_limits<int32_t>::max())
            throw std::runtime_error(fmt::format("int \"{}\" is not a 32-bit integer", key));
        values[key] = value.get<int32_t>();
    }
    for (const auto& [key, value] : Section(root, "floats").items()) {
        float number = 0.0f;
        // Text is accepted besides numbers because ToJson writes NaN and the infinities as
        // strings.
        if (value.is_number()) {
            const auto wide = value.get<double>();
            // Checked before narrowing: 1e39 is a valid double but lies above the largest float,
            // about 3.4e38, and converting it would be undefined behaviour.
            if (std::fabs(wide) > std::numeric_limits<float>::max())
                throw std::runtime_error(fmt::format("float \"{}\" is out of range", key));
            number = static_cast<float>(wide);
        } else if (!value.is_string() || !Parse::TryParseFloat(value.get<std::string>(), number)) {
            throw std::runtime_error(fmt::format("float \"{}\" is not a number", key));
        }
        values[key] = number;
    }
    for (const auto& [key, value] : Section(root, "strings").items()) {
        if (!value.is_string()) throw std::runtime_error(fmt::format("string \"{}\" is not a string", key));
        values[key] = value.get<std::string>();
    }
    return values;
}

// Logs and carries on when the move itself fails, so a rename error does not escape through Load
// into a plain Get or Set.
void MoveAside(const fs::path& file, std::string_view reason) {
    try {
        const fs::path aside = FileAside::Move(file, ".corrupt");
        Debug::LogErrorFormat(
            "[Prefs] Could not read {}: {}. Moved it aside to {}; starting with empty preferences.",
            file.string(), reason, aside.string());
    } catch (const std::exception& error) {
        Debug::LogErrorFormat(
            "[Prefs] Could not read {}: {}. Moving it aside failed ({}); starting with empty preferences.",
            file.string(), reason, error.what());
    }
}

// Drops whatever prefs held, so pending changes must be written by the caller first, as Loaded()
// does.
void Load(PrefsState& prefs, const fs::path& file) {
    prefs = PrefsState{};
    // Set before the read, so a missing or unreadable file also counts as loaded and is not read
    // again on every access.
    prefs.loaded = true;
    prefs.file = file;
    // A writer killed in the middle of a save left its temporary file.
    AtomicFile::RemoveStaleTemporaries(file.parent_path());
    std::string text;
    try {
        text = FileText::Read(file);
    } catch (const FileText::Error& e) {
        // A missing file simply means nothing has been saved yet: the store stays empty and no
        // error is logged.
        if (e.kind() != FileText::Error::Kind::Missing) MoveAside(file, std::string("the file ") + e.what());
        return;
    }
    try {
        // Assigned only when FromJson returns, so a document that fails halfway leaves none of its
        // values behind.
        prefs.values = FromJson(text);
    } catch (const std::exception& e) {
        MoveAside(file, e.what());
    }
}

// On failure dirty stays set, so Save and SaveOnQuit still try again; only FlushIfDirty heeds
// saveFailed.
bool Write(PrefsState& prefs) {
    try {
        AtomicFile::Write(prefs.file, ToJson(prefs.values).dump(2) + "\n");
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("[Prefs] Could not save {}: {}", prefs.file.string(), e.what());
        prefs.saveFailed = true;
        return false;
    }
    prefs.dirty = false;
    prefs.saveFailed = false;
    return true;
}

// The loaded store for the current persistent folder. Pending changes made for a previous folder are
// written there first.
PrefsState& Loaded() {
    auto& prefs = state();
    const fs::path file = CurrentFile();
    if (prefs.loaded && prefs.file == file) return prefs;
    // Must come before Load, which resets both the map and the old path this write needs.
    if (prefs.loaded && prefs.dirty) Write(prefs);
    Load(prefs, file);
    return prefs;
}

void Set(std::string_view key, Value value) {
    auto& prefs = Loaded();
    const auto found = prefs.values.find(key);
    // An equal value leaves dirty alone, so setting the same number every frame causes no disk
    // writes. The comparison includes the type: int 1 and float 1.0f differ.
    if (found != prefs.values.end() && found->second == value) return;
    if (found != prefs.values.end())
        found->second = std::move(value);
    else
        prefs.values.emplace(std::string(key), std::move(value));
    prefs.dirty = true;
    prefs.saveFailed = false;
}

// Null both for an absent key and for one holding another type, which is how the getters reach
// their default in either case. The pointer leads into the map, so use it before the store
// changes.
template <typename T>
const T* Get(std::string_view key) {
    const auto& prefs = Loaded();
    const auto found = prefs.values.find(key);
    return found == prefs.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void Prefs::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* value = Get<int32_t>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Get<float>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Get<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// True whatever type the key holds, so GetInt may still return its default for a key found here.
bool Prefs::HasKey(std::string_view key) {
    const auto& prefs = Loaded();
    return prefs.values.find(key) != prefs.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto& prefs = Loaded();
    const auto found = prefs.values.find(key);
    if (found == prefs.values.end()) return;
    prefs.values.erase(found);
    prefs.dirty = true;
    prefs.saveFailed = false;
}

void Prefs::DeleteAll() {
    auto& prefs = Loaded();
    if (prefs.values.empty()) return;
    prefs.values.clear();
    prefs.dirty = true;
    prefs.saveFailed = false;
}

// True when there was nothing to write. Unlike the end-of-frame flush, this tries again after a
// failed save.
bool Prefs::Save() {
    auto& prefs = Loaded();
    return !prefs.dirty || Write(prefs);
}

void Prefs::Install() {
    PlayerLoop::AppendStep(LoopPhase::EndOfFrame, std::string(kFlushStep), [] { FlushIfDirty(); });
    Application::quitting().AddUnique(&Prefs::SaveOnQuit);
}

void Prefs::SaveOnQuit() {
    auto& prefs = state();
    // Ignores saveFailed, giving changes that could not be saved earlier one more attempt. Going
    // through state() means that quitting does not load a store nobody used.
    if (prefs.loaded && prefs.dirty) Write(prefs);
}

void Prefs::FlushIfDirty() {
    auto& prefs = state();
    if (prefs.loaded && prefs.dirty && !prefs.saveFailed) Write(prefs);
}

bool Prefs::isDirty() {
    return state().dirty;
}

fs::path Prefs::filePath() {
    return CurrentFile();
}

void Prefs::Unload() {
    state() = PrefsState{};
}

}  // namespace engine
