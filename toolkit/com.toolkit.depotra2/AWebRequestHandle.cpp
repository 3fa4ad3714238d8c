#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"

#include <algorithm>
#include <filesystem>

#include "platform/Text/AsciiCase.h"
#include "toolkit/com.toolkit.depotra2/DepotraFileHelper.h"
#include "toolkit/com.toolkit.depotra2/RequestAudioClipModule.h"
#include "toolkit/com.toolkit.depotra2/RequestBinaryModule.h"
#include "toolkit/com.toolkit.depotra2/RequestSpriteModule.h"
#include "toolkit/com.toolkit.depotra2/RequestTextModule.h"
#include "toolkit/com.toolkit.depotra2/RequestTextureModule.h"

namespace Toolkit::Depotra2 {
namespace fs = std::filesystem;
namespace {

bool IsWebAddress(std::string_view url) {
    return engine::AsciiCase::StartsWith(url, "http://") || engine::AsciiCase::StartsWith(url, "https://");
}

bool IsInside(const fs::path& path, const fs::path& root) {
    const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

}  // namespace

AWebRequestHandle::AWebRequestHandle(Key, std::string url) : _originUrl(url), _requestUrl(std::move(url)) {}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::Create(std::string url) {
    return std::make_shared<AWebRequestHandle>(Key{}, std::move(url));
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetHeader(const std::string& k, const std::string& v) {
    if (!_headers) _headers.emplace();
    const bool present =
        std::any_of(_headers->begin(), _headers->end(), [&k](const auto& pair) { return pair.first == k; });
    if (!present) _headers->emplace_back(k, v);
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetHeaders(const Headers& headers) {
    for (const auto& [k, v] : headers)
        SetHeader(k, v);
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetFolder(const std::string& folderName) {
    if (!folderName.empty()) _folder = folderName;
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetFileName(const std::string& fileName) {
    if (!fileName.empty()) _fileName = fileName;
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetForceLoad(bool forceLoad) {
    _forceLoad = forceLoad;
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetUseLocalFirst(bool useLocalFirst) {
    _useLocal = useLocalFirst;
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetAudioType(AudioType audioType) {
    _audioType = audioType;
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetLocalCache(bool cacheLocal, bool alsoEmbedEditor) {
    _localCache = cacheLocal;
    _embedCache = alsoEmbedEditor;
    return shared_from_this();
}

std::shared_ptr<AWebRequestHandle> AWebRequestHandle::SetTimeout(int32_t timeOut) {
    _timeout = timeOut;
    return shared_from_this();
}

engine::Task<std::shared_ptr<std::string>> AWebRequestHandle::LoadAsText() {
    _requestModule = std::make_shared<RequestTextModule>();
    return Load<std::string>();
}

engine::Task<std::shared_ptr<std::vector<std::byte>>> AWebRequestHandle::LoadAsBytes() {
    _requestModule = std::make_shared<RequestBinaryModule>();
    return Load<std::vector<std::byte>>();
}

engine::Task<std::shared_ptr<engine::Texture2D>> AWebRequestHandle::LoadAsTexture() {
    _requestModule = std::make_shared<RequestTextureModule>();
    return Load<engine::Texture2D>();
}

engine::Task<std::shared_ptr<engine::Sprite>> AWebRequestHandle::LoadAsSprite() {
    _requestModule = std::make_shared<RequestSpriteModule>();
    return Load<engine::Sprite>();
}

engine::Task<std::shared_ptr<engine::AudioClip>> AWebRequestHandle::LoadAsAudioClip() {
    _requestModule = std::make_shared<RequestAudioClipModule>(_audioType);
    return Load<engine::AudioClip>();
}

const std::string& AWebRequestHandle::FileName() {
    if (_fileName.empty()) _fileName = DepotraFileHelper::FileNameFromURL(_originUrl);
    return _fileName;
}

std::string AWebRequestHandle::URLAsKey(std::string_view url, std::string_view kindName) {
    return std::string(url) + ":" + std::string(kindName);
}

void AWebRequestHandle::ClearCache(const std::string& url) {
    RefCacheDic().erase(url);
}

void AWebRequestHandle::ClearAllCache() {
    RefCacheDic().clear();
}

size_t AWebRequestHandle::CollectDeadEntries() {
    return std::erase_if(RefCacheDic(), [](const auto& entry) { return !IsLive(entry.second); });
}

bool AWebRequestHandle::IsInFlight(const std::string& key) {
    return WebRequestDic().contains(key);
}

void AWebRequestHandle::Dispose() {
    _requestModule.reset();
    _headers.reset();
    _originUrl.clear();
    _fileName.clear();
    _folder.clear();
    _timeout = DefaultTimeout;
}

void AWebRequestHandle::ApplyHeader(engine::WebRequest& request) const {
    if (!_headers) return;
    for (const auto& [name, value] : *_headers)
        request.SetRequestHeader(name, value);
}

void AWebRequestHandle::Log(std::string_view message) {
    engine::Debug::Log(message);
}

std::string AWebRequestHandle::GetLocalOrEmbedPath() {
    std::string path = DepotraFileHelper::FindNewerFileWithPattern(FileName(), _folder);
    if (path.empty()) path = DepotraFileHelper::FindEmbedFileName(FileName(), _folder);
    if (path.empty()) return {};
    return DepotraFileHelper::FileToSAWebPath(path);
}

std::optional<std::string> AWebRequestHandle::FindLocalCopy() {
    try {
        return GetLocalOrEmbedPath();
    } catch (const std::exception& error) {
        engine::Debug::LogError("[WebRequest] Cannot use the cache for " + _originUrl + " : " + error.what());
        return std::nullopt;
    }
}

void AWebRequestHandle::SaveFileData(const engine::WebRequest& request) {
    if (_requestUrl != _originUrl) return;
    if (FileName().empty()) {
        engine::Debug::LogWarning("[WebRequest] " + _originUrl +
                                  " gives no cache name; the download is not kept on disk");
        return;
    }
    std::string name = FileName();
    if (const auto modified = request.GetResponseHeader("Last-Modified"); modified && !modified->empty())
        name += "_" + std::to_string(DepotraFileHelper::RFCTimeToLong(*modified));
    if (_localCache) DepotraFileHelper::SaveData2Storage(name, _folder, request.data());
}

engine::Task<bool> AWebRequestHandle::CheckFileIsModify() {
    const auto self = shared_from_this();
    if (_localPath.empty()) _localPath = FindLocalCopy().value_or("");
    if (_localPath.empty()) co_return true;
    const std::string stamp = DepotraFileHelper::GetRFCStringFromFileName(_localPath);
    if (stamp.empty()) co_return true;
    // Only web origins are asked; anything else is refused when fetched.
    if (!IsWebAddress(_originUrl)) co_return true;
    const auto request = engine::WebRequest::Head(_originUrl);
    request->setTimeout(CheckTimeout);
    request->SetRequestHeader(std::string(MODIFY_HEADER), stamp);
    co_await ExtensionMethods::GetAwaiter(request);
    const bool modified = request->responseCode() != 304;
    if (request->result() != engine::WebRequest::Result::Success)
        engine::Debug::LogError("[WebRequest] Check File Is Modify Error : " + _originUrl + " " +
                                request->error());
    co_return modified;
}

AWebRequestHandle::CacheMap& AWebRequestHandle::RefCacheDic() {
    static CacheMap cache;
    return cache;
}

AWebRequestHandle::InFlightMap& AWebRequestHandle::WebRequestDic() {
    static InFlightMap inFlight;
    return inFlight;
}

bool AWebRequestHandle::IsLive(const CacheEntry& entry) {
    if (entry.ref.expired()) return false;
    const auto object = entry.object.lock();
    return !object || !object->destroyed();
}

bool AWebRequestHandle::IsFetchable(std::string_view url) {
    if (IsWebAddress(url)) return true;
    if (!engine::AsciiCase::StartsWith(url, "file://")) return false;
    const fs::path path(DepotraFileHelper::WebPathToFile(url.substr(7)));
    return IsInside(path, DepotraFileHelper::DataPath()) ||
           IsInside(path, DepotraFileHelper::StreammingPath());
}

}  // namespace Toolkit::Depotra2
