/*
 * Fills chart records directly from parser events. Read runs nlohmann's SAX parser over the text,
 * and a ChartHandler keeps a stack with one level per open record or list. A key selects a field
 * in the top level; the value that follows is checked and stored in the current record, which a
 * few pointers track. Values under unknown keys are passed over by a depth counter. The entry
 * points differ only in the root they set, which must happen before parsing starts. A misfit value
 * throws at once, with its path taken from the stack and its place from a cursor shared with the
 * input iterator.
 */
#include "rhythm_engine/Rhythm/Core/SongDataReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Serialization/JsonError.h"

namespace Rhythm {

namespace {

using Json = nlohmann::json;

// What a key can stand for, whichever record it is in. A new field needs an enumerator, an entry
// in its scope's table and a case in Assign, plus one in ExpectedFor unless it is a string. Skip
// marks a key that matched nothing and is also a level's state before its first key.
enum class Field : uint8_t {
    Skip,
    Version,
    Format,
    LastModified,
    SongMeta,
    Notes,
    SongName,
    AudioPath,
    AudioVolume,
    Bpm,
    NLanes,
    AudioOffset,
    AudioDuration,
    VisualSpeed,
    AutoVisualSpeed,
    Time,
    Type,
    Variant,
    Lane,
    Metas,
    Controls,
    Key,
    Value,
};

// The records of a document and the lists that hold them.
enum class Scope : uint8_t {
    Container,
    Wrapper,
    SongMeta,
    Note,
    Control,
    Meta,
    NoteList,
    ControlList,
    MetaList
};

struct FieldName {
    std::string_view name;
    Field field;
};

constexpr FieldName kContainerFields[] = {{"version", Field::Version},
                                          {"format", Field::Format},
                                          {"lastModified", Field::LastModified},
                                          {"songMeta", Field::SongMeta},
                                          {"notes", Field::Notes}};
// With only this key in the table, the version, format and songMeta of a full chart are skipped; a
// wrapper root has no container to store them in.
constexpr FieldName kWrapperFields[] = {{"notes", Field::Notes}};
constexpr FieldName kSongMetaFields[] = {{"songName", Field::SongName},
                                         {"audioPath", Field::AudioPath},
                                         {"audioVolume", Field::AudioVolume},
                                         {"bpm", Field::Bpm},
                                         {"nLanes", Field::NLanes},
                                         {"audioOffset", Field::AudioOffset},
                                         {"audioDuration", Field::AudioDuration},
                                         {"visualSpeed", Field::VisualSpeed},
                                         {"autoVisualSpeed", Field::AutoVisualSpeed}};
constexpr FieldName kNoteFields[] = {{"time", Field::Time},       {"type", Field::Type},
                                     {"variant", Field::Variant}, {"lane", Field::Lane},
                                     {"metas", Field::Metas},     {"controls", Field::Controls}};
// A control point has the keys of a note but its own control points.
constexpr FieldName kControlFields[] = {{"time", Field::Time},
                                        {"type", Field::Type},
                                        {"variant", Field::Variant},
                                        {"lane", Field::Lane},
                                        {"metas", Field::Metas}};
constexpr FieldName kMetaFields[] = {{"key", Field::Key}, {"value", Field::Value}};

std::span<const FieldName> FieldsOf(Scope scope) {
    switch (scope) {
        case Scope::Container:
            return kContainerFields;
        case Scope::Wrapper:
            return kWrapperFields;
        case Scope::SongMeta:
            return kSongMetaFields;
        case Scope::Note:
            return kNoteFields;
        case Scope::Control:
            return kControlFields;
        case Scope::Meta:
            return kMetaFields;
        // Lists hold entries, not keys, so they have no table.
        default:
            return {};
    }
}

// Gives the table's spelling, so an error path shows "time" even when the document says "TIME".
// The wrapper and control tables are left out because their names all occur in the container and
// note tables.
std::string_view NameOf(Field field) {
    for (const auto fields :
         {std::span<const FieldName>(kContainerFields), std::span<const FieldName>(kSongMetaFields),
          std::span<const FieldName>(kNoteFields), std::span<const FieldName>(kMetaFields)}) {
        for (const FieldName& entry : fields) {
            if (entry.field == field) return entry.name;
        }
    }
    return {};
}

// Folds A to Z only and compares other bytes as they are, so the result does not depend on the
// locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

Field Match(Scope scope, std::string_view key) {
    const std::span<const FieldName> fields = FieldsOf(scope);
    for (const FieldName& entry : fields) {
        if (entry.name == key) return entry.field;
    }
    // Reached only when no name matches exactly; "NLANES" finds nLanes here.
    for (const FieldName& entry : fields) {
        if (EqualsIgnoringCase(entry.name, key)) return entry.field;
    }
    return Field::Skip;
}

// Nothing but white space, after the byte order mark some editors put at the start of a file (the parser
// skips that mark too).
bool IsBlank(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // all_of is true for an empty range, so an empty text and a lone byte order mark count as
    // blank.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// A character iterator that publishes how far the parser has read, so that errors found while handling a
// value can name the value's place in the text.
class TrackedChars {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Forward iterators must be default constructible; such an instance has no cursor and must not
    // be advanced.
    TrackedChars() = default;
    TrackedChars(const char* position, const char** cursor) : _position(position), _cursor(cursor) {}

    reference operator*() const { return *_position; }
    // Publishes the new position, so the cursor stands one past the last character read.
    TrackedChars& operator++() {
        *_cursor = ++_position;
        return *this;
    }
    TrackedChars operator++(int) {
        TrackedChars before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedChars& other) const { return _position == other._position; }

private:
    const char* _position = nullptr;
    // Copies share this target. The parser takes the iterator by value, so a position kept only
    // inside the object would be out of the handler's reach.
    const char** _cursor = nullptr;
};

// One JSON value event as the handler sees it.
struct Scalar {
    enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, String };

    // Tells which of the members below is meaningful; for Null none is. The parser reports
    // negative integers as Integer, other integers as Unsigned and those too large for 64 bits as
    // Float, so an ordinary lane number arrives as Unsigned.
    Kind kind;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double number = 0;
    // Borrowed from the parser for the length of the event, so ReadString copies it.
    const std::string* text = nullptr;

    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
};

// The SAX handler of nlohmann::json; the lower-case member names are the library's interface.
class ChartHandler {
public:
    ChartHandler(std::string_view text, const char* const* cursor) : _text(text), _cursor(cursor) {
        // The deepest nesting is seven levels: container, note list, note, control list, control,
        // meta list, meta. The stack therefore never has to grow.
        _levels.reserve(8);
    }

