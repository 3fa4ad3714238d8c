#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Reflection/TypeRegistry.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace Keltonar::Vantrel {

// Polymorphic records of one base in JSON: each record is an object whose "$type" key holds the full
// name of its type (as the type registry names it), followed by the record's own keys. Types are made by
// factories registered per base; reading an unknown type is a JsonError.
template <typename Base>
class RecordTypes {
public:
    static constexpr const char* TypeKey = "$type";

    template <typename T>
    static void Register() {
        factories()[engine::TypeOf<T>().fullName()] = [] { return std::make_shared<T>(); };
    }

    static bool IsRegistered(const std::string& fullName) { return factories().contains(fullName); }

    static engine::Json Write(const Base& record) {
        engine::JsonWriter writer;
        writer.Write(TypeKey, engine::TypeRegistry::TypeOf(typeid(record)).fullName());
        record.ToJson(writer);
        return writer.TakeValue();
    }

    // A record read from value; a value without "$type" makes fallbackType when one is given.
    static std::shared_ptr<Base> Read(const engine::JsonReader& reader,
                                      const std::string& fallbackType = {}) {
        std::string type = fallbackType;
        reader.Read(TypeKey, type);
        const auto found = factories().find(type);
        if (found == factories().end()) throw engine::JsonError("unknown record type '" + type + "'");
        auto record = found->second();
        record->FromJson(reader);
        return record;
    }

    static engine::Json WriteList(const std::vector<std::shared_ptr<Base>>& records) {
        engine::Json array = engine::Json::array();
        for (const auto& record : records)
            array.push_back(record ? Write(*record) : engine::Json(nullptr));
        return array;
    }

    // Null entries are skipped.
    static std::vector<std::shared_ptr<Base>> ReadList(const engine::JsonReader& reader, std::string_view key,
                                                       const std::string& fallbackType = {}) {
        std::vector<std::shared_ptr<Base>> records;
        const engine::Json* list = reader.Find(key);
        if (!list || list->is_null()) return records;
        if (!list->is_array()) throw engine::JsonError::At(std::string(key), "expected an array");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const engine::Json& item = (*list)[i];
            if (item.is_null()) continue;
            const engine::JsonReader itemReader(item, std::string(key) + "[" + std::to_string(i) + "]");
            try {
                records.push_back(Read(itemReader, fallbackType));
            } catch (const engine::JsonError& error) {
                throw error.WithPath(itemReader.path());
            }
        }
        return records;
    }

private:
    static std::unordered_map<std::string, std::function<std::shared_ptr<Base>()>>& factories() {
        static std::unordered_map<std::string, std::function<std::shared_ptr<Base>()>> map;
        return map;
    }
};

}  // namespace Keltonar::Vantrel
