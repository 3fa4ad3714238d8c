/*
 * Carries one key and one value between memory and JSON, reading and writing them under the same
 * two field names.
 */
#pragma once

#include <utility>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace Sorvane::Utils {

// A serialisable key/value pair, stored as {"key": ..., "value": ...}.
template <typename TKey, typename TValue>
class Pair {
public:
    Pair() = default;
    Pair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("key", Key);
        reader.Read("value", Value);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("key", Key);
        writer.Write("value", Value);
    }

    // Braces value-initialise both members, so a default pair of numbers holds zeros.
    TKey Key{};
    TValue Value{};
};

}  // namespace Sorvane::Utils
