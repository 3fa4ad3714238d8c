/*
 * Exercises the user profile from command to disk: earn and spend commands reach the profile's
 * handler, which changes a prop, raises a PropertyChangeEvent and queues a save for the next
 * frame. The fixture collects the raised events, and Step(1) lets the queued write happen. A
 * profile has to exist before a command finds its handler, so tests that expect a command to work
 * call VantrelApi::Profile() first. Other tests cover loading, corrupt files, failed writes, reset
 * and the path rules of FileUtils.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/SystemCallFaults.h"
#include "view_framework/Api/Command/CmdEarnResource.h"
#include "view_framework/Api/Command/CmdSpendResource.h"
#include "view_framework/Api/Command/CmdWatchRewardAd.h"
#include "view_framework/Api/Command/CommandFail.h"
#include "view_framework/Api/Command/CommandSuccess.h"
#include "view_framework/Api/FileUtils.h"
#include "view_framework/Api/RecordTypes.h"
#include "view_framework/Api/UserProfile.h"
#include "view_framework/Api/VantrelApi.h"
#include "view_framework/EventBus/PropertyChangeEvent.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::LogType;
using engine::testing::LogCapture;
namespace fs = std::filesystem;

// A metadata record is identified by its C++ type alone: GetMeta takes no id, and AddMeta refuses
// a second StreakMeta.
struct StreakMeta : IUserMetaData {
    int32_t days = 0;
    void ToJson(engine::JsonWriter& writer) const override { writer.Write("days", days); }
    void FromJson(const engine::JsonReader& reader) override { reader.Read("days", days); }
};

struct BadgeProp : UserProp {
    bool shown = false;
    // The base call writes the common prop fields; without it a saved badge would lose its id and
    // type and could not be looked up after loading.
    void ToJson(engine::JsonWriter& writer) const override {
        UserProp::ToJson(writer);
        writer.Write("shown", shown);
    }
    void FromJson(const engine::JsonReader& reader) override {
        UserProp::FromJson(reader);
        reader.Read("shown", shown);
    }
};

class UserProfileTest : public testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Loading recreates records from their type names, so both test types are registered
        // before a profile is read. An unregistered name makes the whole file count as corrupt.
        RecordTypes<IUserMetaData>::Register<StreakMeta>();
        RecordTypes<UserProp>::Register<BadgeProp>();
        // The fixture is given as the listener's owner, and each event is copied so that tests can
        // inspect it after dispatch has ended.
        KEventBus::AddListener<PropertyChangeEvent>(KEventListener::Owned(
            this, [this](KEventArgs& args) { changes.push_back(*args.GetData<PropertyChangeEvent>()); }));
    }

    static std::string ProfilePath() { return FileUtils::GetPath("UserProfile"); }
    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    static std::shared_ptr<ICommandResult> Execute(std::shared_ptr<ICommand> cmd) {
        return VantrelApi::Command()->Execute(std::move(cmd)).Result();
    }
    // Anything that is not a CommandFail, a null result included, gives "<success>", so tests use
    // this for failure texts and check success by casting to CommandSuccess.
    static std::string ReasonOf(const std::shared_ptr<ICommandResult>& result) {
        const auto fail = std::dynamic_pointer_cast<CommandFail>(result);
        return fail ? fail->Reason : "<success>";
    }

    std::vector<PropertyChangeEvent> changes;
};

TEST_F(UserProfileTest, EarningRaisesTheChangeAndWritesTheFileOnTheNextFrame) {
    const auto profile = VantrelApi::Profile();
    const auto result = Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 5));
    EXPECT_NE(std::dynamic_pointer_cast<CommandSuccess>(result), nullptr);
    EXPECT_EQ(profile->GetSoftCurrencyById("coin"), 5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].property, "coin");
    EXPECT_EQ(changes[0].value.Get<int32_t>(), 5);
    EXPECT_EQ(changes[0].changeType, ChangeEventType::UpdateValue);
    EXPECT_EQ(changes[0].source.Get<UserProfile>(), profile);

    EXPECT_EQ(fs::path(ProfilePath()).filename(), "UserProfile");
    EXPECT_EQ(fs::path(ProfilePath()).parent_path().filename(), "VantrelSDK");
    // The command has already changed the value in memory and raised the event, but the file
    // appears after the next frame.
    EXPECT_FALSE(fs::exists(ProfilePath()));
    Step(1);
    const engine::Json saved = engine::JsonSerializer::Parse(ReadFile(ProfilePath()));
    EXPECT_TRUE(saved.contains("metaData"));
    ASSERT_EQ(saved["props"].size(), 1u);
    EXPECT_EQ(saved["props"][0]["id"], "coin");
    EXPECT_EQ(saved["props"][0]["type"], "SoftCurrency");
    EXPECT_EQ(saved["props"][0]["value"], 5);
}

TEST_F(UserProfileTest, ResourceCommandFailures) {
    VantrelApi::Profile();
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 5));
    // Fills gem to the int32 limit so that earning one more would overflow; the last case expects
    // a refusal instead of a wrap.
    Execute(std::make_shared<CmdEarnResource>("Gem", "gem", std::numeric_limits<int32_t>::max()));
    struct Case {
        std::shared_ptr<ICommand> cmd;
        std::string reason;
    };
    const Case cases[] = {
        {std::make_shared<CmdSpendResource>("SoftCurrency", "coin", 10),
         "Not enough resources <coin>, required: 10, has: 5"},
        {std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 0), "Invalid amount <0>"},
        {std::make_shared<CmdSpendResource>("SoftCurrency", "coin", -2), "Invalid amount <-2>"},
        {std::make_shared<CmdEarnResource>("SoftCurrency", "", 1), "Invalid id <>"},
        {std::make_shared<CmdEarnResource>("", "coin", 1), "Invalid type <>"},
        {std::make_shared<CmdEarnResource>("Gem", "gem", 1),
         "Too many resources <gem>, adding: 1, has: 2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReasonOf(Execute(c.cmd)), c.reason);
    EXPECT_EQ(VantrelApi::Profile()->GetSoftCurrencyById("coin"), 5);
    EXPECT_EQ(VantrelApi::Profile()->GetUserProp("gem", "Gem", false)->value,
              std::numeric_limits<int32_t>::max());
    // The refused commands with an empty id or type added no prop, which leaves coin and gem.
    EXPECT_EQ(VantrelApi::Profile()->props.size(), 2u);

    // A handler function reached with the wrong record says so.
    const auto wrong =
        VantrelApi::Profile()->HandleEarnResource(std::make_shared<CmdWatchRewardAd>()).Result();
    EXPECT_EQ(ReasonOf(wrong), "Invalid command <Keltonar.Vantrel.CmdWatchRewardAd>");

    // Spending the exact balance is allowed, 5 - 5 = 0; the refusal starts when more is asked for
    // than is held.
    EXPECT_NE(std::dynamic_pointer_cast<CommandSuccess>(
                  Execute(std::make_shared<CmdSpendResource>("SoftCurrency", "coin", 5))),
              nullptr);
    EXPECT_EQ(VantrelApi::Profile()->GetSoftCurrencyById("coin"), 0);
}

TEST_F(UserProfileTest, SeveralChangesInOneFrameWriteOnce) {
    VantrelApi::Profile();
    for (int i = 0; i < 3; ++i)
        Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 1));
    // The first change queues the save and the next two find it pending, so the one write holds
    // the sum 1 + 1 + 1 = 3.
    EXPECT_EQ(FrameUpdater::queuedCount(), 1);
    Step(1);
    EXPECT_EQ(FrameUpdater::queuedCount(), 0);
    EXPECT_NE(ReadFile(ProfilePath()).find("\"value\": 3"), std::string::npos);
}

TEST_F(UserProfileTest, SavedRecordsReadBackAsThemselves) {
    {
        const auto profile = VantrelApi::Profile();
        profile->GetUserProp<BadgeProp>("badge", "Flag", true)->shown = true;
        profile->GetOrCreateMeta<StreakMeta>()->days = 4;
        profile->file()->Save();
    }
    const std::string saved = ReadFile(ProfilePath());
    // An entry is kept per type and accepts one read, so the first profile's entry must go before
    // a second profile can load the file.
    FileEntry::Clear();
    const auto fresh = std::make_shared<UserProfile>();
    fresh->Init();
    ASSERT_EQ(fresh->props.size(), 1u);
    EXPECT_TRUE(fresh->GetUserProp<BadgeProp>("badge", "Flag", false)->shown);
    EXPECT_EQ(fresh->GetMeta<StreakMeta>()->days, 4);
    // Serializing the loaded profile gives the same text as the file, so the round trip neither
    // loses nor reorders a saved field.
    EXPECT_EQ(engine::JsonSerializer::ToJson(*fresh, true), saved);
}

TEST_F(UserProfileTest, PropertyLookups) {
    const auto profile = VantrelApi::Profile();
    EXPECT_EQ(profile->GetUserProp("missing", "SoftCurrency", false), nullptr);
    EXPECT_TRUE(profile->props.empty());
    profile->GetUserProp("coin", "SoftCurrency", true);
    // A prop is matched on id and type together, so coin stored as SoftCurrency is not found as
    // Gem.
    EXPECT_EQ(profile->GetUserProp("coin", "Gem", false), nullptr);
    // The prop exists but was created as a plain UserProp, and asking for the derived type throws
    // instead of returning null.
    EXPECT_THROW(profile->GetUserProp<BadgeProp>("coin", "SoftCurrency", false),
                 engine::InvalidCastException);

    LogCapture log;
    EXPECT_TRUE(profile->AddMeta(std::make_shared<StreakMeta>()));
    EXPECT_FALSE(profile->AddMeta(std::make_shared<StreakMeta>()));
    EXPECT_EQ(log.messages(LogType::Warning),
              std::vector<std::string>{"Meta existed: Keltonar.Vantrel.StreakMeta"});
    EXPECT_EQ(profile->GetOrCreateMeta<StreakMeta>(), profile->GetMeta<StreakMeta>());
    EXPECT_EQ(profile->metaData.size(), 1u);
}

TEST_F(UserProfileTest, MisuseIsLoggedAndTolerated) {
    // A change before Init still announces itself, but has no file to mark.
    const auto loose = std::make_shared<UserProfile>();
    LogCapture log;
    loose->HandleEarnResource(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 2)).Result();
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"Must Init() before DispatchChange!"});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].value.Get<int32_t>(), 2);

    // An entry saved before any read warns; with no object bound it has nothing to write.
    log.Clear();
    const auto entry = FileEntry::Make("Unread");
    entry->Save();
    EXPECT_EQ(log.messages(LogType::Warning),
              std::vector<std::string>{
                  "Something wrong? Must read once before Write() to prevent accidentally overwrite!"});
    EXPECT_FALSE(fs::exists(entry->filePath()));
}

TEST_F(UserProfileTest, ASecondEntryOfTheSameTypeIsRefused) {
    const auto profile = VantrelApi::Profile();
    LogCapture log;
    const auto other = std::make_shared<UserProfile>();
    EXPECT_EQ(FileEntry::Create<UserProfile>(other), profile->file());
    EXPECT_EQ(log.messages(LogType::Warning),
              std::vector<std::string>{"Entry of type Keltonar.Vantrel.UserProfile already exist!"});
    log.Clear();
    profile->file()->ReadJsonFile(other);
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"Read can happen only once"});
}

TEST_F(UserProfileTest, ResetDeletesTheFileAndTheNextProfileIsSavedAgain) {
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 5));  // no profile yet: no handler
    auto first = VantrelApi::Profile();
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 5));
    Step(1);
    ASSERT_TRUE(fs::exists(ProfilePath()));
    VantrelApi::Reset();
    EXPECT_FALSE(fs::exists(ProfilePath()));
    // Reset empties the old profile too, so a caller still holding it does not go on seeing
    // deleted props.
    EXPECT_TRUE(first->props.empty());

    const auto second = VantrelApi::Profile();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->props.empty());
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "gem", 2));
    Step(1);
    EXPECT_NE(ReadFile(ProfilePath()).find("\"gem\""), std::string::npos);
}

TEST_F(UserProfileTest, ACorruptFileIsReportedAndKept) {
    const std::string broken = "{\"props\": [ {\"id\": \"coin\", ";
    // The file is planted before the first profile exists, so its folder may not be there yet.
    fs::create_directories(fs::path(ProfilePath()).parent_path());
    WriteFile(ProfilePath(), broken);
    LogCapture log;
    const auto profile = VantrelApi::Profile();
    EXPECT_TRUE(profile->props.empty());
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "is not a valid UserProfile"));
    EXPECT_EQ(ReadFile(ProfilePath() + ".corrupt"), broken);

    // Saving continues under the normal name, which is why the broken text is kept under .corrupt:
    // the next write replaces the original.
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 1));
    Step(1);
    EXPECT_EQ(ReadFile(ProfilePath() + ".corrupt"), broken);
    EXPECT_NE(ReadFile(ProfilePath()).find("\"coin\""), std::string::npos);
}

TEST_F(UserProfileTest, ARecordOfUnknownTypeCountsAsCorrupt) {
    // This is well-formed JSON; the type name is what cannot be resolved, and the whole file is
    // set aside as if it were malformed.
    const std::string unknown = R"({"metaData": [{"$type": "Nowhere.Meta"}], "props": []})";
    fs::create_directories(fs::path(ProfilePath()).parent_path());
    WriteFile(ProfilePath(), unknown);
    LogCapture log;
    VantrelApi::Profile();
    EXPECT_TRUE(log.Contains(LogType::Error, "unknown record type 'Nowhere.Meta'"));
    EXPECT_EQ(ReadFile(ProfilePath() + ".corrupt"), unknown);
}

TEST_F(UserProfileTest, AFailedWriteLogsAndKeepsTheOldFile) {
    const auto profile = VantrelApi::Profile();
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 1));
    Step(1);
    const std::string before = ReadFile(ProfilePath());
    // The new contents cannot replace the old file.
    engine::testing::SystemCallFaults faults;
    // A save puts its new contents in place by renaming onto the profile path, so failing that
    // rename leaves the earlier contents whole.
    faults.FailRenameOnto(ProfilePath(), EIO);
    Execute(std::make_shared<CmdEarnResource>("SoftCurrency", "coin", 1));
    LogCapture log;
    Step(1);
    ASSERT_EQ(log.Count(LogType::Warning), 1);
    // rfind with position 0 tests for a prefix; whatever follows the line break in the message is
    // left out of the comparison.
    EXPECT_EQ(log.messages(LogType::Warning)[0].rfind("FileIO error at <" + ProfilePath() + ">\n", 0), 0u);
    EXPECT_EQ(ReadFile(ProfilePath()), before);
}

TEST_F(UserProfileTest, FileUtilsEdgeCases) {
    LogCapture log;
    // The path is built from the last component of the name, and one that is empty, "." or ".."
    // gives no file name, hence an empty path.
    for (const char* none : {"", ".", "..", "sub/..", "sub/"})
        EXPECT_EQ(FileUtils::GetPath(none), "") << none;
    EXPECT_EQ(FileUtils::GetPath("sub/dir/Name"), FileUtils::GetPath("Name"));
    EXPECT_EQ(FileUtils::GetPath("../Name"), FileUtils::GetPath("Name"));
    EXPECT_FALSE(FileUtils::Exists(""));
    EXPECT_EQ(FileUtils::ReadAllText(""), "");
    // A missing file reads as empty text, so a caller needs Exists to tell it from a file that is
    // there but empty.
    EXPECT_EQ(FileUtils::ReadAllText(FileUtils::GetPath("Missing")), "");
    EXPECT_FALSE(FileUtils::WriteAllText("", "x"));
    FileUtils::Delete("");
    EXPECT_TRUE(FileUtils::WriteAllText(FileUtils::GetPath("Note"), "text"));
    EXPECT_TRUE(FileUtils::Exists(FileUtils::GetPath("Note")));
    EXPECT_EQ(FileUtils::ReadAllText(FileUtils::GetPath("Note")), "text");
    FileUtils::Delete(FileUtils::GetPath("Note"));
    EXPECT_FALSE(FileUtils::Exists(FileUtils::GetPath("Note")));
    // None of the calls above logs anything, including those on empty paths and on a missing file.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace Keltonar::Vantrel
