#include "services_sdk/Core/KelQTXRemoteConfig.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/Storage/FileText.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/EmbedRemoteConfigAsset.h"
#include "services_sdk/Core/RemoteConfigCache.h"
#include "services_sdk/Utils/JsonUtils.h"
#include "services_sdk/Utils/QTXDictionary.h"
#include "services_sdk/Utils/QTXFileUtils.h"

namespace QTX {

namespace {

using Source = KelQTX::RemoteConfigSource;
using State = KelQTX::RemoteConfig::FetchState;

struct ModuleState {
    std::shared_ptr<RemoteConfigAdapter> adapter;
    Source source = Source::None;
    KelQTX::RemoteConfig::Dictionary dictConfig;
    State fetchState = State::None;
    std::optional<bool> cacheExisted;
    // Bumped by Reset, so an answer of a fetch from before is dropped.
    uint64_t generation = 0;
};

ModuleState& module() {
    static ModuleState state;
    return state;
}

const std::string kFileName(KelQTX::RemoteConfig::fileName);

}  // namespace

void KelQTX::RemoteConfig::InitModule() {
    module().adapter = Adapter2::GetAdapter<RemoteConfigAdapter>();
}

void KelQTX::RemoteConfig::StartModule() {
    if (module().adapter) Fetch();
}

const std::shared_ptr<RemoteConfigAdapter>& KelQTX::RemoteConfig::adapter() {
    return module().adapter;
}

KelQTX::RemoteConfigSource KelQTX::RemoteConfig::Source() {
    return module().source;
}

const KelQTX::RemoteConfig::Dictionary& KelQTX::RemoteConfig::DictConfig() {
    return module().dictConfig;
}

KelQTX::RemoteConfig::FetchState KelQTX::RemoteConfig::fetchState() {
    return module().fetchState;
}

bool KelQTX::RemoteConfig::HasCache() {
    auto& state = module();
    if (!state.cacheExisted) state.cacheExisted = QTXFileUtils::Exist(kFileName);
    return *state.cacheExisted;
}

std::shared_ptr<EmbedRemoteConfigAsset> KelQTX::RemoteConfig::embedAsset() {
    const auto config = KelQTX::Config();
    return config ? config->remoteConfig.EmbedAsset() : nullptr;
}

int32_t KelQTX::RemoteConfig::EmbedVersion() {
    const auto embed = embedAsset();
    return embed ? embed->version : 1;
}

void KelQTX::RemoteConfig::SetFetchCompleteCallback(const engine::Delegate<RemoteConfigSource>& callback) {
    const State state = module().fetchState;
    if (state == State::Success || state == State::Fail) {
        QTXUtils::SafeInvoke(callback, module().source);
        return;
    }
    if (!callback) return;
    KelQTX::dispatcher().AddListener(KelQTX::Event::REMOTE_CONFIG_FETCH_COMPLETE, callback, true);
}

std::string KelQTX::RemoteConfig::GetConfigAsJsonString() {
    QTXDictionary values;
    for (const auto& [key, value] : module().dictConfig)
        values.Set(key, value);
    return JsonUtils::DictionaryToJson(values, false, true);
}

void KelQTX::RemoteConfig::SetActiveEmbedConfig(const std::string& id) {
    const auto embed = embedAsset();
    if (!embed) {
        QTXDebug::LogWarning("[RemoteConfig] No embed remote config available");
        return;
    }
    embed->SetActiveConfig(id);
}

void KelQTX::RemoteConfig::LogConvertFailure(const std::string& key, const std::string& text,
                                             const std::exception_ptr& error) {
    QTXDebug::LogError(
        engine::Format::String("[RemoteConfig] Convert failed with key: '{0}', value: '{1}'.\nError: {2}",
                               key, text, QTXUtils::ExceptionText(error)));
}

std::string KelQTX::RemoteConfig::StateName(FetchState state) {
    switch (state) {
        case State::None:
            return "None";
        case State::Fetch:
            return "Fetch";
        case State::SaveCache:
            return "SaveCache";
        case State::LoadCache:
            return "LoadCache";
        case State::LoadEmbedConfig:
            return "LoadEmbedConfig";
        case State::Success:
            return "Success";
        case State::Fail:
            return "Fail";
    }
    return std::to_string(static_cast<int32_t>(state));
}

const std::map<KelQTX::RemoteConfig::FetchState, std::vector<void (*)()>>& KelQTX::RemoteConfig::fetchSM() {
    static const std::map<FetchState, std::vector<void (*)()>> table{
        {State::None, {&Fetch}},
        {State::Fetch, {&LoadCache, &SaveCache}},
        {State::SaveCache, {&SetDone}},
        {State::LoadCache, {&LoadEmbedConfig, &SetDone}},
        {State::LoadEmbedConfig, {&SetFail, &SetDone}},
    };
    return table;
}

void KelQTX::RemoteConfig::NextState(bool result) {
    const auto found = fetchSM().find(module().fetchState);
    if (found == fetchSM().end()) {
        QTXDebug::LogWarning("[RemoteConfig] Invalid / Unsupported state: " + StateName(module().fetchState));
        return;
    }
    // One action runs whatever the result; of two, the first is for false and the second for true.
    const auto& actions = found->second;
    actions.size() == 1 ? actions[0]() : actions[result ? 1 : 0]();
}

void KelQTX::RemoteConfig::Fetch() {
    auto& state = module();
    if (!state.adapter) {
        state.fetchState = State::None;
        return;
    }
    state.fetchState = State::Fetch;
    const uint64_t generation = state.generation;
    const auto adapter = state.adapter;
    adapter->FetchConfig(!HasCache(), [generation](bool success, RemoteConfigAdapter::FetchResult values) {
        auto handle = [generation, success, values = std::move(values)]() mutable {
            if (module().generation == generation) OnFetched(success, std::move(values));
        };
        // The contract asks adapters to answer on the main thread; one that does not is handed over.
        QTXUtils::DoOnMainThread(engine::Delegate<>::Lambda(std::move(handle)));
    });
}

void KelQTX::RemoteConfig::OnFetched(bool success, RemoteConfigAdapter::FetchResult values) {
    if (success) {
        auto& state = module();
        state.dictConfig = Dictionary(values.begin(), values.end());
        state.source = Source::Internet;
        QTXDebug::Log("[RemoteConfig] Load from the internet");
    }
    NextState(success);
}

void KelQTX::RemoteConfig::SaveCache() {
    module().fetchState = State::SaveCache;
    QTXFileUtils::Save(kFileName, RemoteConfigCache::Encode(module().dictConfig, EmbedVersion()));
    QTXDebug::Log("[RemoteConfig] Saved remote config to " +
                  QTXFileUtils::GetPath(kFileName).value_or(kFileName));
    NextState(true);
}

bool KelQTX::RemoteConfig::CheckCacheVersion(std::string_view firstLine) {
    const std::string expected =
        std::string(RemoteConfigCache::VERSION_PREFIX) + std::to_string(EmbedVersion());
    if (firstLine == expected) return true;
    QTXFileUtils::Delete(kFileName);
    const std::string was = firstLine.starts_with(RemoteConfigCache::VERSION_PREFIX) ? std::string(firstLine)
                                                                                     : std::string("<none>");
    QTXDebug::Log(engine::Format::String(
        "[RemoteConfig] Cached remote config cleared due to embed version changed:\n{0} -> {1}", was,
        EmbedVersion()));
    return false;
}

void KelQTX::RemoteConfig::LoadCache() {
    auto& state = module();
    state.fetchState = State::LoadCache;
    if (!HasCache()) {
        NextState(false);
        return;
    }
    state.dictConfig.clear();
    bool result = false;
    try {
        const std::string path = QTXFileUtils::GetPath(kFileName).value_or(kFileName);
        std::string text;
        try {
            text = engine::FileText::Read(path);
        } catch (const engine::FileText::Error& error) {
            throw std::runtime_error(path + " " + error.what());
        }
        if (!text.empty() && CheckCacheVersion(RemoteConfigCache::FirstLine(text))) {
            RemoteConfigCache::ReadEntries(
                text,
                // A key met twice keeps its last value.
                [&state](std::string key, std::string value) {
                    state.dictConfig[std::move(key)] = std::move(value);
                },
                [](int32_t line, std::string_view content) {
                    QTXDebug::LogWarning(engine::Format::String(
                        "[RemoteConfig] Cannot get (key, value) at line {0} of cache. Content:\n<{1}>", line,
                        std::string(content)));
                });
            state.source = Source::LocalCache;
            QTXDebug::Log("[RemoteConfig] Load from cache");
            result = true;
        }
    } catch (const std::exception& failure) {
        QTXDebug::LogWarning(std::string("[RemoteConfig] Error on LoadCache: ") + failure.what());
        state.cacheExisted = false;
        result = false;
    }
    NextState(result);
}

void KelQTX::RemoteConfig::LoadEmbedConfig() {
    auto& state = module();
    state.fetchState = State::LoadEmbedConfig;
    const auto embed = embedAsset();
    const EmbedConfig* active = embed ? embed->ActiveConfig() : nullptr;
    if (!active || active->items.empty()) {
        NextState(false);
        return;
    }
    // An embedded key already read from a broken cache takes the embedded value.
    for (const auto& item : active->items)
        state.dictConfig[item.key] = item.value;
    state.source = Source::Embed;
    QTXDebug::Log("[RemoteConfig] Load from embed asset");
    NextState(true);
}

void KelQTX::RemoteConfig::SetDone() {
    module().fetchState = State::Success;
    KelQTX::dispatcher().Dispatch(KelQTX::Event::REMOTE_CONFIG_FETCH_COMPLETE, {module().source});
}

void KelQTX::RemoteConfig::SetFail() {
    module().fetchState = State::Fail;
    module().source = Source::None;
    KelQTX::dispatcher().Dispatch(KelQTX::Event::REMOTE_CONFIG_FETCH_COMPLETE, {module().source});
}

void KelQTX::RemoteConfig::Reset() {
    const uint64_t generation = module().generation + 1;
    module() = ModuleState{};
    module().generation = generation;
}

}  // namespace QTX
