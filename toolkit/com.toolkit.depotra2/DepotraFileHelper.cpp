/*
 * Maps addresses to cache file names and finds, writes and ranks the versioned copies of a file on
 * disk. A copy carries its file's name, optionally followed by "_" and a number, which can be read
 * back as the tick count of an HTTP date. Look-ups in the persistent folder scan the disk and
 * delete the copies they pass over, while embedded look-ups go by a name list loaded from packaged
 * resources on first use and shared by the whole process. The address helpers escape disk paths
 * into file addresses and undo such escapes.
 */
#include "toolkit/com.toolkit.depotra2/DepotraFileHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/DateTime/DateTime.h"
#include "platform/Log/Debug.h"
#include "platform/Storage/AtomicFile.h"
#include "platform/Util/Base64.h"

namespace Toolkit::Depotra2 {
namespace fs = std::filesystem;
namespace {

// The order matters: an index here is compared with DayOfWeek, where Sunday is 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::optional<std::vector<std::string>>& EmbedList() {
    static std::optional<std::vector<std::string>> list;
    return list;
}

// Takes digits only: "07" gives 7, while blanks, trailing text and overflow give none. from_chars
// accepts a leading "-", hence the separate sign test.
std::optional<int32_t> Digits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+')
        return std::nullopt;
    return value;
}

std::optional<size_t> IndexOf(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<size_t>(found - names.begin());
}

bool IsMetaFile(const fs::path& path) {
    return path.filename().string().ends_with(".meta");
}

}  // namespace

std::string DepotraFileHelper::DataPath() {
    return (fs::path(engine::Application::persistentDataPath()) / DEPOTRA_FOLDER).string();
}

std::string DepotraFileHelper::StreammingPath() {
    return (fs::path(engine::Application::streamingAssetsPath()) / DEPOTRA_FOLDER).string();
}

// The reference is to the shared list itself, so another LoadEmbedDataFiles call replaces the
// content under whoever holds it.
const std::vector<std::string>& DepotraFileHelper::StreammingFilesName() {
    if (!EmbedList()) LoadEmbedDataFiles();
    return *EmbedList();
}

