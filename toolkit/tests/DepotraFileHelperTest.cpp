/*
 * Tests the file cache helper against real folders under the engine's data and streaming paths.
 * The cases follow a cached file's life: a name made from its address, a tick count appended as
 * its version, the save, and the lookup that picks the newest version and deletes the older ones.
 * Copies shipped with the program are found through a text list instead of the disk. FileNameInfo
 * and the conversion between paths and web addresses are covered at the end.
 */
#include "toolkit/com.toolkit.depotra2/DepotraFileHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Storage/AtomicFile.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/com.toolkit.depotra2/FileNameInfo.h"

namespace Toolkit::Depotra2 {
namespace {
namespace fs = std::filesystem;
using Helper = DepotraFileHelper;

class DepotraFileHelperTest : public engine::testing::EngineTest {
protected:
    static fs::path Folder(const std::string& name) { return fs::path(Helper::DataPath()) / name; }
    // Makes the parent folders as well. The stream is a temporary, so the file is closed and on
    // disk when the statement ends.
    static void Touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    static std::vector<std::string> Listing(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Registers the list first and then has the helper load it; the helper answers from what it
    // last loaded.
    static void SetEmbedList(const std::string& text) {
        engine::Resources::Register("Depotra2/EmbedInfor",
                                    std::make_shared<engine::TextAsset>("EmbedInfor", text));
        Helper::LoadEmbedDataFiles();
    }
};

// The name is the part after the last slash with characters other than letters, digits, '-' and
// '_' turned into '_': "Song%20A.mp3?v=2" becomes "Song_20A_mp3_v_2". The query stays in, so
// another v gives another name. Spreadsheet addresses follow a different rule.
TEST_F(DepotraFileHelperTest, CacheNamesFromAddresses) {
    const std::string sheet = "https://docs.google.com/spreadsheets/d/abc/export?format=tsv";
    const struct {
        std::string url;
        std::string name;
    } cases[] = {
        {"http://host/media/Song%20A.mp3?v=2", "Song_20A_mp3_v_2"},
        {"https://host/a/b/chart-1_x.json", "chart-1_x_json"},
        {"no-slash.ogg", "no-slash_ogg"},
        {"http://host/dir/", ""},
        {sheet, "cG9ydD9mb3JtYXQ9dHN2"},
        {"https://docs.google.com/spreadsheets/d/1x/export?format=tsv&id=~~~", "cm1hdD10c3YmaWQ9fn5+"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::FileNameFromURL(c.url), c.name) << c.url;
}

// Ticks are 100 ns steps counted from year 1: the 2024 and 1970 rows differ by 17040672000000000,
// which is 1704067200 seconds. The format is strict, and a wrong weekday, zone, day width or
// calendar day gives 0, meaning no date.
TEST_F(DepotraFileHelperTest, HttpDatesAndTicks) {
    const struct {
        std::string text;
        int64_t ticks;
    } cases[] = {
        {"Mon, 01 Jan 2024 00:00:00 GMT", 638396640000000000},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 621355968000000000},
        {"Tue, 29 Feb 2000 23:59:59 GMT", 630874655990000000},
        {"Tue, 01 Jan 2024 00:00:00 GMT", 0},  // wrong weekday
        {"Mon, 01 Jan 2024 00:00:00 UTC", 0},
        {"Mon, 1 Jan 2024 00:00:00 GMT", 0},
        {"Wed, 30 Feb 2000 00:00:00 GMT", 0},
        {"2024-01-01T00:00:00Z", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::RFCTimeToLong(c.text), c.ticks) << c.text;
        // Only valid dates make the round trip; 0 cannot give back the text that was rejected.
        if (c.ticks > 0) EXPECT_EQ(Helper::LongToRFCTime(c.ticks), c.text);
    }
    EXPECT_EQ(Helper::LongToRFCTime(0), "");
    EXPECT_EQ(Helper::LongToRFCTime(-5), "");
}

// The digits after the last underscore are read as ticks. An ordinary number passes for a version
// too: 2024 ticks are about 0.2 ms, hence the first second of year 1. Zero or non-digits give no
// stamp.
TEST_F(DepotraFileHelperTest, StampsFromVersionedNames) {
    const struct {
        std::string name;
        std::string stamp;
    } cases[] = {
        {"file:///data/Depotra2/default/Song_20A_mp3_v_2_638396640000000000",
         "Mon, 01 Jan 2024 00:00:00 GMT"},
        {"track_2024", "Mon, 01 Jan 0001 00:00:00 GMT"},
        {"plain", ""},
        {"Song_0", ""},
        {"Song_x1", ""},
        {"Song_", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::GetRFCStringFromFileName(c.name), c.stamp) << c.name;
}

// The lookup also tidies the folder: the highest version of the name stays and its lower ones are
// deleted. A file without a version counts as older than one with it. "AB_1", "A_x" and "A_1.meta"
// are not versions of "A", so they are left alone, and an empty name deletes nothing.
TEST_F(DepotraFileHelperTest, NewestVersionSurvivesAndOthersAreKept) {
    const struct {
        std::vector<std::string> files;
        std::string name;
        std::string found;
        std::vector<std::string> left;
    } cases[] = {
        {{"A_637000000000000000", "A_638000000000000000"},
         "A",
         "A_638000000000000000",
         {"A_638000000000000000"}},
        {{"A", "A_638000000000000000"}, "A", "A_638000000000000000", {"A_638000000000000000"}},
        {{"A", "AB_1", "A_x", "A.tmp"}, "A", "A", {"A", "A.tmp", "AB_1", "A_x"}},
        {{"A_1.meta", "A_5"}, "A", "A_5", {"A_1.meta", "A_5"}},
        // A download killed in its save: no process has that id.
        {{"A_5", "A_5.99999999-1.tmp"}, "A", "A_5", {"A_5"}},
        {{"A_5", "B"}, "", "", {"A_5", "B"}},
        {{"B"}, "A", "", {"B"}},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A folder per case keeps the files of one row from being matched in the next.
        const std::string folderName = "case" + std::to_string(index++);
        for (const auto& file : c.files)
            Touch(Folder(folderName) / file);
        // This call does the deleting, so the listing below has to come after it.
        const std::string found = Helper::FindNewerFileWithPattern(c.name, folderName);
        EXPECT_EQ(found, c.found.empty() ? "" : (Folder(folderName) / c.found).string()) << folderName;
        EXPECT_EQ(Listing(Folder(folderName)), c.left) << folderName;
    }
    // A folder that does not exist is simply no match, not an error.
    EXPECT_EQ(Helper::FindNewerFileWithPattern("A", "missing"), "");
}

// Slashes in the name and in the folder become underscores, so each stays a single path component:
// "a/../../escape" is saved as "a_.._.._escape" in "x_..".
TEST_F(DepotraFileHelperTest, SavedFilesStayInsideTheCacheFolder) {
    const std::byte data[] = {std::byte{1}, std::byte{2}};
    Helper::SaveData2Storage("a/../../escape", "x/..", data);
    const fs::path saved = Folder("x_..") / "a_.._.._escape";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(fs::file_size(saved), 2u);
    // A finished save leaves no temporary file beside the result.
    for (const auto& entry : fs::directory_iterator(saved.parent_path()))
        EXPECT_FALSE(engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) << entry.path();
    // Replacing slashes does not help with a bare "." or "..", so these are refused, as is an
    // empty name. An empty folder is accepted and means the data folder itself.
    for (const auto& [name, folder] :
         {std::pair{"..", "f"}, std::pair{"n", ".."}, std::pair{".", ""}, std::pair{"", "f"}})
        EXPECT_THROW(Helper::GetAbsolutePath(name, folder), std::invalid_argument)
            << name << " in " << folder;
    EXPECT_EQ(Helper::GetAbsolutePath("n", ""), (fs::path(Helper::DataPath()) / "n").string());
}

// The list is split at line feeds only, so "Song_3" keeps its carriage return and does not count
// as a version. That leaves Song_1 and Song_2, and 2 wins; "SongX_9" belongs to another name. The
// files themselves are not created here, as the lookup consults only the list.
TEST_F(DepotraFileHelperTest, EmbeddedCopiesComeFromTheListOnly) {
    SetEmbedList("Song_1\nSong_3\r\nSong_2\n\nOther\nSongX_9");
    EXPECT_EQ(Helper::StreammingFilesName(),
              (std::vector<std::string>{"Song_1", "Song_3\r", "Song_2", "", "Other", "SongX_9"}));
    EXPECT_EQ(Helper::FindEmbedFileName("Song", "default"),
              (fs::path(Helper::StreammingPath()) / "default" / "Song_2").string());
    EXPECT_EQ(Helper::FindEmbedFileName("Other", ""),
              (fs::path(Helper::StreammingPath()) / "Other").string());
    EXPECT_EQ(Helper::FindEmbedFileName("Missing", "default"), "");
    EXPECT_EQ(Helper::FindEmbedFileName("", "default"), "");

    engine::Resources::Register("Depotra2/EmbedInfor", nullptr);
    // Loading again without an asset empties the list; the earlier entries do not linger.
    Helper::LoadEmbedDataFiles();
    EXPECT_TRUE(Helper::StreammingFilesName().empty());
}

TEST_F(DepotraFileHelperTest, PackagedCopiesAreNeverWritten) {
    const std::byte data[] = {std::byte{1}};
    Helper::SaveData2StreamingAssets("a.mp3", "a_mp3", "default", data);
    Helper::SaveData2Resource("a_mp3", data);
    FileNameInfo({"a"}).SaveFileResourceInfor();
    // A root that was never created passes as well, and it must be tested first because is_empty
    // throws for a missing path.
    for (const std::string& root : {engine::Application::streamingAssetsPath(), Helper::DataPath()})
        EXPECT_TRUE(!fs::exists(root) || fs::is_empty(root)) << root;
}

TEST_F(DepotraFileHelperTest, FileNameInfoLooksUpByPrefix) {
    // Made without a list, it answers with an empty text, whereas a list without a match answers
    // nullopt.
    const FileNameInfo none;
    EXPECT_EQ(none.GetFileNameWithPrefix("a"), "");
    // Deliberately unsorted: the first match in list order wins, so "song" finds song_b.ogg ahead
    // of song_a.mp3.
    const FileNameInfo info({"song_b.ogg", "song_a.mp3", "chart.json"});
    const struct {
        std::string prefix;
        std::optional<std::string> name;
    } cases[] = {{"song", "song_b.ogg"}, {"song_a", "song_a.mp3"}, {"", "song_b.ogg"}, {"x", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(info.GetFileNameWithPrefix(c.prefix), c.name) << c.prefix;

    EXPECT_EQ(FileNameInfo::NormalizePathSeparator("a\\b/c\\d"), "a/b/c/d");
    // Only the last dot counts, and a leading dot counts too, so ".hidden" loses its whole name.
    const std::pair<const char*, const char*> extensions[] = {
        {"dir/song.mp3", "dir/song"}, {"a.b.c", "a.b"}, {"plain", "plain"}, {".hidden", ""}};
    for (const auto& [path, stripped] : extensions)
        EXPECT_EQ(FileNameInfo::RemoveExtension(path), stripped) << path;
}

TEST_F(DepotraFileHelperTest, StreamingFilesAreListedWithoutMetaFiles) {
    Touch(fs::path(Helper::StreammingPath()) / "a" / "one");
    Touch(fs::path(Helper::StreammingPath()) / "two");
    Touch(fs::path(Helper::StreammingPath()) / "two.meta");
    auto files = Helper::GetAllFilesInStreammingAsset();
    // The search goes into subfolders and promises no order, so the result is sorted before
    // comparing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{(fs::path(Helper::StreammingPath()) / "a" / "one").string(),
                                               (fs::path(Helper::StreammingPath()) / "two").string()}));
    EXPECT_EQ(Helper::FileToSAWebPath("/x/y"), "file:///x/y");
    // The percent sign must be escaped as well, or "%c" in a file name would later read as the
    // start of an escape. Slashes stay as separators.
    EXPECT_EQ(Helper::FileToSAWebPath("/a b/%c?d#e"), "file:///a%20b/%25c%3Fd%23e");
    EXPECT_EQ(Helper::WebPathToFile("/a%20b/%25c%3fd%23e"), "/a b/%c?d#e");
    // Hex digits may be of either case. A cut-off escape such as "%2" is kept as written, and
    // decoded dots are not resolved.
    EXPECT_EQ(Helper::WebPathToFile("/x/%2E%2e/y%2"), "/x/../y%2");
    // A path that already has a scheme passes through unchanged.
    EXPECT_EQ(Helper::FileToSAWebPath("jar:file://x/y"), "jar:file://x/y");
}

}  // namespace
}  // namespace Toolkit::Depotra2
