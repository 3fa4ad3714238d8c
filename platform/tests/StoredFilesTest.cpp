/*
 * Exercises the file storage helpers against a real folder on disk: replacing a file through a
 * temporary, clearing leftovers, reading with a size limit and moving a bad file aside. Each test
 * works in a folder of its own, made before it and removed after it. Failures the disk won't
 * produce on demand come from injected system call faults, while odd paths such as pipes, devices
 * and dangling links are created for real. The read cases are a table run through one
 * parameterised test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Storage/AtomicFile.h"
#include "platform/Storage/FileAside.h"
#include "platform/Storage/FileText.h"
#include "platform/tests/support/SystemCallFaults.h"
#include "platform/tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::FileAside;
using engine::FileText;
using FileErrorKind = engine::FileText::Error::Kind;
using engine::testing::Listing;
using engine::testing::ReadFile;

// The id of a process that has already ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    // The child leaves through _exit, which skips the exit handlers and stream flushes it
    // inherited from the test process.
    if (child == 0) _exit(0);
    // Without the wait the child would stay a zombie and its id would still count as an existing
    // process.
    waitpid(child, nullptr, 0);
    return child;
}

class StoredFilesTest : public ::testing::Test {
protected:
    // The process id and the test's name together keep the folders of test processes running side
    // by side apart. Removing the folder first clears what an interrupted run with the same id may
    // have left.
    void SetUp() override {
        _folder =
            fs::temp_directory_path() / ("stored-files-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        // A parameterised test has a slash in its name, as in
        // "OnlyARegularFileWithinTheLimitIsRead/Pipe", so there can be more than one level to
        // create.
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the path is returned.
        std::ofstream(_folder / name, std::ios::binary) << text;
        return _folder / name;
    }

    fs::path _folder;
};

TEST_F(StoredFilesTest, EachWriteUsesItsOwnTemporaryNameAndLeavesNoneBehind) {
    const fs::path file = _folder / "Record";
    AtomicFile::Write(file, "one");
    AtomicFile::Write(file, "two");
    EXPECT_EQ(ReadFile(file), "two");
    EXPECT_EQ(Listing(_folder), std::vector<std::string>{"Record"});

    // A temporary's name is the target's name, a dot, the writer's process id, a dash, a number
    // and ".tmp".
    const std::string mine = "Record." + std::to_string(getpid()) + "-7.tmp";
    for (const std::string& name : {mine, std::string("RemoteConfig.kv.12-3.tmp")})
        EXPECT_TRUE(AtomicFile::IsTemporaryName(name)) << name;
    // Each of these breaks one part of the pattern: no process id, no suffix, no number after the
    // id, an empty id, an empty number, a letter in the id, or no target name in front.
    for (const char* name : {"Record.tmp", "Record", "Record.12.tmp", "Record.-3.tmp", "Record.12-.tmp",
                             "Record.x2-3.tmp", ".12-3.tmp"})
        EXPECT_FALSE(AtomicFile::IsTemporaryName(name)) << name;
}

TEST_F(StoredFilesTest, StaleTemporariesGoAndThoseOfRunningWritersStay) {
    Write("Record", "whole");
    const std::string dead = "Record." + std::to_string(EndedProcess()) + "-1.tmp";
    const std::string running = "Record." + std::to_string(getpid()) + "-1.tmp";
    // The parent process is alive as well but is not this one, so a check that merely spared the
    // caller's own id would wrongly delete this file.
    const std::string parent = "Other." + std::to_string(getppid()) + "-4.tmp";
    for (const std::string& name :
         {dead, running, parent, std::string("Record.tmp"), std::string("Lone.tmp")})
        Write(name, "half");

    // Just the ended process's file counts. "Record.tmp" carries no process id, so this pass
    // leaves it alone.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(_folder), 1);
    EXPECT_TRUE(fs::exists(_folder / "Record.tmp"));
    // The fixed-name leftover beside its file goes too where asked; one without its file is not ours to
    // judge.
    EXPECT_EQ(AtomicFile::RemoveFixedNameLeftovers(_folder), 1);
    std::vector<std::string> expected{"Lone.tmp", "Other." + std::to_string(getppid()) + "-4.tmp", "Record",
                                      running};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(_folder), expected);
    // A folder that doesn't exist counts as having nothing to remove and raises no error.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(_folder / "missing"), 0);
}

TEST_F(StoredFilesTest, AFailedFlushOfTheFolderIsReported) {
    const fs::path file = _folder / "Record";
    engine::testing::SystemCallFaults faults;
    // The new text may already be in place when the folder flush fails, yet the caller must still
    // hear of it, with the system's error code and the file's path in the message.
    faults.FailFolderSync(EIO);
    try {
        AtomicFile::Write(file, "new");
        ADD_FAILURE() << "the failed flush went unreported";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EIO);
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Could not flush the folder of " + file.string()));
    }
    // One failure recorded for one write shows that the error above came from the injected fault.
    EXPECT_EQ(faults.failures(), 1);

    // A file system that cannot flush folders at all is not an error.
    faults.FailFolderSync(EINVAL);
    EXPECT_NO_THROW(AtomicFile::Write(file, "newer"));
    EXPECT_EQ(ReadFile(file), "newer");
}

TEST_F(StoredFilesTest, AFailedRenameLeavesTheOldFileAndNoTemporary) {
    const fs::path file = Write("Record", "old");
    engine::testing::SystemCallFaults faults;
    // The rename is the step that replaces the old file. When it fails, the old text must be
    // untouched and the temporary written beforehand must be cleaned up.
    faults.FailRenameOnto(file, EIO);
    EXPECT_THROW(AtomicFile::Write(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(Listing(_folder), std::vector<std::string>{"Record"});
}

// One path to read and what should come of it. An empty failure means the read succeeds; otherwise
// the phrase is compared with the whole error message, not just a part of it.
struct ReadCase {
    const char* name;
    // Makes what stands at the path; returns the path.
    fs::path (*make)(const fs::path& folder);
    std::size_t limit;
    std::optional<FileErrorKind> failure;
    const char* phrase;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output in
// place of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

fs::path MakeLink(const fs::path& folder, const fs::path& target) {
    fs::create_symlink(target, folder / "link");
    return folder / "link";
}

// The makers run inside the test, after "file" has been written with five bytes, so they may
// create things in the folder. The limit is inclusive: five bytes pass with a limit of 5 and fail
// with 4.
const ReadCase kReadCases[] = {
    {"Regular", [](const fs::path& f) { return f / "file"; }, 5, std::nullopt, ""},
    {"Missing", [](const fs::path& f) { return f / "none"; }, 5, FileErrorKind::Missing, "does not exist"},
    {"Folder", [](const fs::path& f) { return f; }, 5, FileErrorKind::NotAFile, "is a folder, not a file"},
    {"LinkToNothing", [](const fs::path& f) { return MakeLink(f, f / "gone"); }, 5, FileErrorKind::NotAFile,
     "is a link to nothing, not a file"},
    {"Device", [](const fs::path&) { return fs::path("/dev/zero"); }, 5, FileErrorKind::NotAFile,
     "is not a regular file"},
    {"Pipe",
     [](const fs::path& f) {
         ::mkfifo((f / "pipe").c_str(), 0600);
         // Nothing opens the pipe for writing, so an ordinary blocking open for reading would hang
         // here instead of failing.
         return f / "pipe";
     },
     5, FileErrorKind::NotAFile, "is not a regular file"},
    {"TooLarge", [](const fs::path& f) { return f / "file"; }, 4, FileErrorKind::TooLarge,
     "is larger than the limit of 4 bytes"},
    // A regular file whose every read fails.
    {"ReadError", [](const fs::path& f) { return MakeLink(f, "/proc/self/mem"); }, 5,
     FileErrorKind::ReadFailed, "cannot be read: Input/output error"},
};

class FileTextTest : public StoredFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FileTextTest, OnlyARegularFileWithinTheLimitIsRead) {
    const ReadCase& c = GetParam();
    Write("file", "12345");
    const fs::path path = c.make(_folder);
    if (!c.failure) {
        EXPECT_EQ(FileText::Read(path, c.limit), "12345");
        return;
    }
    try {
        FileText::Read(path, c.limit);
        // Reached only if the read returned where it should have thrown.
        ADD_FAILURE() << "read";
    } catch (const FileText::Error& error) {
        EXPECT_EQ(error.kind(), *c.failure);
        EXPECT_STREQ(error.what(), c.phrase);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, FileTextTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredFilesTest, SetAsideTakesTheFirstFreeNameForFilesFoldersAndLinks) {
    Write("Record", "first");
    EXPECT_EQ(FileAside::Move(_folder / "Record", ".corrupt"), _folder / "Record.corrupt");
    fs::create_directory(_folder / "Record");
    EXPECT_EQ(FileAside::Move(_folder / "Record", ".corrupt"), _folder / "Record.corrupt.1");
    // The link's target is never created, so the move has to act on the link itself. Following it
    // would find nothing there.
    fs::create_symlink(_folder / "nothing", _folder / "Record");
    EXPECT_EQ(FileAside::Move(_folder / "Record", ".corrupt"), _folder / "Record.corrupt.2");
    EXPECT_EQ(ReadFile(_folder / "Record.corrupt"), "first");
    EXPECT_TRUE(fs::is_directory(_folder / "Record.corrupt.1"));
    EXPECT_TRUE(fs::is_symlink(_folder / "Record.corrupt.2"));
    // The three moves have left nothing at this path, and moving a missing file is an error.
    EXPECT_THROW(FileAside::Move(_folder / "Record", ".corrupt"), fs::filesystem_error);
}

}  // namespace
