/*
 * Keeps downloaded bundles as files directly in one folder and, apart from them, an in-memory list
 * of the names catalogs use. The folder itself is the only record of what is cached, so each
 * listing reads it afresh. Cleaning compares that listing with the names, so SetCatalogBundles has
 * to run before CleanBundleCache: with an empty list every cached file is deleted.
 */
#include "platform/Assets/BundleCache.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/App/Application.h"
#include "platform/Log/Debug.h"
#include "platform/Storage/AtomicFile.h"

namespace engine {
namespace {

// A bundle name comes from downloaded catalog data: it must not reach outside the cache folder.
bool IsPlainName(std::string_view name) {
    // Both separators are refused on every platform: "a/b" and "a\b" fail, while "a..b" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::filesystem::path BundleCache::folder() {
    return std::filesystem::path(Application::persistentDataPath()) / kFolderName;
}

std::filesystem::path BundleCache::PathOf(std::string_view bundleName) {
    return folder() / bundleName;
}

bool BundleCache::Store(std::string_view bundleName, std::string_view bytes) {
    if (!IsPlainName(bundleName)) {
        Debug::LogError(fmt::format("BundleCache: invalid bundle name \"{}\"", bundleName));
        return false;
    }
    try {
        std::filesystem::create_directories(folder());
        AtomicFile::Write(PathOf(bundleName), bytes);
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("BundleCache: cannot store {}: {}", bundleName, error.what()));
        return false;
    }
}

bool BundleCache::IsCached(std::string_view bundleName) {
    std::error_code code;
    // With the error code, a missing folder gives false instead of an exception.
    return IsPlainName(bundleName) && std::filesystem::is_regular_file(PathOf(bundleName), code);
}

std::vector<std::string> BundleCache::CachedBundles() {
    std::vector<std::string> names;
    std::error_code code;
    // A folder that does not exist sets code here, so the loop is skipped and the list comes back
    // empty.
    for (std::filesystem::directory_iterator it(folder(), code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_regular_file(code)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void BundleCache::SetCatalogBundles(std::vector<std::string> bundleNames) {
    _catalogBundles = std::move(bundleNames);
}

const std::vector<std::string>& BundleCache::catalogBundles() {
    return _catalogBundles;
}

int BundleCache::CleanBundleCache() {
    int deleted = 0;
    // The names are a finished copy, so deleting files does not disturb a walk over the folder.
    for (const std::string& name : CachedBundles()) {
        if (std::find(_catalogBundles.begin(), _catalogBundles.end(), name) != _catalogBundles.end())
            continue;
        std::error_code code;
        // A file that is already gone gives false with no error, so it is neither counted nor
        // logged.
        if (std::filesystem::remove(PathOf(name), code)) {
            ++deleted;
        } else if (code) {
            Debug::LogError(fmt::format("BundleCache: cannot delete {}: {}", name, code.message()));
        }
    }
    return deleted;
}

bool BundleCache::ClearCache() {
    std::error_code code;
    // A missing folder is no error, so clearing an absent cache returns true.
    std::filesystem::remove_all(folder(), code);
    if (!code) return true;
    Debug::LogError(fmt::format("BundleCache: cannot clear {}: {}", folder().string(), code.message()));
    return false;
}

void BundleCache::Reset() {
    _catalogBundles.clear();
}

}  // namespace engine
