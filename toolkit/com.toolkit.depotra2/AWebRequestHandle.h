#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskCompletionSource.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Core/Object.h"
#include "platform/Log/Debug.h"
#include "platform/Net/WebRequest.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "toolkit/com.toolkit.depotra2/AudioType.h"
#include "toolkit/com.toolkit.depotra2/ExtensionMethods.h"
#include "toolkit/com.toolkit.depotra2/IRequestModuleT.h"
#include "toolkit/com.toolkit.depotra2/RequestOperationDelegateT.h"

namespace Toolkit::Depotra2 {

// The memory-cache name of each result kind; text and models share the text's.
template <typename T>
inline constexpr std::string_view KindName = "";
template <>
inline constexpr std::string_view KindName<std::string> = "String";
template <>
inline constexpr std::string_view KindName<std::vector<std::byte>> = "Byte[]";
template <>
inline constexpr std::string_view KindName<engine::Texture2D> = "Texture2D";
template <>
inline constexpr std::string_view KindName<engine::Sprite> = "Sprite";
template <>
inline constexpr std::string_view KindName<engine::AudioClip> = "AudioClip";

// Loads one remote resource as text, bytes, a texture, a sprite, an audio clip or a JSON model. Results come
// from a weak process-wide memory cache, a load of the same key already in flight, the versioned disk copy or
// an embedded copy, or the origin server, in the order a freshness check decides. Failures give a null result
// and log lines, never an error to the caller: an unusable cache name or folder (".."), a cache folder that
// cannot be listed, a request that cannot be made. An address that gives no cache name (one ending in "/")
// is loaded but not kept on disk. Main thread only; a load keeps its handle alive until it ends.
class AWebRequestHandle : public std::enable_shared_from_this<AWebRequestHandle> {
    struct Key {};

public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view MODIFY_HEADER = "If-Modified-Since";
    static constexpr int32_t DefaultTimeout = 30;
    static constexpr int32_t CheckTimeout = 3;

    AWebRequestHandle(Key, std::string url);
    static std::shared_ptr<AWebRequestHandle> Create(std::string url);

    // The first value set for a header name wins.
    std::shared_ptr<AWebRequestHandle> SetHeader(const std::string& k, const std::string& v);
    std::shared_ptr<AWebRequestHandle> SetHeaders(const Headers& headers);
    // Empty names change nothing.
    std::shared_ptr<AWebRequestHandle> SetFolder(const std::string& folderName);
    std::shared_ptr<AWebRequestHandle> SetFileName(const std::string& fileName);
    std::shared_ptr<AWebRequestHandle> SetForceLoad(bool forceLoad);
    std::shared_ptr<AWebRequestHandle> SetUseLocalFirst(bool useLocalFirst);
    std::shared_ptr<AWebRequestHandle> SetAudioType(AudioType audioType);
    std::shared_ptr<AWebRequestHandle> SetLocalCache(bool cacheLocal, bool alsoEmbedEditor);
    std::shared_ptr<AWebRequestHandle> SetTimeout(int32_t timeOut);

    engine::Task<std::shared_ptr<std::string>> LoadAsText();
    engine::Task<std::shared_ptr<std::vector<std::byte>>> LoadAsBytes();
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadAsTexture();
    engine::Task<std::shared_ptr<engine::Sprite>> LoadAsSprite();
    engine::Task<std::shared_ptr<engine::AudioClip>> LoadAsAudioClip();
    // Null for missing or empty text, and for text that is not a T (logged).
    template <typename T>
    engine::Task<std::shared_ptr<T>> LoadAsModel();

    // The explicit cache name, else the one derived from the address (then kept).
    const std::string& FileName();
    const std::string& originUrl() const { return _originUrl; }
    const std::string& requestUrl() const { return _requestUrl; }
    const std::string& localPath() const { return _localPath; }

    static std::string URLAsKey(std::string_view url, std::string_view kindName);
    // Removes the memory-cache entry of exactly this key (address, ":" and kind name).
    static void ClearCache(const std::string& url);
    static void ClearAllCache();
    // Drops the entries whose results nobody holds any more; returns how many went.
    static size_t CollectDeadEntries();
    // Whether a load of key is in flight.
    static bool IsInFlight(const std::string& key);

    void Dispose();
    void ApplyHeader(engine::WebRequest& request) const;
    static void Log(std::string_view message);
    template <typename T>
    static std::shared_ptr<T> LoadFromResource(const std::string& path);

    // The newest disk copy (older versions deleted), else the embedded copy, as an address; or empty.
    // Throws when the cache name or folder is unusable or the folder cannot be listed.
    std::string GetLocalOrEmbedPath();
    // Writes a download from the origin to the disk cache under its versioned name.
    void SaveFileData(const engine::WebRequest& request);
    // True when the origin's copy is to be preferred to the local one.
    engine::Task<bool> CheckFileIsModify();

private:
    struct CacheEntry {
        std::weak_ptr<void> ref;
        std::type_index type;
        // Set for engine objects, whose destruction empties the entry before the last owner goes.
        std::weak_ptr<const engine::Object> object;
    };
    using CacheMap = std::unordered_map<std::string, CacheEntry>;
    using InFlightMap = std::unordered_map<std::string, std::shared_ptr<RequestOperationDelegate>>;

