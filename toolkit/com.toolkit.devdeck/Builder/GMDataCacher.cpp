/*
 * Converts a data object to and from one JSON document by walking its registered fields, each of
 * which brings its own getter, setter and type conversion. Reading starts from an object that
 * already holds its defaults and overwrites only what the document supplies.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMDataCacher.h"

#include <exception>

#include <fmt/format.h>

#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonSerializer.h"

namespace Toolkit {

std::string GMDataCacher::ToJson() const {
    // The ordered variant keeps insertion order; the plain nlohmann object would sort the keys by
    // name.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const DevDeck2::GMFieldInfo* field : GMMembers().Fields())
        document[field->name] = field->type->ToJson(field->get(*this));
    return document.dump();
}

void GMDataCacher::Save(const GMDataCacher& data) {
    engine::Prefs::SetString(kLocalCacheKey, data.ToJson());
    engine::Prefs::Save();
}

void GMDataCacher::Read(GMDataCacher& data, std::string_view json) {
    engine::Json document;
    try {
        document = engine::JsonSerializer::Parse(json);
    } catch (const engine::JsonError& error) {
        engine::Debug::LogError(
            fmt::format("{} is not valid JSON, the debug switches keep their defaults: {}", kLocalCacheKey,
                        error.what()));
        return;
    }
    if (!document.is_object()) {
        engine::Debug::LogError(
            fmt::format("{} is not a JSON object, the debug switches keep their defaults", kLocalCacheKey));
        return;
    }
    for (const DevDeck2::GMFieldInfo* field : data.GMMembers().Fields()) {
        const auto found = document.find(field->name);
        if (found == document.end()) continue;
        // Caught per field, so one unusable value does not stop the fields after it from being
        // read.
        try {
            field->set(data, field->type->FromJson(*found));
        } catch (const std::exception& error) {
            engine::Debug::LogError(
                fmt::format("{}: \"{}\" keeps its default: {}", kLocalCacheKey, field->name, error.what()));
        }
    }
}

}  // namespace Toolkit
