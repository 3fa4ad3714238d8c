#pragma once

#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"

namespace QTX {

// One remote-configuration pair as the embedded defaults hold it.
struct KeyValue {
    std::string key;
    std::string value;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("key", key);
        reader.Read("value", value);
    }
};

// One embedded set of remote-configuration defaults.
struct EmbedConfig {
    std::string id;
    // Where the set was exported from; not read at run time.
    std::string fetchUrl;
    std::vector<KeyValue> items;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("id", id);
        reader.Read("fetchUrl", fetchUrl);
        reader.Read("items", items);
    }
};

}  // namespace QTX