    static CacheMap& RefCacheDic();
    static InFlightMap& WebRequestDic();
    static bool IsLive(const CacheEntry& entry);
    // Web addresses, and file addresses inside the cache or embedded folders.
    static bool IsFetchable(std::string_view url);
    // GetLocalOrEmbedPath, or nothing after logging why the cache cannot be used.
    std::optional<std::string> FindLocalCopy();

    template <typename T>
    engine::Task<std::shared_ptr<T>> Load();
    template <typename T>
    engine::Task<std::shared_ptr<T>> TryLoadFromMemCache(std::string key);
    template <typename T>
    std::shared_ptr<RequestOperationDelegateT<T>> CreateOperationCache(const std::string& key);
    template <typename T>
    engine::Task<std::shared_ptr<T>> TryLoadFromSource(std::string key, bool isModified);
    template <typename T>
    static void OperationInvoke(const std::string& key,
                                const std::shared_ptr<RequestOperationDelegateT<T>>& record,
                                const std::shared_ptr<T>& result);
    template <typename T>
    engine::Task<std::shared_ptr<T>> LoadData(std::string key);
    template <typename T>
    static void AddDataToWeakReference(const std::string& key, const std::shared_ptr<T>& val);
    template <typename T>
    static std::shared_ptr<T> GetDataFromWeakReference(const std::string& key);

    std::string _originUrl;
    std::string _fileName;
    std::string _folder = "default";
    AudioType _audioType = AudioType::MPEG;
    std::optional<Headers> _headers;
    bool _localCache = true;
    bool _embedCache = false;
    int32_t _timeout = DefaultTimeout;
    bool _forceLoad = false;
    bool _useLocal = false;
    std::string _requestUrl;
    std::string _localPath;
    std::shared_ptr<IRequestModule> _requestModule;
};

template <typename T>
engine::Task<std::shared_ptr<T>> AWebRequestHandle::LoadAsModel() {
    const auto self = shared_from_this();
    const std::shared_ptr<std::string> text = co_await LoadAsText();
    if (!text || text->empty()) co_return nullptr;
    auto model = std::make_shared<T>();
    try {
        engine::JsonSerializer::FromJsonOverwrite(*text, *model);
    } catch (const engine::JsonError& error) {
        engine::Debug::LogError("[WebRequest] Cannot read " + engine::TypeName<T>() + " from " + _originUrl +
                                " : " + error.what());
        co_return nullptr;
    }
    co_return model;
}

template <typename T>
std::shared_ptr<T> AWebRequestHandle::LoadFromResource(const std::string& path) {
    Log("Load From Resource :: " + path);
    if (const auto text = engine::Resources::Load<engine::TextAsset>(path)) Log(text->text());
    return engine::Resources::Load<T>(path);
}

template <typename T>
engine::Task<std::shared_ptr<T>> AWebRequestHandle::Load() {
    const auto self = shared_from_this();
    const std::string key = URLAsKey(_originUrl, KindName<T>);
    const std::optional<std::string> localPath = FindLocalCopy();
    if (!localPath) co_return nullptr;
    _localPath = *localPath;
    if (!_forceLoad) {
        if (auto cached = co_await TryLoadFromMemCache<T>(key)) co_return cached;
    }
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        _requestUrl = _localPath;
        co_return co_await LoadData<T>(key);
    }
    const auto record = CreateOperationCache<T>(key);
    std::shared_ptr<T> result;
    try {
        const bool isModified = _useLocal ? false : co_await CheckFileIsModify();
        result = co_await TryLoadFromSource<T>(key, isModified);
    } catch (const engine::OperationCanceledException&) {
        // Waiters get nothing and the key is free again, so no later load waits for ever.
        OperationInvoke<T>(key, record, nullptr);
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError("[WebRequest] Failed to load from :" + _originUrl + " : " + error.what());
        result = nullptr;
    }
    OperationInvoke<T>(key, record, result);
    co_return result;
}

template <typename T>
engine::Task<std::shared_ptr<T>> AWebRequestHandle::TryLoadFromMemCache(std::string key) {
    std::shared_ptr<T> candidate = GetDataFromWeakReference<T>(key);
    if (!candidate) {
        const auto& inFlight = WebRequestDic();
        if (const auto found = inFlight.find(key); found != inFlight.end()) {
            if (const auto record = std::dynamic_pointer_cast<RequestOperationDelegateT<T>>(found->second)) {
                Log("Wait For RequestOperation Completed");
                engine::TaskCompletionSource<std::shared_ptr<T>> completion;
                record->RegisterCallback([completion](const std::shared_ptr<T>& value) mutable {
                    completion.TrySetResult(value);
                });
                candidate = co_await completion.task();
            } else {
                Log("Have a RequestOperation but not same type");
            }
        }
    }
    if (candidate) Log("[WebRequest] Load From Memory Cache : " + _originUrl);
    co_return candidate;
}

