#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Events/Delegate.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Util/Parse.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/RemoteConfigAdapter.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

class EmbedRemoteConfigAsset;

enum class KelQTX::RemoteConfigSource : int32_t { None = 0, Embed = 1, LocalCache = 2, Internet = 3 };

// The game's one set of remote configuration values, text keyed by text. Once per process, from module
// start, it asks the adapter for fresh values (written to the "RemoteConfig.kv" cache), falls back to the
// cache and then to the embedded defaults, and announces the end on the dispatcher with the values' source.
// Without an adapter nothing is fetched and no end is ever announced. Main thread only.
class KelQTX::RemoteConfig {
public:
    enum class FetchState : int32_t {
        None = 0,
        Fetch = 1,
        SaveCache = 2,
        LoadCache = 3,
        LoadEmbedConfig = 4,
        Success = 5,
        Fail = 6
    };
    using Dictionary = std::map<std::string, std::string>;

    static constexpr std::string_view fileName = "RemoteConfig.kv";

    static void InitModule();
    static void StartModule();
    static const std::shared_ptr<RemoteConfigAdapter>& adapter();

    static RemoteConfigSource Source();
    static const Dictionary& DictConfig();
    static FetchState fetchState();
    // Whether the cache file exists: asked once per process, cleared by a failed cache read.
    static bool HasCache();
    static int32_t EmbedVersion();
    static std::shared_ptr<EmbedRemoteConfigAsset> embedAsset();

    // Called with the source at once when the chain has ended, else once when it ends.
    static void SetFetchCompleteCallback(const engine::Delegate<RemoteConfigSource>& callback);
    // The values as one compact JSON object; values that look like JSON objects or arrays go in raw.
    static std::string GetConfigAsJsonString();
    static void SetActiveEmbedConfig(const std::string& id);

    // The value of key converted to T (invariant culture); the default when missing or not convertible.
    template <typename T>
    static T Get(const std::string& key, T defaultValue);
    // A new record read from GetConfigAsJsonString; the given one when that fails.
    template <typename T>
    static T ParseConfig(T config);
    template <typename T>
    static T WriteConfigTo(T config) {
        return ParseConfig(std::move(config));
    }

    static void Fetch();
    static void NextState(bool result);
    // Each state's next actions: one runs whatever the result; of two, the first on false, the second on
    // true.
    static const std::map<FetchState, std::vector<void (*)()>>& fetchSM();

    static std::string StateName(FetchState state);
    // Forgets every state (a fresh process in tests); answers of an earlier fetch are dropped.
    static void Reset();

private:
    static void SaveCache();
    static void LoadCache();
    static void LoadEmbedConfig();
    static void SetDone();
    static void SetFail();
    static void OnFetched(bool success, RemoteConfigAdapter::FetchResult values);
    // False (and logged) when the cache must go: no version line or one of another version.
    static bool CheckCacheVersion(std::string_view firstLine);
    // A value outside T's range fails the conversion instead of wrapping round.
    template <typename T>
    static T CheckedCast(int64_t value) {
        if (!std::in_range<T>(value)) throw std::out_of_range("Value was either too large or too small.");
        return static_cast<T>(value);
    }
    static void LogConvertFailure(const std::string& key, const std::string& text,
                                  const std::exception_ptr& error);
};

template <typename T>
T KelQTX::RemoteConfig::Get(const std::string& key, T defaultValue) {
    const auto found = DictConfig().find(key);
    if (found == DictConfig().end()) return defaultValue;
    const std::string& text = found->second;
    try {
        if constexpr (std::is_same_v<T, std::string>)
            return text;
        else if constexpr (std::is_same_v<T, bool>)
            return engine::Parse::Bool(text);
        else if constexpr (std::is_same_v<T, float>)
            return engine::Parse::Float(text);
        else if constexpr (std::is_same_v<T, double>)
            return engine::Parse::Double(text);
        else if constexpr (std::is_integral_v<T>)
            return CheckedCast<T>(engine::Parse::Int64(text));
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(engine::Parse::Int(text));
        else
            return engine::JsonSerializer::FromJson<T>(text);
    } catch (...) {
        LogConvertFailure(key, text, std::current_exception());
        return defaultValue;
    }
}

template <typename T>
T KelQTX::RemoteConfig::ParseConfig(T config) {
    try {
        return engine::JsonSerializer::FromJson<T>(GetConfigAsJsonString());
    } catch (const std::exception& failure) {
        QTXDebug::LogError(std::string("[RemoteConfig] Cannot parse remote config file. Error: ") +
                           failure.what());
        return config;
    }
}

}  // namespace QTX