    void SetContainerRoot(SongDataContainer& container, SongDataReader::NoteSink& notes) {
        _rootScope = Scope::Container;
        _container = &container;
        _notes = &notes;
    }
    void SetWrapperRoot(SongDataReader::NoteSink& notes) {
        _rootScope = Scope::Wrapper;
        _notes = &notes;
    }
    void SetSongMetaRoot(SongMeta& songMeta) {
        _rootScope = Scope::SongMeta;
        _songMeta = &songMeta;
    }
    void SetNoteRoot(SongData::Note& note) {
        _rootScope = Scope::Note;
        _note = &note;
        // The fields a note shares with its control points are written through _base, so it must
        // be set along with _note.
        _base = &note;
    }

    bool rootIsNull() const { return _rootIsNull; }

    bool null() { return OnScalar({Scalar::Kind::Null}); }
    bool boolean(bool value) { return OnScalar({.kind = Scalar::Kind::Bool, .boolean = value}); }
    bool number_integer(Json::number_integer_t value) {
        return OnScalar({.kind = Scalar::Kind::Integer, .integer = value});
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return OnScalar({.kind = Scalar::Kind::Unsigned, .unsignedInteger = value});
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return OnScalar({.kind = Scalar::Kind::Float, .number = value});
    }
    bool string(Json::string_t& value) { return OnScalar({.kind = Scalar::Kind::String, .text = &value}); }
    // Only the library's binary formats raise this event, not JSON text.
    bool binary(Json::binary_t&) { return true; }

