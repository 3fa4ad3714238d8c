#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Serialization/JsonTypes.h"

namespace engine {

class JsonWriter;

// A record that writes itself: void ToJson(JsonWriter& writer) const.
template <typename T>
concept JsonWritable = requires(const T& record, JsonWriter& writer) {
    record.ToJson(writer);
};

// Builds one JSON value from fields; keys stay in the order they are written, so the same data always gives
// the same text.
//
// Values are written as JsonReader reads them: enums as integers, std::optional and std::shared_ptr as null
// when empty, std::vector and std::deque as arrays, vectors and quaternions as {"x":..,"y":..,..} objects.
// Floats are written as the shortest text that reads back to the same float; non-finite floats and doubles
// are written as null (JSON has no NaN or infinity), which reads back as "keep the default".
// std::unordered_map entries are written sorted by key.
class JsonWriter {
public:
    // Starts as an empty object.
    JsonWriter() = default;

    // Adds key to the object (replacing an earlier value of the same key in its place).
    template <typename T>
    void Write(std::string_view key, const T& value) {
        Object()[std::string(key)] = ToValue(value);
    }

    // Replaces the whole value, for records written as an array or a plain value.
    template <typename T>
    void WriteValue(const T& value) {
        _value = ToValue(value);
    }

    const Json& value() const { return _value; }
    Json TakeValue() { return std::move(_value); }

    template <typename T>
    static Json ToValue(const T& value) {
        using namespace json_detail;
        if constexpr (JsonWritable<T>) {
            JsonWriter writer;
            value.ToJson(writer);
            return writer.TakeValue();
        } else if constexpr (std::is_same_v<T, Json>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<T>) {
            return ToValue(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return Json(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            return FloatValue(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return DoubleValue(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Json(std::string(std::string_view(value)));
        } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
            return value ? ToValue(*value) : Json(nullptr);
        } else if constexpr (IsVector<T>::value || IsDeque<T>::value) {
            Json array = Json::array();
            for (const auto& item : value)
                array.push_back(ToValue(item));
            return array;
        } else if constexpr (IsUnorderedMap<T>::value && IsStringMap<T>::value) {
            std::vector<const typename T::value_type*> entries;
            entries.reserve(value.size());
            for (const auto& entry : value)
                entries.push_back(&entry);
            std::sort(entries.begin(), entries.end(),
                      [](const auto* a, const auto* b) { return a->first < b->first; });
            Json object = Json::object();
            for (const auto* entry : entries)
                object[entry->first] = ToValue(entry->second);
            return object;
        } else if constexpr (IsStringMap<T>::value) {
            Json object = Json::object();
            for (const auto& [key, item] : value)
                object[key] = ToValue(item);
            return object;
        } else if constexpr (IsGlmVector<T>::value) {
            Json object = Json::object();
            for (glm::length_t i = 0; i < T::length(); ++i)
                object[kComponentNames[i]] = ToValue(value[i]);
            return object;
        } else if constexpr (IsGlmQuaternion<T>::value) {
            return Json{{"x", ToValue(value.x)},
                        {"y", ToValue(value.y)},
                        {"z", ToValue(value.z)},
                        {"w", ToValue(value.w)}};
        } else {
            static_assert(kAlwaysFalse<T>,
                          "JsonWriter cannot write this type; give the record a ToJson member");
        }
    }

private:
    Json& Object();
    static Json FloatValue(float value);
    static Json DoubleValue(double value);

    Json _value = Json::object();
};

}  // namespace engine
