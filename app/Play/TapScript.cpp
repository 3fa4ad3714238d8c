/*
 * Turns the JSON text of a taps file into a time-ordered list of actions, or throws at the first
 * thing it cannot use. Load reads the file and hands its text to Parse, which checks each entry by
 * itself through ReadAction, sorts the results by time, then checks the pointers across the whole
 * sorted list. The pointer check has to follow the sort, since presses and releases pair up in
 * time and not in file order. No state is kept between calls.
 */
#include "app/Play/TapScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/Play/InputFile.h"
#include "app/Play/JsonEntryReader.h"
#include "app/Play/PlayError.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Text/AsciiCase.h"

namespace app {

namespace {

// Words are stored in lower case, as DirectionOf lowers its input before comparing.
struct DirectionWord {
    std::string_view word;
    uint8_t code;
};

// The chart's swipe variants, diagonals under both of their names.
constexpr DirectionWord kDirections[] = {
    {"right", 0},  {"up", 1},      {"left", 2},     {"down", 3},      {"upright", 4},   {"right-up", 4},
    {"upleft", 5}, {"left-up", 5}, {"downleft", 6}, {"left-down", 6}, {"downright", 7}, {"right-down", 7},
};

// One past the highest code in kDirections, so it cannot be mistaken for a real direction; a new
// code 8 there would need this value moved.
constexpr uint8_t kNoDirection = 8;

class EntryReader : public JsonEntryReader {
public:
    using JsonEntryReader::JsonEntryReader;

    double Time() const {
        const auto* value = Find("time");
        if (!value) Fail("has no \"time\"");
        if (!value->is_number()) Fail("\"time\" is not a number");
        const double time = value->get<double>();
        // Neither infinity nor NaN is below 0, so the sign test alone would let both through, and
        // a NaN time would break the ordering the sort relies on.
        if (!std::isfinite(time) || time < 0) Fail("\"time\" must be 0 or more");
        return time;
    }