    bool start_object(std::size_t) {
        if (_skipDepth > 0) {
            ++_skipDepth;
            return true;
        }
        if (_levels.empty()) {
            _levels.push_back({_rootScope});
            return true;
        }
        Level& top = _levels.back();
        if (IsList(top.scope)) {
            // Counted before the entry is handled, so that an error in the fourth entry is
            // reported at [3].
            ++top.count;
            StartElement(top.scope);
            return true;
        }
        switch (top.field) {
            case Field::Skip:
                // The skipped value gets no level of its own. The depth counts its open objects
                // and arrays: for {"a": [1]} under an unknown key it goes 1, 2, 1, 0, and events
                // are ignored until it is back at 0.
                _skipDepth = 1;
                return true;
            case Field::SongMeta:
                // emplace replaces an earlier block with defaults, so a repeated songMeta key
                // starts afresh instead of merging with the first.
                _songMeta = &_container->songMeta.emplace();
                _levels.push_back({Scope::SongMeta});
                return true;
            default:
                Fail(ExpectedFor(top.field), "an object");
        }
    }

    bool key(Json::string_t& name) {
        // The field stays set until the next key, so the value event that follows knows where to
        // go and Path can name it. Keys inside a skipped value must leave it alone.
        if (_skipDepth == 0) _levels.back().field = Match(_levels.back().scope, name);
        return true;
    }

    bool end_object() {
        if (_skipDepth > 0) {
            --_skipDepth;
            return true;
        }
        // Copied because the pop destroys the level.
        const Scope scope = _levels.back().scope;
        _levels.pop_back();
        // Without this step, keys that follow "controls" in the same note, such as "lane", would
        // overwrite the last control point.
        if (scope == Scope::Control) _base = _note;
        if (scope == Scope::Meta) _meta = nullptr;
        return true;
    }

    bool start_array(std::size_t) {
        if (_skipDepth > 0) {
            ++_skipDepth;
            return true;
        }
        if (_levels.empty()) Fail("an object", "an array");
        Level& top = _levels.back();
        if (IsList(top.scope)) {
            ++top.count;
            Fail("an object", "an array");
        }
        switch (top.field) {
            case Field::Skip:
                _skipDepth = 1;
                return true;
            case Field::Notes:
                // Clearing first makes a repeated key replace the earlier list, and drops whatever
                // the output held before reading. Metas and controls follow the same rule.
                _notes->Clear();
                _levels.push_back({Scope::NoteList});
                return true;
            case Field::Metas:
                _base->metas.clear();
                _levels.push_back({Scope::MetaList});
                return true;
            case Field::Controls:
                _note->controls.clear();
                _levels.push_back({Scope::ControlList});
                return true;
            default:
                Fail(ExpectedFor(top.field), "an array");
        }
    }

    bool end_array() {
        if (_skipDepth > 0) {
            --_skipDepth;
            return true;
        }
        _levels.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        throw engine::JsonError::FromParseFailure(_text, position, error.what());
    }

private:
    // One open record or list. In a record, field is what the last key matched; lists leave it at
    // Skip.
    struct Level {
        Scope scope;
        Field field = Field::Skip;
        // Elements started so far, in a list.
        std::size_t count = 0;
    };

    // Used when an object or array arrives in a field that cannot take it. Misfit scalars are
    // worded by Assign and the Read methods below, so the two sets of phrases need to stay in
    // step.
    static std::string_view ExpectedFor(Field field) {
        switch (field) {
            case Field::SongMeta:
                return "an object";
            case Field::Notes:
            case Field::Metas:
            case Field::Controls:
                return "an array";
            case Field::Bpm:
            case Field::NLanes:
            case Field::Lane:
                return "a 32-bit integer";
            case Field::AudioOffset:
            case Field::AudioDuration:
            case Field::VisualSpeed:
            case Field::Time:
                return "a number";
            case Field::AutoVisualSpeed:
                return "a boolean";
            default:
                return "a string";
        }
    }

