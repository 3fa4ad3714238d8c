#pragma once

#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonTypes.h"

namespace engine {

class JsonReader;

// A record that reads itself: void FromJson(const JsonReader& reader).
template <typename T>
concept JsonReadable = requires(T& record, const JsonReader& reader) {
    record.FromJson(reader);
};

// Reads one JSON value into fields, knowing where the value sits in its document so that every error names
// the full path of the value that failed (e.g. "notes[3].time").
//
// Rules for every field type:
// - a key is matched exactly first, then ignoring ASCII letter case (the first such key in document order);
// - a missing key or a JSON null leaves the field as it is, except for std::optional (null gives nullopt),
//   std::shared_ptr (null gives nullptr) and raw Json fields (null is stored);
// - lists, maps, nested records and pointed-to records are built new from the document and replace the
//   field's value as a whole (never merged); a failed read leaves the field unchanged;
// - integers accept integral numbers within the field's range (3.0 too) and reject 3.5, strings and
//   out-of-range values; floats accept any number (beyond float's range: infinity); bools only true and
//   false; strings only strings; enums their integer value; vectors and quaternions are {"x":..,"y":..}
//   objects whose missing components stay as they are.
class JsonReader {
public:
    // The value must outlive the reader. path is where the value sits; empty for the document root.
    explicit JsonReader(const Json& value, std::string path = {});

    const Json& value() const { return *_value; }
    const std::string& path() const { return _path; }

    // Keyed access needs an object value; on anything else it throws JsonError naming this path.
    // Whether key is present (exactly or ignoring case), also when its value is null.
    bool Has(std::string_view key) const;
    // The raw value of key (exact match first, then ignoring case); nullptr when the key is missing.
    const Json* Find(std::string_view key) const;
    // The object's keys in document order.
    std::vector<std::string> keys() const;

    // Reads key into field; returns whether the field was assigned.
    template <typename T>
    bool Read(std::string_view key, T& field) const {
        const std::optional<Member> member = FindMember(key);
        if (!member) return false;
        const JsonReader child(*member->value, KeyPath(*member->key));
        if constexpr (JsonReadable<T>) {
            T record{};
            if (!child.ReadValue(record)) return false;
            field = std::move(record);
            return true;
        } else {
            return child.ReadValue(field);
        }
    }

    // Reads this whole value into out (a record is filled in place: keys the value lacks keep out's values).
    // Returns whether out was assigned.
    template <typename T>
    bool ReadValue(T& out) const {
        using namespace json_detail;
        if constexpr (IsOptional<T>::value) {
            if (_value->is_null()) {
                out.reset();
                return true;
            }
            typename T::value_type item{};
            ReadValue(item);
            out = std::move(item);
            return true;
        } else if constexpr (IsSharedPtr<T>::value) {
            if (_value->is_null()) {
                out = nullptr;
                return true;
            }
            auto item = std::make_shared<typename T::element_type>();
            ReadValue(*item);
            out = std::move(item);
            return true;
        } else if constexpr (std::is_same_v<T, Json>) {
            out = *_value;
            return true;
        } else {
            if (_value->is_null()) return false;
            ReadPresent(out);
            return true;
        }
    }

    // The path of a member of this object, as errors name it ("song.notes").
    std::string KeyPath(std::string_view key) const;

private:
    struct Member {
        const std::string* key;
        const Json* value;
    };

    std::optional<Member> FindMember(std::string_view key) const;
    std::string IndexPath(std::size_t index) const;
    [[noreturn]] void ThrowExpected(std::string_view expected) const;
    void RequireObject() const;
    void RequireArray() const;
    static std::string IntegerName(bool isSigned, int bits);
    static float NarrowToFloat(double value);

    template <typename T>
    void ReadPresent(T& out) const {
        using namespace json_detail;
        if constexpr (JsonReadable<T>) {
            ReadRecord(out);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!_value->is_boolean()) ThrowExpected("a boolean");
            out = _value->get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            ReadInteger(raw);
            out = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!_value->is_number()) ThrowExpected("a number");
            if constexpr (std::is_same_v<T, float>)
                out = NarrowToFloat(_value->get<double>());
            else
                out = static_cast<T>(_value->get<double>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!_value->is_string()) ThrowExpected("a string");
            out = _value->get_ref<const std::string&>();
        } else if constexpr (IsVector<T>::value) {
            RequireArray();
            T items;
            items.reserve(_value->size());
            for (std::size_t i = 0; i < _value->size(); ++i) {
                typename T::value_type item{};
                JsonReader((*_value)[i], IndexPath(i)).ReadValue(item);
                items.push_back(std::move(item));
            }
            out = std::move(items);
        } else if constexpr (IsStringMap<T>::value) {
            RequireObject();
            T items;
            for (auto it = _value->begin(); it != _value->end(); ++it) {
                typename T::mapped_type item{};
                JsonReader(it.value(), KeyPath(it.key())).ReadValue(item);
                items.insert_or_assign(it.key(), std::move(item));
            }
            out = std::move(items);
        } else if constexpr (IsGlmVector<T>::value) {
            RequireObject();
            T vector = out;
            for (glm::length_t i = 0; i < T::length(); ++i)
                Read(kComponentNames[i], vector[i]);
            out = vector;
        } else if constexpr (IsGlmQuaternion<T>::value) {
            RequireObject();
            T quaternion = out;
            Read("x", quaternion.x);
            Read("y", quaternion.y);
            Read("z", quaternion.z);
            Read("w", quaternion.w);
            out = quaternion;
        } else {
            static_assert(kAlwaysFalse<T>,
                          "JsonReader cannot read this type; give the record a FromJson member");
        }
    }

    template <typename T>
    void ReadInteger(T& out) const {
        using Limits = std::numeric_limits<T>;
        if (_value->is_number_unsigned()) {
            const auto number = _value->get<std::uint64_t>();
            if (std::in_range<T>(number)) {
                out = static_cast<T>(number);
                return;
            }
        } else if (_value->is_number_integer()) {
            const auto number = _value->get<std::int64_t>();
            if (std::in_range<T>(number)) {
                out = static_cast<T>(number);
                return;
            }
        } else if (_value->is_number_float()) {
            // Bounds are powers of two, so they are exact as doubles.
            const double number = _value->get<double>();
            const double upper = std::ldexp(1.0, Limits::digits);
            const double lower = Limits::is_signed ? -upper : 0.0;
            if (std::trunc(number) == number && number >= lower && number < upper) {
                out = static_cast<T>(number);
                return;
            }
        }
        ThrowExpected(IntegerName(Limits::is_signed, Limits::digits + (Limits::is_signed ? 1 : 0)));
    }

    // Errors from a record's own FromJson come out located at the record's path.
    template <typename T>
    void ReadRecord(T& record) const {
        try {
            record.FromJson(*this);
        } catch (const JsonError& error) {
            if (error.hasPath()) throw;
            throw error.WithPath(_path);
        } catch (const std::exception& error) {
            throw JsonError::At(_path, error.what());
        }
    }

    const Json* _value;
    std::string _path;
};

}  // namespace engine
