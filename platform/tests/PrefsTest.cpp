/*
 * The tests run the static Prefs store against real files in a temporary folder and check its
 * values, its dirty flag and the file's contents. The usual path is to set values, save, and then
 * unload, which forces the next read to come from disk. Failed saves are produced by making the
 * rename onto the file fail. The store can also save by itself once installed, so some tests step
 * the player loop or quit the application instead of calling Save.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/App/Application.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Storage/AtomicFile.h"
#include "platform/Storage/Prefs.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/SystemCallFaults.h"
#include "platform/tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::Prefs;
using engine::testing::ReadFile;

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the text is on file when this returns. The folder must exist already, since a
// stream does not create it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for tests within one process.
        _root = fs::temp_directory_path() /
                ("prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(_root);
        Application::Reset();
        engine::PlayerLoop::Reset();
        UseFolder("a");
    }

    void TearDown() override {
        // Forgets values a test left unsaved, so they cannot be carried into the next test's
        // store.
        Prefs::Unload();
        engine::PlayerLoop::Reset();
        Application::Reset();
        fs::remove_all(_root);
    }

    // Only sets the path; tests that write the file by hand create the folder first.
    fs::path UseFolder(const std::string& name) {
        const fs::path folder = _root / name;
        Application::setPersistentDataPath(folder.string());
        return folder;
    }

    // Asks the store on each call, so the result changes after UseFolder.
    fs::path File() const { return Prefs::filePath(); }

    fs::path _root;
};

TEST_F(PrefsTest, KeysAreTyped) {
    Prefs::SetInt("lives", 3);
    Prefs::SetFloat("volume", 0.75f);
    Prefs::SetString("name", "Ada");

    EXPECT_EQ(Prefs::GetInt("lives"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    // Keys share one namespace across types, but a read of the wrong type does not convert: it
    // gives the caller's default.
    EXPECT_EQ(Prefs::GetFloat("lives", -1.0f), -1.0f) << "another type reads as the default";
    EXPECT_EQ(Prefs::GetInt("volume", 9), 9);
    EXPECT_EQ(Prefs::GetString("lives", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");

    Prefs::SetString("lives", "many");
    EXPECT_EQ(Prefs::GetInt("lives", -1), -1) << "setting another type replaces the value";
    EXPECT_EQ(Prefs::GetString("lives"), "many");
}

TEST_F(PrefsTest, HasDeleteAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    EXPECT_TRUE(Prefs::HasKey("a"));
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, OnlyRealChangesMarkTheStoreDirty) {
    EXPECT_FALSE(Prefs::isDirty());
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::isDirty());
    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::isDirty());
    // The same value again, and below it the removal of a key that is not there, leave the store
    // as it was, so neither calls for a save.
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("absent");
    EXPECT_FALSE(Prefs::isDirty());
    Prefs::SetInt("a", 2);
    EXPECT_TRUE(Prefs::isDirty());
}

TEST_F(PrefsTest, SavedValuesReadBackExactly) {
    Prefs::SetInt("min", std::numeric_limits<int32_t>::min());
    // 0.1f has no exact binary form, so the file must hold enough digits to give back the very
    // same float.
    Prefs::SetFloat("tenth", 0.1f);
    // JSON has no number for NaN or infinity, so these two need a form of their own in the file.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    // Mixes UTF-8 bytes with a quote and a line break, which JSON must escape.
    Prefs::SetString("text", "caf\xC3\xA9 \"quoted\"\n");
    ASSERT_TRUE(Prefs::Save());
    for (const auto& entry : fs::directory_iterator(File().parent_path()))
        EXPECT_FALSE(engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) << entry.path();

    const auto json = nlohmann::json::parse(ReadFile(File()));
    EXPECT_EQ(json["ints"]["min"], std::numeric_limits<int32_t>::min());
    EXPECT_EQ(json["strings"]["text"], "caf\xC3\xA9 \"quoted\"\n");

    // Without this the reads below would be answered from memory and prove nothing about the file.
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    // NaN is unequal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("text"), "caf\xC3\xA9 \"quoted\"\n");
}

TEST_F(PrefsTest, UnloadDropsUnsavedChanges) {
    Prefs::SetInt("kept", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("lost", 2);
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_FALSE(Prefs::HasKey("lost"));
}

TEST_F(PrefsTest, FailedSaveLeavesTheOldFileAndKeepsChangesPending) {
    Prefs::SetInt("score", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile(File());

    // The new contents cannot replace the old file.
    std::optional<engine::testing::SystemCallFaults> faults(std::in_place);
    faults->FailRenameOnto(File(), EIO);
    Prefs::SetInt("score", 2);
    {
        engine::testing::LogCapture log;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Prefs] Could not save " + File().string()));
    }
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_TRUE(Prefs::isDirty());

    faults.reset();
    // No value is set in between: the change from the failed save was still pending and is written
    // now.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("score"), 2);
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const fs::path file = File();
    fs::create_directories(file.parent_path());
    // JSON cut off in the middle, as an incomplete write would leave it.
    WriteFile(file, "{\"ints\": {\"a\": 1,");
    fs::path aside = file;
    aside += ".corrupt";

    engine::testing::LogCapture log;
    // The first access loads the file, so the log capture has to exist before this line.
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Prefs] Could not read " + file.string()));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, aside.string()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(aside), "{\"ints\": {\"a\": 1,");

    // A second bad file does not overwrite the first copy.
    Prefs::Unload();
    // This one parses as JSON but has text where an integer belongs; it is treated like the broken
    // one and gets the next free name.
    WriteFile(file, "{\"ints\": {\"a\": \"one\"}}");
    EXPECT_FALSE(Prefs::HasKey("a"));
    fs::path second = file;
    second += ".corrupt.1";
    EXPECT_EQ(ReadFile(second), "{\"ints\": {\"a\": \"one\"}}");
    EXPECT_EQ(ReadFile(aside), "{\"ints\": {\"a\": 1,");

    Prefs::SetInt("fresh", 1);
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, WrongShapesCountAsUnreadable) {
    // Each text fails on a different point: 1.5 is no integer, 3000000000 is above the int32 limit
    // of 2147483647, and 1e300 is beyond the range of float.
    for (const char* text :
         {"[]", "{\"ints\": []}", "{\"ints\": {\"a\": 1.5}}", "{\"ints\": {\"a\": 3000000000}}",
          "{\"floats\": {\"a\": \"x\"}}", "{\"floats\": {\"a\": 1e300}}", "{\"strings\": {\"a\": 1}}"}) {
        Prefs::Unload();
        // Also removes the copy set aside by the previous case, so every case starts with a single
        // file.
        fs::remove_all(File().parent_path());
        fs::create_directories(File().parent_path());
        WriteFile(File(), text);
        engine::testing::LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << text;
    }
}

TEST_F(PrefsTest, FollowsThePersistentFolder) {
    const fs::path first = File();
    Prefs::SetInt("where", 1);
    UseFolder("b");
    EXPECT_FALSE(Prefs::HasKey("where"));
    EXPECT_NE(File(), first);
    // Save was never called here; changing the folder caused the write to the old one.
    EXPECT_NE(ReadFile(first).find("\"where\": 1"), std::string::npos)
        << "pending changes are written to the folder they were made for";
}

TEST_F(PrefsTest, InstalledStoreSavesAtTheEndOfADirtyFrameAndOnQuit) {
    Prefs::Install();
    // Installing twice must not add a second flush step.
    Prefs::Install();
    EXPECT_EQ(engine::PlayerLoop::StepMarkers(engine::LoopPhase::EndOfFrame),
              (std::vector<std::string>{std::string(Prefs::kFlushStep)}));

    Prefs::SetInt("frame", 1);
    engine::PlayerLoop::Step();
    EXPECT_FALSE(Prefs::isDirty());
    EXPECT_NE(ReadFile(File()).find("\"frame\": 1"), std::string::npos);

    Prefs::SetInt("quit", 1);
    // No frame runs after the change, so the save comes from quitting itself. The call returns,
    // and the test goes on.
    Application::Quit();
    EXPECT_FALSE(Prefs::isDirty());
    EXPECT_NE(ReadFile(File()).find("\"quit\": 1"), std::string::npos);
}

TEST_F(PrefsTest, FailedFrameSaveIsNotRetriedUntilTheNextChange) {
    Prefs::Install();
    Prefs::SetInt("a", 1);
    std::optional<engine::testing::SystemCallFaults> faults(std::in_place);
    faults->FailRenameOnto(File(), EIO);
    engine::testing::LogCapture log;
    // The store stays dirty for all three frames, but only the first tries to save: one error and
    // one failed rename.
    engine::PlayerLoop::Run(3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(faults->failures(), 1);

    faults.reset();
    // A value different from the pending 1 counts as a new change and lets the next frame try
    // again.
    Prefs::SetInt("a", 2);
    engine::PlayerLoop::Step();
    EXPECT_FALSE(Prefs::isDirty());
}

using PrefsDeathTest = PrefsTest;

TEST_F(PrefsDeathTest, SavedValuesSurviveAProcessRestart) {
    // The statement runs in a child process, so its values can reach this one only through the
    // file. The exit code tells whether the save worked.
    EXPECT_EXIT(
        {
            Prefs::SetInt("launches", 3);
            Prefs::SetFloat("offset", -12.5f);
            Prefs::SetString("player", "Kel");
            std::exit(Prefs::Save() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // Makes the parent load the file anew instead of using anything it already holds in memory.
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("launches"), 3);
    EXPECT_EQ(Prefs::GetFloat("offset"), -12.5f);
    EXPECT_EQ(Prefs::GetString("player"), "Kel");
}

}  // namespace
