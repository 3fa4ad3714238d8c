/*
 * Puts a damaged, unreadable or extreme stored record into the SDK folder, launches the module
 * that reads it, and checks the count, the log and the folder afterwards. A StoredCase carries
 * both the callable that makes the entry and the expected results, so a new situation needs only a
 * new entry in the list at the end. The entry has to exist before the launch, and the folder is
 * listed only after the launch has shut the file utilities down. Describe turns what is left into
 * plain text, so one comparison covers files, folders and links alike.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/tests/support/TestFiles.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/tests/AnalyticsTest.h"

namespace QTX::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::testing::ReadFile;

// What stands in the SDK folder under a name: the text of a file, or "<folder>" or "<link to nothing>".
std::string Describe(const fs::path& path) {
    // The overloads taking an error code report a failure through it instead of throwing, so an
    // odd entry still gets a description.
    std::error_code error;
    // Looks at the link itself; a plain status call would follow it and miss a link whose target
    // is gone.
    const auto linked = fs::symlink_status(path, error);
    // exists() follows the link, so a link that is there with a target that is not gives true and
    // then false here.
    if (fs::is_symlink(linked) && !fs::exists(path, error)) return "<link to nothing>";
    // Recognised by its target and answered before ReadFile is reached, because reading this entry
    // fails.
    if (fs::is_symlink(linked) && fs::read_symlink(path) == "/proc/self/mem") return "<unreadable>";
    if (fs::is_directory(path, error)) return "<folder>";
    return ReadFile(path);
}

// A stored record file as a hostile user could leave it, one launch of the module reading it, and what is
// seen afterwards.
struct StoredCase {
    // Follows the record in the test's name, so two records may both have a case called "Empty".
    const char* name;
    // Both the name of the entry in the SDK folder and the choice of module in Launch:
    // "UserProfile" runs the user profile, any other value runs analytics.
    const char* record;
    // Puts the entry at path.
    std::function<void(const fs::path& path)> make;
    // The session count (user profile) or the event's total count (analytics) after the launch.
    int32_t count;
    LogType logType;
    const char* logged;
    // Every entry of the SDK folder afterwards, as Describe gives it; "*" for the record's new content.
    std::vector<std::pair<std::string, std::string>> kept;
    // False when the record must stay as it was found: its entry is then described instead of
    // shown as "*", and the record must be listed among the failed saves.
    bool saved = true;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// output.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.record << " " << c.name;
}

// Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
// statement, so the file is complete before the launch reads it.
void Text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The callable owns a copy of the text, because the cases are built at registration and run later.
std::function<void(const fs::path&)> Holding(std::string text) {
    return [text](const fs::path& path) { Text(path, text); };
}

// The target is the entry's own path plus ".gone", which no case creates, so UserProfile points at
// UserProfile.gone.
const auto kLinkToNothing = [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); };
const auto kFolder = [](const fs::path& path) { fs::create_directory(path); };
// A regular file whose every read fails, even for a user whom no permission stops.
const auto kUnreadable = [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); };

// Brackets are balanced, so depth is the only fault in the text. The first '[' of the long run is
// at byte offset 36 and is level 2, inside the outer object. The 512th is at offset 36 + 511 = 547
// and is level 513, the first beyond 512, which gives the offset 547 and column 548 in the
// expected message.
std::string Deep() {
    return R"({"_session":3,"eventDetails":[],"x":)" + std::string(100000, '[') + std::string(100000, ']') +
           "}";
}

class StoredRecordsTest : public AnalyticsTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    // One launch: the user profile counts a session, the analytics module counts one "song_start".
    int32_t Launch(const std::string& record) {
        if (record == "UserProfile") {
            KelQTX::UserProfile profile;
            profile.InitModule();
            profile.SaveIfDirty();
            QTXFileUtils::Shutdown();
            // The count comes from the live module, not from the file, so it is 1 even in the
            // Unreadable case, where nothing is saved.
            return profile.Session();
        }
        AddAdapter("A");
        KelQTX::Analytics::LogEvent("song_start");
        Pump();
        QTXFileUtils::Shutdown();
        return KelQTX::Analytics::GetAccumulatedCount("song_start", false);
    }
};

// An unusable entry moves to the record's name plus ".corrupt" and a new record takes its place.
// An unreadable one keeps its name and gets no such copy.
TEST_P(StoredRecordsTest, AnUnusableFileIsSetAsideAndAnUnreadableOneIsNeverOverwritten) {
    const StoredCase& c = GetParam();
    const fs::path folder = QTXFileUtils::basePath();
    c.make(folder / c.record);
    EXPECT_EQ(Launch(c.record), c.count);

    EXPECT_TRUE(_log.Contains(c.logType, c.logged)) << c.logged;
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Only the presence of a newly saved record is checked, not its content.
        if (name == c.record && c.saved) {
            seen.emplace_back(name, "*");
            continue;
        }
        seen.emplace_back(name, Describe(entry.path()));
    }
    // Directory iteration has no fixed order, so the list is sorted, and each kept list must be
    // written in the same order: "UserProfile" comes before "UserProfile.corrupt". The comparison
    // is exact, so an unexpected extra entry fails the test too.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.kept);
    EXPECT_EQ(QTXFileUtils::failedSaves().contains(c.record), !c.saved);
}

// Adding 1 to this value would overflow int32_t, so the cases that start from it expect the count
// to stay put.
constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

// A record that is set aside counts from 0, so one launch gives 1; a stored -5 or -3 is likewise
// taken as 0 and gives 1. The lambda at the end joins record and name, as in "UserProfileEmpty",
// which keeps the names unique, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredRecordsTest,
    ::testing::Values(
        StoredCase{"Empty",
                   "UserProfile",
                   Holding(""),
                   1,
                   LogType::Error,
                   "KelQTX [QTXFileUtils] JSON load error: UserProfile is empty; it was kept as "
                   "UserProfile.corrupt and the record starts from its defaults",
                   {{"UserProfile", "*"}, {"UserProfile.corrupt", ""}}},
        StoredCase{
            "Null",
            "UserProfile",
            Holding("null"),
            1,
            LogType::Error,
            "JSON load error: UserProfile holds null, not an object; it was kept as UserProfile.corrupt",
            {{"UserProfile", "*"}, {"UserProfile.corrupt", "null"}}},
        StoredCase{"Array",
                   "UserProfile",
                   Holding(R"([{"_session":4}])"),
                   1,
                   LogType::Error,
                   "JSON load error: UserProfile holds array, not an object",
                   {{"UserProfile", "*"}, {"UserProfile.corrupt", R"([{"_session":4}])"}}},
        StoredCase{"LinkToNothing",
                   "UserProfile",
                   kLinkToNothing,
                   1,
                   LogType::Error,
                   "JSON load error: UserProfile is a link to nothing, not a file; it was kept as "
                   "UserProfile.corrupt",
                   {{"UserProfile", "*"}, {"UserProfile.corrupt", "<link to nothing>"}}},
        StoredCase{"Folder",
                   "UserProfile",
                   kFolder,
                   1,
                   LogType::Error,
                   "JSON load error: UserProfile is a folder, not a file; it was kept as UserProfile.corrupt",
                   {{"UserProfile", "*"}, {"UserProfile.corrupt", "<folder>"}}},
        StoredCase{
            "Deep",
            "UserProfile",
            Holding(Deep()),
            1,
            LogType::Error,
            "JSON load error: UserProfile: invalid JSON at line 1, column 548 (byte offset 547): arrays and "
            "objects are nested deeper than 512 levels; it was kept as UserProfile.corrupt",
            {{"UserProfile", "*"}, {"UserProfile.corrupt", Deep()}}},
        StoredCase{
            "Unreadable",
            "UserProfile",
            kUnreadable,
            1,
            LogType::Error,
            "KelQTX [QTXFileUtils] Not saving UserProfile: it could not be read, so it is kept as it is",
            {{"UserProfile", "<unreadable>"}},
            false},
        StoredCase{
            "LargestSession",
            "UserProfile",
            Holding(R"({"_session":2147483647})"),
            kLargest,
            LogType::Warning,
            "KelQTX [UserProfile] session count is at its largest value, 2147483647, and counts no further",
            {{"UserProfile", "*"}}},
        StoredCase{"NegativeSession",
                   "UserProfile",
                   Holding(R"({"_session":-5})"),
                   1,
                   LogType::Warning,
                   "KelQTX [UserProfile] session count of -5 stored is negative; it counts from 0",
                   {{"UserProfile", "*"}}},
        StoredCase{"Empty",
                   "AnalyticsData",
                   Holding(""),
                   1,
                   LogType::Error,
                   "JSON load error: AnalyticsData is empty; it was kept as AnalyticsData.corrupt",
                   {{"AnalyticsData", "*"}, {"AnalyticsData.corrupt", ""}}},
        StoredCase{
            "Folder",
            "AnalyticsData",
            kFolder,
            1,
            LogType::Error,
            "JSON load error: AnalyticsData is a folder, not a file; it was kept as AnalyticsData.corrupt",
            {{"AnalyticsData", "*"}, {"AnalyticsData.corrupt", "<folder>"}}},
        StoredCase{
            "Unreadable",
            "AnalyticsData",
            kUnreadable,
            1,
            LogType::Error,
            "KelQTX [QTXFileUtils] Failed to read AnalyticsData: cannot be read: Input/output error; it "
            "is kept as it is and not overwritten in this run",
            {{"AnalyticsData", "<unreadable>"}},
            false},
        StoredCase{
            "LargestCount",
            "AnalyticsData",
            Holding(R"({"eventDetails":[{"eventName":"song_start","totalCount":2147483647}]})"),
            kLargest,
            LogType::Warning,
            "KelQTX [Analytics] count of <song_start> is at its largest value, 2147483647, and counts no "
            "further",
            {{"AnalyticsData", "*"}}},
        StoredCase{"NegativeCount",
                   "AnalyticsData",
                   Holding(R"({"eventDetails":[{"eventName":"song_start","totalCount":-3}]})"),
                   1,
                   LogType::Warning,
                   "KelQTX [Analytics] count of <song_start> of -3 stored is negative; it counts from 0",
                   {{"AnalyticsData", "*"}}}),
    [](const auto& info) { return std::string(info.param.record) + info.param.name; });

}  // namespace
}  // namespace QTX::testing
