#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Sorvane/Profile/PersistentFile.h"
#include "profile/tests/TestProfile.h"

namespace profile_test {
namespace {

using engine::LogType;
using engine::testing::LogCapture;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream stream(path, std::ios::binary);
    stream << text;
}

class PersistentDataObjectTest : public engine::testing::EngineTest {
protected:
    fs::path File() const { return tempFolder() / "persistent" / "p.dat"; }
    void TearDown() override {
        TestProfile::Shutdown();
        EngineTest::TearDown();
    }
};

TEST_F(PersistentDataObjectTest, MissingFileStartsNewWithoutWriting) {
    const LogCapture log;
    TestProfileObject object;
    const auto data = object.Load();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CreatedAt(), 0);
    EXPECT_EQ(log.messages(LogType::Log), std::vector<std::string>{"p.dat does not exist, creating new"});
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_FALSE(fs::exists(File()));
}

struct LoadCase {
    const char* name;
    std::string text;
    bool readable;
    int32_t createdAt;
    int32_t value;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class PersistentDataObjectLoadTest : public PersistentDataObjectTest,
                                     public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PersistentDataObjectLoadTest, ReadsOrSetsAside) {
    const LoadCase& c = GetParam();
    WriteAll(File(), c.text);
    const LogCapture log;
    TestProfileObject object;
    const auto data = object.Load();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CreatedAt(), c.createdAt);
    EXPECT_EQ(data->Section->Value, c.value);
    if (c.readable) {
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(ReadAll(File()), c.text);
        return;
    }
    const auto errors = log.messages(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Cannot load p.dat: ", 0), 0u) << errors[0];
    // The unreadable file is kept aside and never overwritten by the new profile.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(ReadAll(fs::path(File()) += ".unreadable"), c.text);
    object.Save();
    EXPECT_EQ(ReadAll(fs::path(File()) += ".unreadable"), c.text);
    EXPECT_TRUE(fs::exists(File()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PersistentDataObjectLoadTest,
    ::testing::Values(
        LoadCase{"CreatedAtOnly", R"({"created_at":1700000000})", true, 1700000000, 7},
        LoadCase{"WholeDocument", R"({"created_at":5,"section":{"value":3}})", true, 5, 3},
        LoadCase{"UnknownKeys", R"({"extra":[1,2],"section":{"value":3,"more":true}})", true, 0, 3},
        LoadCase{"NullSectionKeepsDefault", R"({"section":null})", true, 0, 7},
        LoadCase{"Utf8Mark", "\xEF\xBB\xBF{\"created_at\":9}", true, 9, 7},
        LoadCase{"Utf16Mark", std::string("\xFF\xFE{\0}\0", 6), true, 0, 7},
        LoadCase{"Empty", "", false, 0, 7}, LoadCase{"WhiteSpace", " \n", false, 0, 7},
        LoadCase{"Null", "null", false, 0, 7}, LoadCase{"CutShort", R"({"created_at":5,"sect)", false, 0, 7},
        LoadCase{"NotAnObject", "[1,2]", false, 0, 7},
        LoadCase{"WrongType", R"({"created_at":"soon"})", false, 0, 7},
        // A deep value followed by a key once overflowed the stack while the object grew.
        LoadCase{"NestedDeep",
                 R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"created_at":5})",
                 false, 0, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistentDataObjectTest, SecondUnreadableFileDoesNotReplaceTheFirstKept) {
    WriteAll(File(), "null");
    TestProfileObject first;
    first.Load();
    WriteAll(File(), "{");
    const LogCapture log;
    TestProfileObject second;
    second.Load();
    EXPECT_EQ(ReadAll(fs::path(File()) += ".unreadable"), "null");
    EXPECT_EQ(ReadAll(fs::path(File()) += ".unreadable.1"), "{");
}

TEST_F(PersistentDataObjectTest, SaveWritesCompactJsonThatLoadsBack) {
    TestProfileObject object;
    object.Load();
    object.Data->Section->Value = 42;
    object.Save();
    EXPECT_EQ(ReadAll(File()), R"({"created_at":0,"section":{"value":42}})");
    TestProfileObject again;
    EXPECT_EQ(again.Load()->Section->Value, 42);
}

TEST_F(PersistentDataObjectTest, SaveFailuresAreLoggedAndKeepData) {
    struct Case {
        const char* name;
        bool load;
    };
    for (const Case c : {Case{"before load", false}, Case{"into a folder", true}}) {
        SCOPED_TRACE(c.name);
        TestProfileObject object;
        if (c.load) {
            object.Load();
            fs::create_directories(File());
        }
        object.Data->Section->Value = 5;
        const LogCapture log;
        object.Save();
        const auto errors = log.messages(LogType::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0].rfind("Cannot save p.dat: ", 0), 0u) << errors[0];
        EXPECT_EQ(object.Data->Section->Value, 5);
    }
}

TEST_F(PersistentDataObjectTest, SubFolderIsCreatedOnFirstRun) {
    TestProfileObject object;
    object.Filename = "saves/slot1/p.dat";
    object.Load();
    EXPECT_TRUE(fs::is_directory(tempFolder() / "persistent" / "saves" / "slot1"));
    object.Save();
    EXPECT_TRUE(fs::exists(tempFolder() / "persistent" / "saves" / "slot1" / "p.dat"));
}

// A save killed at any moment leaves the previous file or the new one, whole.
TEST_F(PersistentDataObjectTest, KilledSaveBurstLeavesAWholeFile) {
    TestProfileObject object;
    object.Load();
    object.Save();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        for (int32_t i = 1;; ++i) {
            object.Data->Section->Value = i;
            object.Data->Now = i;
            object.Save();
            if (i == 50) {
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
            }
        }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = ReadAll(File());
    const auto loaded = engine::JsonSerializer::FromJson<TestProfile>(text);
    EXPECT_GE(loaded.Section->Value, 50);
}

TEST(PersistentFileTest, DecodesMarkedText) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    for (const Case& c :
         {Case{"plain", "plain"}, Case{"\xEF\xBB\xBFok", "ok"}, Case{std::string("\xFE\xFF\0o\0k", 6), "ok"},
          Case{std::string("\xFF\xFE\0\0o\0\0\0", 8), "o"},
          Case{std::string("\0\0\xFE\xFF\0\x01\xF6\0", 8), "\xF0\x9F\x98\x80"}})
        EXPECT_EQ(Sorvane::Profile::PersistentFile::DecodeText(c.bytes), c.text);
}

}  // namespace
}  // namespace profile_test