    static bool IsList(Scope scope) {
        return scope == Scope::NoteList || scope == Scope::ControlList || scope == Scope::MetaList;
    }

    // Adds a default record to the output before its keys are read, points the handler at it and
    // opens its level. An empty object therefore still adds an entry.
    void StartElement(Scope list) {
        switch (list) {
            case Scope::NoteList:
                _note = &_notes->Append();
                _base = _note;
                _levels.push_back({Scope::Note});
                return;
            case Scope::ControlList:
                // Growing the list may move its elements, so this pointer holds only until the
                // next control point is added, which sets _base anew before anything is written.
                _base = &_note->controls.emplace_back();
                _levels.push_back({Scope::Control});
                return;
            default:
                _meta = &_base->metas.emplace_back();
                _levels.push_back({Scope::Meta});
                return;
        }
    }

    bool OnScalar(const Scalar& value) {
        if (_skipDepth > 0) return true;
        if (_levels.empty()) {
            if (value.kind != Scalar::Kind::Null) Fail("an object", value);
            // Remembered for Read, which then returns false; the output has not been touched.
            _rootIsNull = true;
            return true;
        }
        Level& top = _levels.back();
        if (IsList(top.scope)) {
            // Null entries count too, so an error gives the index in the document, not in the
            // filled list: in [null, 5] the 5 is reported at [1].
            ++top.count;
            // A null entry carries nothing; lists never hold a missing record.
            if (value.kind != Scalar::Kind::Null) Fail("an object", value);
            return true;
        }
        Assign(top.field, value);
        return true;
    }

    // Objects and arrays never get here, so a field that holds one accepts only null, which
    // empties it. The pointers need no check because each scope's table lists only fields whose
    // record is open in that scope.
    void Assign(Field field, const Scalar& value) {
        switch (field) {
            case Field::Skip:
                return;
            case Field::Version:
                return ReadString(value, _container->version);
            case Field::Format:
                return ReadString(value, _container->format);
            case Field::LastModified:
                return ReadString(value, _container->lastModified);
            case Field::SongMeta:
                if (value.kind != Scalar::Kind::Null) Fail("an object", value);
                _container->songMeta.reset();
                return;
            case Field::Notes:
                if (value.kind != Scalar::Kind::Null) Fail("an array", value);
                _notes->Clear();
                return;
            case Field::SongName:
                return ReadString(value, _songMeta->songName);
            case Field::AudioPath:
                return ReadString(value, _songMeta->audioPath);
            case Field::AudioVolume:
                return ReadString(value, _songMeta->audioVolume);
            case Field::Bpm:
                return ReadInt(value, _songMeta->bpm);
            case Field::NLanes:
                return ReadInt(value, _songMeta->nLanes);
            case Field::AudioOffset:
                return ReadFloat(value, _songMeta->audioOffset);
            case Field::AudioDuration:
                return ReadFloat(value, _songMeta->audioDuration);
            case Field::VisualSpeed:
                return ReadFloat(value, _songMeta->visualSpeed);
            case Field::AutoVisualSpeed:
                // Unlike strings, lists and the song meta, booleans and numbers do not accept
                // null.
                if (value.kind != Scalar::Kind::Bool) Fail("a boolean", value);
                _songMeta->autoVisualSpeed = value.boolean;
                return;
            case Field::Time:
                return ReadFloat(value, _base->time);
            case Field::Type:
                return ReadString(value, _base->type);
            case Field::Variant:
                return ReadString(value, _base->variant);
            case Field::Lane:
                return ReadInt(value, _base->lane);
            case Field::Metas:
                if (value.kind != Scalar::Kind::Null) Fail("an array", value);
                _base->metas.clear();
                return;
            case Field::Controls:
                if (value.kind != Scalar::Kind::Null) Fail("an array", value);
                _note->controls.clear();
                return;
            case Field::Key:
                return ReadString(value, _meta->key);
            case Field::Value:
                return ReadString(value, _meta->value);
        }
    }