template <typename T>
std::shared_ptr<RequestOperationDelegateT<T>> AWebRequestHandle::CreateOperationCache(
    const std::string& key) {
    auto& inFlight = WebRequestDic();
    if (inFlight.contains(key)) {
        engine::Debug::LogError("OperationCache is Existed ---> Cant Add : " + key);
        return nullptr;
    }
    auto record = std::make_shared<RequestOperationDelegateT<T>>();
    inFlight.emplace(key, record);
    return record;
}

template <typename T>
engine::Task<std::shared_ptr<T>> AWebRequestHandle::TryLoadFromSource(std::string key, bool isModified) {
    const std::string sources[] = {isModified ? _originUrl : _localPath,
                                   isModified ? _localPath : _originUrl};
    for (const std::string& source : sources) {
        if (source.empty()) continue;
        _requestUrl = source;
        if (auto result = co_await LoadData<T>(key)) {
            Log("[WebRequest] Success from: " + source + " with modify: " + (isModified ? "True" : "False"));
            co_return result;
        }
    }
    engine::Debug::LogError("[WebRequest] Failed to load from :" + _originUrl);
    co_return nullptr;
}

template <typename T>
void AWebRequestHandle::OperationInvoke(const std::string& key,
                                        const std::shared_ptr<RequestOperationDelegateT<T>>& record,
                                        const std::shared_ptr<T>& result) {
    if (!record) return;
    // The key is freed before the waiters resume, so one that got nothing can register its own load.
    auto& inFlight = WebRequestDic();
    if (const auto found = inFlight.find(key); found != inFlight.end() && found->second == record)
        inFlight.erase(found);
    const auto callbacks = std::move(record->OnOperationCompleted);
    for (const auto& callback : callbacks)
        callback(result);
}

template <typename T>
engine::Task<std::shared_ptr<T>> AWebRequestHandle::LoadData(std::string key) {
    if (_requestUrl.empty()) {
        engine::Debug::LogError("Request Url is Empty");
        co_return nullptr;
    }
    const auto module = std::dynamic_pointer_cast<IRequestModuleT<T>>(_requestModule);
    if (!module) {
        engine::Debug::LogError("Request Module is not IRequestModuleT<T>");
        co_return nullptr;
    }
    if (!IsFetchable(_requestUrl)) {
        engine::Debug::LogError("[WebRequest] Refused address : " + _requestUrl);
        co_return nullptr;
    }
    const std::shared_ptr<engine::WebRequest> request = module->GetWebRequest(_requestUrl);
    // 0 or less means no time-out.
    request->setTimeout(std::max(_timeout, 0));
    ApplyHeader(*request);
    co_await ExtensionMethods::GetAwaiter(request);
    if (request->result() != engine::WebRequest::Result::Success) co_return nullptr;
    try {
        std::shared_ptr<T> data = module->GetData(*request);
        AddDataToWeakReference<T>(key, data);
        SaveFileData(*request);
        co_return data;
    } catch (const std::exception& error) {
        engine::Debug::LogError("Error GetData from " + _requestUrl + " : " + error.what());
    }
    co_return nullptr;
}

template <typename T>
void AWebRequestHandle::AddDataToWeakReference(const std::string& key, const std::shared_ptr<T>& val) {
    auto& cache = RefCacheDic();
    if (const auto found = cache.find(key); found != cache.end() && IsLive(found->second)) {
        Log("Existed Key WeakReference: " + key);
        return;
    }
    // A dead entry (or one for nothing) gives way, so a later load can be cached again.
    CacheEntry entry{val, typeid(T), {}};
    if constexpr (std::is_base_of_v<engine::Object, T>) entry.object = val;
    cache.insert_or_assign(key, std::move(entry));
}

template <typename T>
std::shared_ptr<T> AWebRequestHandle::GetDataFromWeakReference(const std::string& key) {
    auto& cache = RefCacheDic();
    const auto found = cache.find(key);
    if (found == cache.end()) return nullptr;
    const std::shared_ptr<void> referent = found->second.ref.lock();
    if (!referent) {
        cache.erase(found);
        return nullptr;
    }
    if (found->second.type != std::type_index(typeid(T))) return nullptr;
    auto typed = std::static_pointer_cast<T>(referent);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        if (typed->destroyed()) {
            engine::Debug::LogWarning(engine::TypeName<engine::Object>() +
                                      " was destroyed. Remove Cache from WeakReference");
            cache.erase(found);
            return nullptr;
        }
    }
    return typed;
}

}  // namespace Toolkit::Depotra2
