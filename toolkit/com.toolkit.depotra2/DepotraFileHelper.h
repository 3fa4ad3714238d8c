#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit::Depotra2 {

// The loader's disk side: cache names, versioned cache files under the persistent folder, the packaged
// list of embedded copies, and the HTTP dates carried in versioned names.
class DepotraFileHelper {
public:
    // Names the cache folder, the embedded folder and the list's resource folder.
    static constexpr std::string_view DEPOTRA_FOLDER = "Depotra2";
    static constexpr std::string_view DEPOTRA_EMBED_FILE = "EmbedInfor";
    // Addresses on this host get a Base64 cache name built from their tail.
    static constexpr std::string_view SPREADSHEET_HOST = "docs.google.com/spreadsheets";

    // Sorts and compares by name; IsMatch is a plain prefix test.
    struct FileManifest {
        std::string fileName;

        int CompareTo(const FileManifest& other) const { return fileName.compare(other.fileName); }
        bool IsMatch(std::string_view otherName) const { return fileName.starts_with(otherName); }
        auto operator<=>(const FileManifest&) const = default;
    };

    // Read from the application's current persistent folder, so a host that moves it is followed.
    static std::string DataPath();
    static std::string StreammingPath();
    // Embedded names, read once from the packaged list on the first embedded look-up.
    static const std::vector<std::string>& StreammingFilesName();

    static std::string FileNameFromURL(std::string_view url);
    static std::string NomalizeString(std::string_view text);
    // A file name or folder made safe for one path segment: separators become "_"; "." and ".." throw
    // std::invalid_argument, as does an empty file name.
    static std::string SafeSegment(std::string_view name);
    static std::string GetAbsolutePath(std::string_view fileName, std::string_view folder);
    // Written through a temporary file and a rename, so a crash never leaves a partial copy behind.
    static void SaveData2Storage(std::string_view fileName, std::string_view folder,
                                 std::span<const std::byte> bytes);
    // Embedded copies and packaged resources are read-only at run time: both write nothing.
    static void SaveData2StreamingAssets(std::string_view /*originFileName*/, std::string_view /*fileName*/,
                                         std::string_view /*folder*/, std::span<const std::byte> /*data*/) {}
    static void SaveData2Resource(std::string_view /*fileName*/, std::span<const std::byte> /*data*/) {}
    static std::string FindNewerFileWithPattern(std::string_view name, std::string_view folder);
    static std::string FindNewerFileByPattern(const std::string& directory, std::string_view name);
    static std::vector<std::string> FindFileNameByPattern(const std::string& directory,
                                                          std::string_view name);
    static std::string FindEmbedFileName(std::string_view name, std::string_view folder);
    static void LoadEmbedDataFiles();
    static std::vector<std::string> GetAllFilesInStreammingAsset();
    // Plain paths become "file://" addresses, with blanks, "%", "?" and "#" escaped.
    static std::string FileToSAWebPath(std::string_view path);
    // The path of a "file://" address's remainder, with every percent escape undone.
    static std::string WebPathToFile(std::string_view address);
    static int64_t RFCTimeToLong(std::string_view text);
    static std::string LongToRFCTime(int64_t ticks);
    static std::string GetRFCStringFromFileName(std::string_view fileName);

    // True for the name itself or the name followed by "_" and a version number; never for an empty name.
    static bool IsVersionOf(std::string_view candidate, std::string_view name);
};

}  // namespace Toolkit::Depotra2