    void ReadString(const Scalar& value, std::string& field) {
        if (value.kind == Scalar::Kind::Null) {
            field.clear();
            return;
        }
        if (value.kind != Scalar::Kind::String) Fail("a string", value);
        field = *value.text;
    }

    // A number such as 1e39 fits the double the parser delivers but not a float, whose maximum is
    // about 3.4e38, so it is refused.
    void ReadFloat(const Scalar& value, float& field) {
        switch (value.kind) {
            case Scalar::Kind::Float:
                // Beyond float's range a time or speed would turn into infinity, which no later step
                // handles, and which no document can say again.
                if (!(std::fabs(value.number) <= std::numeric_limits<float>::max()))
                    Fail("a number within the float range", value);
                field = static_cast<float>(value.number);
                return;
            case Scalar::Kind::Integer:
                // No range check is needed, as 64-bit integers stay far below float's maximum.
                // Large ones are rounded: 16777217 becomes 16777216.
                field = static_cast<float>(value.integer);
                return;
            case Scalar::Kind::Unsigned:
                field = static_cast<float>(value.unsignedInteger);
                return;
            default:
                Fail("a number", value);
        }
    }

    void ReadInt(const Scalar& value, int32_t& field) {
        using Limits = std::numeric_limits<int32_t>;
        if (value.kind == Scalar::Kind::Integer && std::in_range<int32_t>(value.integer)) {
            field = static_cast<int32_t>(value.integer);
            return;
        }
        // in_range compares by value, so 2147483648 is refused here and does not wrap to a
        // negative number.
        if (value.kind == Scalar::Kind::Unsigned && std::in_range<int32_t>(value.unsignedInteger)) {
            field = static_cast<int32_t>(value.unsignedInteger);
            return;
        }
        // Takes integral numbers written with a fraction or exponent: 4.0 and 4e0 give 4, while
        // 4.5 fails the trunc test. The range test must precede the cast, which would be undefined
        // for 1e10. A double holds both limits exactly.
        if (value.kind == Scalar::Kind::Float && std::trunc(value.number) == value.number &&
            value.number >= Limits::min() && value.number <= Limits::max()) {
            field = static_cast<int32_t>(value.number);
            return;
        }
        Fail("a 32-bit integer", value);
    }

    static std::string Describe(const Scalar& value) {
        constexpr std::size_t kMaxShown = 40;
        switch (value.kind) {
            case Scalar::Kind::Null:
                return "null";
            case Scalar::Kind::Bool:
                return value.boolean ? "true" : "false";
            case Scalar::Kind::Integer:
                return fmt::format("{}", value.integer);
            case Scalar::Kind::Unsigned:
                return fmt::format("{}", value.unsignedInteger);
            case Scalar::Kind::Float:
                return fmt::format("{}", value.number);
            case Scalar::Kind::String: {
                // dump quotes and escapes the text, so a line break inside it shows as an escape
                // and the message stays on one line.
                const std::string text =
                    Json(*value.text).dump(-1, ' ', false, Json::error_handler_t::replace);
                // The limit applies to the escaped form, opening quote included.
                if (text.size() <= kMaxShown) return "string " + text;
                return "string " + text.substr(0, kMaxShown) + "...";
            }
        }
        return {};
    }

    [[noreturn]] void Fail(std::string_view expected, const Scalar& found) const {
        Throw(fmt::format("expected {}, found {}", expected, Describe(found)), found.isNumber());
    }

    // For an object or an array met where something else belongs.
    [[noreturn]] void Fail(std::string_view expected, std::string_view found) const {
        Throw(fmt::format("expected {}, found {}", expected, found), false);
    }