std::string DepotraFileHelper::FileNameFromURL(std::string_view url) {
    if (url.find(SPREADSHEET_HOST) != std::string_view::npos) {
        // The last 15 bytes of the whole address, query included, encode to 20 Base64 characters
        // without padding.
        const std::string name = engine::Base64::Encode(url.substr(url.size() > 15 ? url.size() - 15 : 0));
        engine::Debug::Log(name);
        return name;
    }
    // The query stays part of the name: ".../a.png?v=2" gives "a_png_v_2". An address ending in
    // "/" gives an empty name, which SafeSegment refuses later.
    const size_t slash = url.rfind('/');
    return NomalizeString(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// Works byte by byte, so a two-byte UTF-8 character becomes two underscores.
std::string DepotraFileHelper::NomalizeString(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == ' ' || c == '_' || c == '-';
        if (!keep) c = '_';
    }
    return result;
}

std::string DepotraFileHelper::SafeSegment(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        throw std::invalid_argument("Unsafe cache name \"" + std::string(name) + "\"");
    // A right-hand path with a leading separator would make fs::path's "/" drop the folder on its
    // left; "/a" becomes "_a" and stays below it. Likewise "../x" becomes the single segment
    // ".._x".
    std::string result(name);
    std::replace(result.begin(), result.end(), '/', '_');
    std::replace(result.begin(), result.end(), '\\', '_');
    return result;
}

std::string DepotraFileHelper::GetAbsolutePath(std::string_view fileName, std::string_view folder) {
    fs::path path = DataPath();
    // An empty folder means the cache root; it must bypass SafeSegment, which throws on empty
    // text.
    if (!folder.empty()) path /= SafeSegment(folder);
    return (path / SafeSegment(fileName)).string();
}

void DepotraFileHelper::SaveData2Storage(std::string_view fileName, std::string_view folder,
                                         std::span<const std::byte> bytes) {
    const fs::path path = GetAbsolutePath(fileName, folder);
    fs::create_directories(path.parent_path());
    engine::AtomicFile::Write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string DepotraFileHelper::FindNewerFileWithPattern(std::string_view name, std::string_view folder) {
    fs::path directory = DataPath();
    if (!folder.empty()) directory /= SafeSegment(folder);
    return FindNewerFileByPattern(directory.string(), name);
}

// This look-up changes the disk: of x, x_5 and x_7 it deletes the first two and returns x_7. Names
// are ranked as text, which puts the bare name before its versions. Returns empty text when
// nothing matches.
std::string DepotraFileHelper::FindNewerFileByPattern(const std::string& directory, std::string_view name) {
    // Downloads killed in the middle of their save left temporary files that no look-up would find.
    engine::AtomicFile::RemoveStaleTemporaries(directory);
    std::vector<std::string> files = FindFileNameByPattern(directory, name);
    if (files.empty()) return {};
    std::sort(files.begin(), files.end());
    for (size_t i = 0; i + 1 < files.size(); ++i)
        fs::remove(files[i]);
    return files.back();
}

std::vector<std::string> DepotraFileHelper::FindFileNameByPattern(const std::string& directory,
                                                                  std::string_view name) {
    std::vector<std::string> files;
    // directory_iterator throws on a missing folder, so a cache that was never written is answered
    // with an empty list here.
    if (name.empty() || !fs::is_directory(directory)) return files;
    const std::string safeName = SafeSegment(name);
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (!entry.is_regular_file() || IsMetaFile(entry.path())) continue;
        if (IsVersionOf(entry.path().filename().string(), safeName)) files.push_back(entry.path().string());
    }
    return files;
}

// Entries are matched as bare names; folder only shapes the returned path, and the file's presence
// on disk is not checked. Nothing is deleted, unlike in the persistent folder.
std::string DepotraFileHelper::FindEmbedFileName(std::string_view name, std::string_view folder) {
    fs::path directory = StreammingPath();
    if (!folder.empty()) directory /= SafeSegment(folder);
    if (name.empty()) return {};
    const std::string safeName = SafeSegment(name);
    std::optional<std::string> newest;
    for (const std::string& entry : StreammingFilesName()) {
        if (!IsVersionOf(entry, safeName)) continue;
        if (!newest || entry > *newest) newest = entry;
    }
    if (!newest) return {};
    return (directory / *newest).string();
}

void DepotraFileHelper::LoadEmbedDataFiles() {
    std::vector<std::string> names;
    const auto list = engine::Resources::Load<engine::TextAsset>(std::string(DEPOTRA_FOLDER) + "/" +
                                                                 std::string(DEPOTRA_EMBED_FILE));
    if (list) {
        const std::string_view text = list->text();
        size_t start = 0;
        // Splits on "\n" and keeps empty pieces, so "a\n" gives "a" and "". The empty one does no
        // harm, as IsVersionOf matches no empty candidate.
        while (true) {
            const size_t end = text.find('\n', start);
            names.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    // Set even when the resource is missing: an empty list counts as loaded, so later look-ups do
    // not try again.
    EmbedList() = std::move(names);
}

std::vector<std::string> DepotraFileHelper::GetAllFilesInStreammingAsset() {
    std::vector<std::string> files;
    const fs::path root = StreammingPath();
    if (!fs::is_directory(root)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !IsMetaFile(entry.path())) files.push_back(entry.path().string());
    }
    return files;
}

std::string DepotraFileHelper::FileToSAWebPath(std::string_view path) {
    // Text that already has a scheme is passed through unescaped, so an address is not escaped
    // twice.
    if (path.find("://") != std::string_view::npos) return std::string(path);
    // Characters an address would read as an escape, a query or a fragment, and blanks.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : path) {
        if (c == ' ' || c == '%' || c == '?' || c == '#') {
            address += '%';
            address += kHex[static_cast<unsigned char>(c) >> 4];
            address += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            address += c;
        }
    }
    return address;
}

// Expects the scheme to be cut off already. Decodes in a single pass, so "%2520" gives "%20" and
// not a blank; a "%" without two hex digits after it is kept as it stands.
std::string DepotraFileHelper::WebPathToFile(std::string_view address) {
    // Every escape is undone, as the transfer does, so an escaped ".." is seen as one.
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string path;
    for (size_t i = 0; i < address.size(); ++i) {
        if (address[i] == '%' && i + 2 < address.size() && hex(address[i + 1]) >= 0 &&
            hex(address[i + 2]) >= 0) {
            path += static_cast<char>(hex(address[i + 1]) * 16 + hex(address[i + 2]));
            i += 2;
        } else {
            path += address[i];
        }
    }
    return path;
}

// Returns 0 for whatever is not a valid date in exactly this form. The length is tested first,
// which keeps the fixed offsets below in range.
int64_t DepotraFileHelper::RFCTimeToLong(std::string_view text) {
    // "ddd, dd MMM yyyy HH:mm:ss GMT"
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return 0;
    const auto weekday = IndexOf(kDays, text.substr(0, 3));
    const auto month = IndexOf(kMonths, text.substr(8, 3));
    const auto day = Digits(text.substr(5, 2));
    const auto year = Digits(text.substr(12, 4));
    const auto hour = Digits(text.substr(17, 2));
    const auto minute = Digits(text.substr(20, 2));
    const auto second = Digits(text.substr(23, 2));
    if (!weekday || !month || !day || !year || !hour || !minute || !second) return 0;
    // The year is tested before DaysInMonth is asked about it. The month index counts from 0,
    // hence the + 1.
    if (*year < 1 || *day < 1 ||
        *day > engine::DateTime::DaysInMonth(*year, static_cast<int32_t>(*month) + 1) || *hour > 23 ||
        *minute > 59 || *second > 59)
        return 0;
    const engine::DateTime instant(*year, static_cast<int32_t>(*month) + 1, *day, *hour, *minute, *second,
                                   engine::DateTimeKind::Utc);
    // A weekday that contradicts the date voids it: "Thu, 01 Jan 1970 00:00:00 GMT" passes, the
    // same text with "Fri" gives 0.
    if (static_cast<size_t>(instant.DayOfWeek()) != *weekday) return 0;
    return instant.Ticks();
}

std::string DepotraFileHelper::LongToRFCTime(int64_t ticks) {
    // 0 is RFCTimeToLong's failure value, so an unreadable date comes back as empty text rather
    // than as a date in year 1.
    if (ticks <= 0 || ticks > engine::DateTime::MaxTicks) return {};
    return engine::DateTime(ticks, engine::DateTimeKind::Utc).ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

std::string DepotraFileHelper::GetRFCStringFromFileName(std::string_view fileName) {
    const size_t underscore = fileName.rfind('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view last = fileName.substr(underscore + 1);
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), ticks);
    // The whole part after the last "_" must be a number; "a_png" fails here and ends as empty
    // text through the 0.
    if (error != std::errc() || end != last.data() + last.size()) ticks = 0;
    return LongToRFCTime(ticks);
}

// "map" accepts "map" and "map_12" but not "map_", "map2" or "map_big_3". A looser prefix test
// would let FindNewerFileByPattern delete the copies of other files.
bool DepotraFileHelper::IsVersionOf(std::string_view candidate, std::string_view name) {
    if (name.empty() || !candidate.starts_with(name)) return false;
    const std::string_view rest = candidate.substr(name.size());
    if (rest.empty()) return true;
    if (rest.size() < 2 || rest.front() != '_') return false;
    return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace Toolkit::Depotra2
