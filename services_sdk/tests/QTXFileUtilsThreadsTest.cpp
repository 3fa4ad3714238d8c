/*
 * Checks how files are saved, loaded, appended and deleted, both through the background worker and
 * directly on disk. A plain save stays in memory, where Load can see it, until a worker pass or
 * Shutdown writes it; passing true writes at once. The threaded tests hold the worker at a gate,
 * look at the pending state, then open the gate and wait until nothing is pending. The remaining
 * tests cover JSON records, appends, folder set-up and failures, including a child process killed
 * in the middle of its saves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#include "platform/App/Application.h"
#include "platform/tests/support/SystemCallFaults.h"
#include "platform/tests/support/TestFiles.h"
#include "services_sdk/Utils/JsonFileExtension.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

namespace fs = std::filesystem;
using engine::LogType;

// Holds the worker before each pass until the test lets it go, so nothing depends on the clock.
class PassGate {
public:
    PassGate() {
        // Replaces the worker's timed wait, so a gate must exist before the first save of a test.
        // The lambda holds this object's address and must be uninstalled before the gate goes
        // away.
        QTXFileUtils::SetPassWait([this] {
            std::unique_lock lock(_mutex);
            // Counted before waiting, so AwaitArrivals returns while the worker is still held and
            // its pass has written nothing yet.
            ++_arrivals;
            _changed.notify_all();
            // Waits on a count, not on the signal alone, so an OpenOnce made before the worker
            // arrives is not lost.
            _changed.wait(lock, [this] { return _open > 0; });
            // Each pass uses up one permit, so OpenOnce lets exactly one pass through.
            --_open;
        });
    }
    ~PassGate() {
        // Frees a worker still held at the gate before the hook is replaced with an empty one. The
        // tests with a gate also call AwaitIdle before they end.
        OpenAll();
        QTXFileUtils::SetPassWait({});
    }
    // Waits until a worker has come to the gate `count` times in all.
    void AwaitArrivals(int count) {
        std::unique_lock lock(_mutex);
        // The total counts from the gate's construction, so waiting for 2 means the second pass,
        // not two further ones.
        _changed.wait(lock, [this, count] { return _arrivals >= count; });
    }
    void OpenOnce() {
        std::lock_guard lock(_mutex);
        ++_open;
        _changed.notify_all();
    }
    void OpenAll() {
        std::lock_guard lock(_mutex);
        // Sets 1048576 permits instead of adding one, far more than the passes a test makes, so
        // the gate in effect stays open.
        _open = 1 << 20;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _arrivals = 0;
    int _open = 0;
};

// Polls until the queue is empty. With a gate in place it must be opened first, or a pending save
// would keep this looping.
void AwaitIdle() {
    while (QTXFileUtils::HasAnyWritePending())
        std::this_thread::yield();
}

using engine::testing::ReadFile;

// A small record whose JSON lives in the file called Record, which lets tests write that file as
// text and read it back as an object.
struct Record {
    static constexpr const char* kClassName = "Record";
    int32_t count = 0;
    std::string label = "default";

    void FromJson(const engine::JsonReader& reader) {
        // A key the file lacks leaves the field as it was, so loading can lay a partial file over
        // existing values.
        reader.Read("count", count);
        reader.Read("label", label);
    }
    void ToJson(engine::JsonWriter& writer) const {
        // The order of these writes fixes the text that a later test compares character by
        // character.
        writer.Write("count", count);
        writer.Write("label", label);
    }
};

class QTXFileUtilsThreadsTest : public testing::SdkTest {
protected:
    // Gives the place on disk, so that ReadFile can look past the pending content that Load would
    // answer with.
    fs::path FileOf(const std::string& name) const { return fs::path(QTXFileUtils::basePath()) / name; }
};

TEST_F(QTXFileUtilsThreadsTest, DeferredSavesCollapseIntoOneWriteOfTheNewestContent) {
    PassGate gate;
    for (const char* content : {"one", "two", "three"})
        QTXFileUtils::Save("Data", content);
    gate.AwaitArrivals(1);
    // Before the pass: readable from memory, not yet on disk.
    EXPECT_FALSE(QTXFileUtils::Exist("Data"));
    EXPECT_TRUE(QTXFileUtils::IsWritePending("Data"));
    // Load answers from the pending entry, which the later saves have overwritten, so three saves
    // count as one pending write.
    EXPECT_EQ(QTXFileUtils::Load("Data"), "three");
    EXPECT_EQ(QTXFileUtils::writePendingCount(), 1);

    gate.OpenOnce();
    AwaitIdle();
    EXPECT_EQ(ReadFile(FileOf("Data")), "three");
    EXPECT_EQ(QTXFileUtils::passCount(), 1);
    EXPECT_EQ(QTXFileUtils::Load("Data"), "three");
}

TEST_F(QTXFileUtilsThreadsTest, TheRealWaitHoldsTheFirstWriteBack) {
    QTXFileUtils::Save("Data", "content");
    // The pass waits half a second, far longer than this check takes.
    EXPECT_FALSE(QTXFileUtils::Exist("Data"));
    // Writes the pending save straight away instead of waiting for the pass to come round.
    QTXFileUtils::Shutdown();
    EXPECT_EQ(ReadFile(FileOf("Data")), "content");
    AwaitIdle();
}

TEST_F(QTXFileUtilsThreadsTest, ImmediateSaveAndDeleteOverrideAPendingSave) {
    PassGate gate;
    QTXFileUtils::Save("Kept", "deferred");
    QTXFileUtils::Save("Gone", "deferred");
    gate.AwaitArrivals(1);
    // Must also cancel the pending "deferred" text. If that entry survived, the pass released
    // below would overwrite the newer content with it.
    QTXFileUtils::Save("Kept", "immediate", true);
    // Likewise has to drop the pending entry, or the pass would bring the deleted file back.
    QTXFileUtils::Delete("Gone");
    EXPECT_EQ(ReadFile(FileOf("Kept")), "immediate");
    gate.OpenAll();
    AwaitIdle();
    EXPECT_EQ(ReadFile(FileOf("Kept")), "immediate");
    EXPECT_FALSE(fs::exists(FileOf("Gone")));
}

TEST_F(QTXFileUtilsThreadsTest, NamesWithFoldersLandFlatAndStayDistinctWhilePending) {
    PassGate gate;
    QTXFileUtils::Save("a/b/Flat", "first");
    QTXFileUtils::Save("Flat", "second");
    // Pending entries are kept by full name, so there are two, although both end up in the same
    // file Flat.
    EXPECT_EQ(QTXFileUtils::writePendingCount(), 2);
    EXPECT_EQ(QTXFileUtils::GetPath("x/y/Flat"), FileOf("Flat").string());
    EXPECT_EQ(QTXFileUtils::GetPath(""), std::nullopt);
    gate.OpenAll();
    AwaitIdle();
    EXPECT_TRUE(fs::exists(FileOf("Flat")));
    EXPECT_FALSE(fs::exists(fs::path(QTXFileUtils::basePath()) / "a"));
    // Which of the two contents lands last is left open; the test only asks that both names read
    // the one file.
    EXPECT_EQ(QTXFileUtils::Load("a/b/Flat"), ReadFile(FileOf("Flat")));
}

TEST_F(QTXFileUtilsThreadsTest, ASaveDuringAPassIsWrittenByTheNextOne) {
    PassGate gate;
    QTXFileUtils::Save("First", "1");
    gate.AwaitArrivals(1);
    gate.OpenOnce();
    AwaitIdle();
    QTXFileUtils::Save("Second", "2");
    // The first save was written by pass one, so this save needs a new pass, which is held before
    // it touches the disk.
    gate.AwaitArrivals(2);
    EXPECT_FALSE(fs::exists(FileOf("Second")));
    gate.OpenOnce();
    AwaitIdle();
    EXPECT_EQ(ReadFile(FileOf("Second")), "2");
    EXPECT_EQ(QTXFileUtils::passCount(), 2);
}

TEST_F(QTXFileUtilsThreadsTest, AFailedWriteIsReportedAndRetriedNotDropped) {
    PassGate gate;
    // A folder in the file's place makes its rename fail.
    fs::create_directories(FileOf("Blocked") / "inside");
    QTXFileUtils::Save("Blocked", "kept");
    gate.AwaitArrivals(1);
    gate.OpenOnce();
    // A second arrival shows that the failed write kept its entry and brought the worker back for
    // another try.
    gate.AwaitArrivals(2);
    EXPECT_EQ(QTXFileUtils::Load("Blocked"), "kept");
    EXPECT_TRUE(_log.Contains(LogType::Error, "[QTXFileUtils] Write queue error: "));
    // Done while the worker is held at the gate, so the next attempt finds the way clear.
    fs::remove_all(FileOf("Blocked"));
    gate.OpenAll();
    AwaitIdle();
    EXPECT_EQ(ReadFile(FileOf("Blocked")), "kept");
}

TEST_F(QTXFileUtilsThreadsTest, ShutdownWritesEverythingPendingAtOnce) {
    PassGate gate;
    QTXFileUtils::Save("A", "a");
    QTXFileUtils::Save("B", "b");
    // Returns with everything written although the gate is still closed, so it does not depend on
    // the worker's wait.
    QTXFileUtils::Shutdown();
    EXPECT_EQ(QTXFileUtils::writePendingCount(), 0);
    EXPECT_EQ(ReadFile(FileOf("A")), "a");
    EXPECT_EQ(ReadFile(FileOf("B")), "b");
    gate.OpenAll();
    AwaitIdle();
}

TEST_F(QTXFileUtilsThreadsTest, SavesFromManyThreadsKeepEachFilesNewestContent) {
    PassGate gate;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each thread saves 0 to 50 to a file of its own, so the newest content is certain: it
            // is that thread's last save, "50".
            for (int i = 0; i <= 50; ++i)
                QTXFileUtils::Save("T" + std::to_string(t), std::to_string(i));
        });
    for (auto& thread : threads)
        thread.join();
    gate.OpenAll();
    AwaitIdle();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(ReadFile(FileOf("T" + std::to_string(t))), "50");
}

// The same fixture under a suite name without "Threads"; the test that forks belongs here.
class QTXFileUtilsTest : public QTXFileUtilsThreadsTest {};

TEST_F(QTXFileUtilsTest, LoadGivesEmptyTextForMissingOrUnnamedFiles) {
    EXPECT_EQ(QTXFileUtils::Load(""), "");
    EXPECT_EQ(QTXFileUtils::Load("Missing"), "");
    EXPECT_FALSE(QTXFileUtils::Exist(""));
    EXPECT_FALSE(QTXFileUtils::IsWritePending(""));
}

TEST_F(QTXFileUtilsTest, RecordsLoadOverOnlyTheFieldsTheFileHas) {
    Record fresh = QTXFileUtils::LoadJsonFromFile<Record>();
    EXPECT_EQ(fresh.label, "default");
    QTXFileUtils::Save("Record", R"({"count":7})", true);
    Record record;
    record.label = "mine";
    JsonFileExtension::LoadJsonFromFile(record);
    EXPECT_EQ(record.count, 7);
    // The file holds only the count, so 7 replaces the 0 while the label set before loading
    // survives.
    EXPECT_EQ(record.label, "mine");

    record.count = 9;
    JsonFileExtension::SaveJsonToFile(record, true);
    EXPECT_EQ(ReadFile(FileOf("Record")), R"({"count":9,"label":"mine"})");
}

TEST_F(QTXFileUtilsTest, ABrokenRecordFileIsReportedKeptAsideAndLeavesTheRecordAlone) {
    // The text breaks off after a readable count of 5. The record must still keep its 3, so a
    // failed load may not apply the part it could read.
    QTXFileUtils::Save("Record", R"({"count":5,"label":)", true);
    Record record;
    record.count = 3;
    QTXFileUtils::LoadJsonFromFile(record);
    EXPECT_EQ(record.count, 3);
    EXPECT_TRUE(_log.Contains(LogType::Error, "[QTXFileUtils] JSON load error: "));
    EXPECT_EQ(ReadFile(FileOf("Record.corrupt")), R"({"count":5,"label":)");
}

// A writer killed at random points of a burst of rewrites, many times: the record file is always a whole
// document, never short, and never older than one seen before.
TEST_F(QTXFileUtilsTest, AKilledWriterLeavesEachFileOldOrNew) {
    const fs::path file = FileOf("Record");
    // The fixed seed repeats the same sequence of save counts on each run, though where in a save
    // the kill lands still varies.
    std::mt19937 random(99);
    // The writer reports each finished save on a pipe; it is killed once it has reported this many, in the
    // middle of the next one.
    std::uniform_int_distribution<int> killAfterSaves(0, 40);
    // The highest count found on disk so far. Later attempts may never read a lower one.
    int32_t lastCount = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        int saves[2];
        ASSERT_EQ(pipe(saves), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(saves[0]);
            // Rewrites of varying length, immediate and flushed, until killed.
            for (int32_t count = lastCount + 1;; ++count) {
                Record record;
                record.count = count;
                // The length follows from the count, so a reader can check one against the other:
                // count 65 gives 64 characters, count 130 gives 128.
                record.label.assign(static_cast<size_t>(count % 64) * 64, 'x');
                QTXFileUtils::SaveJsonToFile(record, count % 2 == 0);
                // Odd counts are saved deferred, so this forces them to disk before the save is
                // reported.
                QTXFileUtils::Shutdown();
                const char saved = 1;
                // Leaves the child at once, without running the test program's own exit steps a
                // second time.
                if (write(saves[1], &saved, 1) != 1) _exit(1);
            }
        }
        // With the parent's copy closed, read returns 0 if the child dies early; otherwise it
        // would block for good.
        close(saves[1]);
        char saved;
        for (int reported = killAfterSaves(random); reported > 0 && read(saves[0], &saved, 1) == 1;
             --reported) {
        }
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so the file cannot change while it is examined,
        // and leaves no zombie behind.
        waitpid(writer, nullptr, 0);
        close(saves[0]);
        if (!fs::exists(file)) {
            // A missing file is acceptable only while no attempt has yet left a record behind.
            ASSERT_EQ(lastCount, 0) << "the file vanished after attempt " << attempt;
            continue;
        }
        const std::string text = ReadFile(file);
        ASSERT_FALSE(text.empty()) << attempt;
        Record record;
        ASSERT_NO_THROW(engine::JsonSerializer::FromJsonOverwrite(text, record)) << attempt << ": " << text;
        ASSERT_EQ(record.label.size(), static_cast<size_t>(record.count % 64) * 64) << attempt;
        ASSERT_GE(record.count, lastCount) << attempt;
        lastCount = record.count;
    }
    EXPECT_GT(lastCount, 0);
}

TEST_F(QTXFileUtilsTest, AppendsWarnOnceForBlankContentAndStillAppend) {
    QTXFileUtils::SaveAppend("Log", "  ");
    // The warning comes once for this name, but both blank texts are appended: two plus two spaces
    // come before "a" in the result.
    QTXFileUtils::SaveAppend("Log", "  ");
    QTXFileUtils::SaveAppend("Log", std::vector<std::string>{"a", "b"});
    QTXFileUtils::SaveAppend(" ", "x");
    EXPECT_EQ(ReadFile(FileOf("Log")), "    a\nb\n");
    EXPECT_EQ(Lines(LogType::Warning),
              (std::vector<std::string>{"KelQTX Content for Log is empty",
                                        "KelQTX File name must not be null or empty"}));
}

TEST_F(QTXFileUtilsTest, ClearRemovesFilesAndPendingEntries) {
    QTXFileUtils::Save("A", "a", true);
    QTXFileUtils::Save("B", "b");
    QTXFileUtils::ClearCacheData();
    EXPECT_FALSE(QTXFileUtils::Exist("A"));
    // B was never on disk, so the empty answer shows that its pending entry was dropped too.
    EXPECT_EQ(QTXFileUtils::Load("B"), "");
    AwaitIdle();
}

TEST_F(QTXFileUtilsTest, TheFolderIsClearedOfWhatKilledWritersLeft) {
    const fs::path folder = fs::path(engine::Application::persistentDataPath()) / "KelQTX";
    fs::create_directories(folder);
    // Carries this process's own id, so its writer counts as alive and the file must survive the
    // clean-up.
    const std::string running = "Other." + std::to_string(getpid()) + "-1.tmp";
    for (const std::string& name :
         {std::string("Record"), std::string("Record.tmp"), std::string("Record.99999999-1.tmp"), running})
        std::ofstream(folder / name) << "x";
    // Asking for the folder is what triggers the clean-up, so the leftovers have to be in place
    // before this call.
    EXPECT_EQ(QTXFileUtils::basePath(), folder.string());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{running, "Record"}));
}

TEST_F(QTXFileUtilsTest, AFolderThatCannotBeMadeFallsBackToThePersistentFolder) {
    const fs::path persistent = engine::Application::persistentDataPath();
    // A plain file with the folder's name makes creating the folder fail, so the parent folder is
    // used instead.
    std::ofstream(persistent / "KelQTX") << "in the way";
    EXPECT_EQ(QTXFileUtils::basePath(), persistent.string());
    EXPECT_TRUE(_log.Contains(LogType::Error, "[QTXFileUtils] Failed to create directory: "));
}

TEST_F(QTXFileUtilsTest, EverySaveThatFailsIsReportedUntilTheFileIsSavedAgain) {
    {
        // The new contents cannot replace the file.
        engine::testing::SystemCallFaults faults;
        faults.FailRenameOnto(FileOf("Record"), EIO);
        EXPECT_THROW(QTXFileUtils::Save("Record", "x", true), std::system_error);
        // A successful save of another file must not clear the failure noted for Record.
        QTXFileUtils::Save("Other", "y", true);
        ASSERT_EQ(QTXFileUtils::failedSaves().size(), 1u);
        EXPECT_TRUE(QTXFileUtils::failedSaves().at("Record").starts_with("Could not replace "));
    }
    // The faults ended with the block above, so this save succeeds and removes the entry.
    QTXFileUtils::Save("Record", "x");
    QTXFileUtils::Shutdown();
    EXPECT_TRUE(QTXFileUtils::failedSaves().empty());

    // A data folder where nothing can be written: neither the SDK folder nor its fall-back.
    std::ofstream(tempFolder() / "blocked") << "a file, not a folder";
    // The path leads through a plain file, so no folder can be created anywhere below it.
    engine::Application::setPersistentDataPath((tempFolder() / "blocked" / "data").string());
    QTXFileUtils::Reset();
    QTXFileUtils::Save("Record", "x");
    QTXFileUtils::SaveAppend("Log", "line");
    // Neither deferred call above throws; the failures come out here, as a log entry and one
    // failed save per name.
    QTXFileUtils::Shutdown();
    EXPECT_TRUE(_log.Contains(LogType::Error, "[QTXFileUtils] Shutdown write error: Could not create "));
    const auto failed = QTXFileUtils::failedSaves();
    EXPECT_EQ(failed.size(), 2u);
    EXPECT_TRUE(failed.contains("Record") && failed.contains("Log"));
}

TEST_F(QTXFileUtilsTest, StreamingFilesAreReadOrReportedMissing) {
    const fs::path streaming = tempFolder() / "streaming";
    fs::create_directories(streaming);
    engine::Application::setStreamingAssetsPath(streaming.string());
    std::ofstream(streaming / "Shipped.txt") << "shipped";
    auto found = QTXFileUtils::LoadFromStreamingAssets("Shipped.txt");
    auto missing = QTXFileUtils::LoadFromStreamingAssets("Missing.txt");
    // The results are looked at after one frame has run. A missing file completes with no value
    // and a log entry, not an exception.
    Step();
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_EQ(found.Result(), std::optional<std::string>("shipped"));
    EXPECT_EQ(missing.Result(), std::nullopt);
    EXPECT_TRUE(_log.Contains(LogType::Error, "[QTXFileUtils] StreamingAssets load error: "));
}

}  // namespace
}  // namespace QTX