    // Errors name the value's path and the place of its last character. The parser has read a number's
    // following character too, unless the number ends the text.
    [[noreturn]] void Throw(const std::string& reason, bool isNumber) const {
        // In {"lane":1.5} the parser has read the closing brace when the number is reported, so
        // end starts at 12. The brace is no part of a number, which makes end 11 and offset 10,
        // the place of the 5.
        std::size_t end = static_cast<std::size_t>(*_cursor - _text.data());
        if (isNumber && end > 0 && !IsNumberCharacter(_text[end - 1])) --end;
        const std::size_t offset = end == 0 ? 0 : end - 1;
        const auto at = engine::JsonError::PositionOf(_text, offset);
        throw engine::JsonError::At(Path(), fmt::format("{} (line {}, column {}, byte offset {})", reason,
                                                        at.line, at.column, offset));
    }

    static bool IsNumberCharacter(char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    }

    // Joins the open levels from the root down. A container at "notes", a list with count 4 and a
    // note at "time" give notes[3].time. The path is empty when the root itself has the wrong
    // type.
    std::string Path() const {
        std::string path;
        for (const Level& level : _levels) {
            if (IsList(level.scope)) {
                path += fmt::format("[{}]", level.count == 0 ? 0 : level.count - 1);
                continue;
            }
            if (!path.empty()) path += '.';
            path += NameOf(level.field);
        }
        return path;
    }

    std::string_view _text;
    const char* const* _cursor;
    std::vector<Level> _levels;
    int64_t _skipDepth = 0;
    bool _rootIsNull = false;
    Scope _rootScope = Scope::Container;
    // The records being filled, none of them owned here. Each pointer is set when its root or
    // entry opens and has meaning only in the scopes that use it.
    SongDataContainer* _container = nullptr;
    SongDataReader::NoteSink* _notes = nullptr;
    SongMeta* _songMeta = nullptr;
    SongData::Note* _note = nullptr;
    SongData::NoteBase* _base = nullptr;
    SongData::Meta* _meta = nullptr;
};

// Calls setup once, before the parse, to give the handler its root. The cursor is a local here
// because the iterators write it while the handler reads it, and it must outlive both.
template <typename Setup>
bool Read(std::string_view text, Setup&& setup) {
    // The parser would report a text without any value as an error, so blank text has to be caught
    // first.
    if (IsBlank(text)) return false;
    const char* cursor = text.data();
    ChartHandler handler(text, &cursor);
    setup(handler);
    // The result can be ignored: the handler's methods return true or throw, so a failed parse
    // leaves as an exception. Parsing is strict by default, which makes text after the root value
    // an error too.
    Json::sax_parse(TrackedChars(text.data(), &cursor), TrackedChars(text.data() + text.size(), &cursor),
                    &handler);
    return !handler.rootIsNull();
}

}  // namespace

bool SongDataReader::ReadContainer(std::string_view text, SongDataContainer& container) {
    // Wraps the container's own list, so notes go straight to the output and stay there if a later
    // value throws.
    NoteList<SongNote> notes(container.notes);
    return Read(text, [&](ChartHandler& handler) { handler.SetContainerRoot(container, notes); });
}

bool SongDataReader::ReadNotes(std::string_view text, NoteSink& notes) {
    return Read(text, [&](ChartHandler& handler) { handler.SetWrapperRoot(notes); });
}

// The text is the song meta block itself, not a chart that contains one; a chart's own keys would
// all be skipped.
bool SongDataReader::ReadSongMeta(std::string_view text, SongMeta& songMeta) {
    return Read(text, [&](ChartHandler& handler) { handler.SetSongMetaRoot(songMeta); });
}

// Takes a bare note object. Fields it does not name keep what the note already holds, since
// nothing resets it first.
bool SongDataReader::ReadNote(std::string_view text, SongData::Note& note) {
    return Read(text, [&](ChartHandler& handler) { handler.SetNoteRoot(note); });
}

}  // namespace Rhythm
