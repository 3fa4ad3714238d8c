#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's cache of downloaded asset bundles: one file per bundle in the "BundleCache" folder of the
// persistent data folder, and the bundle names the content catalogs loaded now still refer to. Main thread.
class BundleCache {
public:
    static constexpr std::string_view kFolderName = "BundleCache";

    static std::filesystem::path folder();
    // Stores a downloaded bundle under its name, replacing an older copy. A name must be a plain file name
    // (no folders, not "." or ".."). False (error logged) on failure.
    static bool Store(std::string_view bundleName, std::string_view bytes);
    static bool IsCached(std::string_view bundleName);
    // The cached bundle names, sorted.
    static std::vector<std::string> CachedBundles();

    // The bundles the current catalogs refer to; cleaning keeps only these.
    static void SetCatalogBundles(std::vector<std::string> bundleNames);
    static const std::vector<std::string>& catalogBundles();

    // The content system's cleaning: deletes every cached bundle the current catalogs no longer refer to.
    // Returns how many were deleted.
    static int CleanBundleCache();
    // Deletes every cached bundle. False (error logged) when something could not be deleted.
    static bool ClearCache();

    // Forgets the catalogs (a fresh process in tests); the files stay.
    static void Reset();

private:
    static std::filesystem::path PathOf(std::string_view bundleName);
    static inline std::vector<std::string> _catalogBundles;
};

}  // namespace engine