    // Without a fallback the key is required: "lane" passes nullopt and fails when missing,
    // "pointer" passes 0 and gets it. The dereference of an empty fallback is avoided only because
    // Fail does not return.
    int32_t Integer(const char* key, std::optional<int32_t> fallback) const {
        const auto* value = Find(key);
        if (!value) {
            if (!fallback) Fail(std::string("has no \"") + key + "\"");
            return *fallback;
        }
        if (!value->is_number_integer()) Fail(std::string("\"") + key + "\" is not a whole number");
        // Unsigned numbers past the signed range read as negative ones through int64_t.
        const bool inRange = value->is_number_unsigned() ? std::in_range<int32_t>(value->get<uint64_t>())
                                                         : std::in_range<int32_t>(value->get<int64_t>());
        if (!inRange) Fail(std::string("\"") + key + "\" is out of range");
        // The range test above keeps this cast lossless: 3000000000 is refused there, where a bare
        // cast would turn it into -1294967296.
        return static_cast<int32_t>(value->get<int64_t>());
    }
};

// Compares exact lower-case words, so "Tap" is refused, although a direction may use any letter
// case. No return follows the last Fail, which has to throw.
TapKind KindOf(const EntryReader& reader, const std::string& word) {
    if (word == "tap") return TapKind::Tap;
    if (word == "down") return TapKind::Down;
    if (word == "up") return TapKind::Up;
    if (word == "swipe") return TapKind::Swipe;
    reader.Fail("\"action\" is \"" + word + "\", not tap, down, up or swipe");
}

TapAction ReadAction(const engine::Json& entry, const std::string& where, int32_t laneCount) {
    const EntryReader reader(entry, where);
    // Comes before the first key lookup, as the reads below need an object.
    if (!entry.is_object()) reader.Fail("is not an object");
    TapAction action;
    action.time = reader.Time();
    action.lane = reader.Integer("lane", std::nullopt);
    if (action.lane < 1 || action.lane > laneCount)
        reader.Fail("\"lane\" " + std::to_string(action.lane) + " is not one of 1.." +
                    std::to_string(laneCount));
    action.action = KindOf(reader, reader.Text("action"));
    action.pointer = reader.Integer("pointer", 0);
    if (action.pointer < 0) reader.Fail("\"pointer\" cannot be negative");
    if (action.action == TapKind::Swipe) {
        const std::string word = reader.Text("direction");
        action.direction = TapScript::DirectionOf(word);
        if (action.direction == kNoDirection)
            reader.Fail("\"direction\" \"" + word + "\" names no direction");
    } else if (reader.Find("direction")) {
        // Without this branch a "direction" on a tap, down or up would pass unnoticed.
        reader.Fail("only a swipe takes a \"direction\"");
    }
    return action;
}

// A pointer is down from its "down" to its "up"; taps and swipes need it up, as a finger would.
void CheckPointerStates(const std::vector<TapAction>& actions, const std::vector<size_t>& fileIndex,
                        const std::string& name) {
    // Holds the pointers down at the moment being checked, so the actions must already be in time
    // order. A file listing an "up" at 2.0 and then its "down" at 1.0 is accepted: sorted, the
    // press comes first. A pointer still down after the last action is accepted too.
    std::set<int32_t> down;
    for (size_t i = 0; i < actions.size(); ++i) {
        const TapAction& action = actions[i];
        // Names the entry by its place in the file, not in the sorted list, so the message points
        // at the text to edit.
        const std::string where = name + ": action " + std::to_string(fileIndex[i]) + " (pointer " +
                                  std::to_string(action.pointer) + ")";
        const bool isDown = down.contains(action.pointer);
        switch (action.action) {
            case TapKind::Down:
                if (isDown) throw PlayError(where + " presses a pointer that is already down");
                down.insert(action.pointer);
                break;
            case TapKind::Up:
                if (!isDown) throw PlayError(where + " releases a pointer that is not down");
                down.erase(action.pointer);
                break;
            case TapKind::Tap:
            case TapKind::Swipe:
                if (isDown) throw PlayError(where + " uses a pointer that is held down");
                break;
        }
    }
}

}  // namespace

std::vector<TapAction> TapScript::Load(const std::filesystem::path& path, int32_t laneCount) {
    return Parse(InputFile::Read(path, "the taps file", kMaxBytes), path.string(), laneCount);
}

std::vector<TapAction> TapScript::Parse(std::string_view text, std::string_view source, int32_t laneCount) {
    const std::string name = "the taps file " + std::string(source);
    engine::Json document;
    try {
        document = engine::JsonSerializer::Parse(text);
    } catch (const engine::JsonError& error) {
        throw PlayError(name + " is malformed: " + error.what());
    }
    if (!document.is_array()) throw PlayError(name + " is not a JSON array of actions");

    std::vector<TapAction> actions;
    actions.reserve(document.size());
    for (size_t i = 0; i < document.size(); ++i)
        actions.push_back(ReadAction(document[i], name + ": action " + std::to_string(i), laneCount));

    // Sorting positions instead of the actions keeps each action's file index for the pointer
    // messages. Times 2.0, 0.5, 1.0 give the order 1, 2, 0.
    std::vector<size_t> order(actions.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stability matters for equal times: a "down" and "up" of one pointer at the same time pass
    // only if the file lists the "down" first.
    std::stable_sort(order.begin(), order.end(),
                     [&actions](size_t a, size_t b) { return actions[a].time < actions[b].time; });
    std::vector<TapAction> sorted;
    sorted.reserve(actions.size());
    for (const size_t index : order)
        sorted.push_back(actions[index]);
    CheckPointerStates(sorted, order, name);
    return sorted;
}

uint8_t TapScript::DirectionOf(std::string_view word) {
    const std::string lower = engine::AsciiCase::Lower(word);
    for (const auto& [name, code] : kDirections) {
        if (name == lower) return code;
    }
    return kNoDirection;
}

}  // namespace app
