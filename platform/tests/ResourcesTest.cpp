/*
 * Checks loading of assets by path from registered instances, factories and files under a root
 * directory. The first successful load is cached, so later loads of that path give the same object
 * until everything is unloaded. Files come last: JSON fills a typed asset, while text assets try
 * several extensions. The registry and root are static, so the fixture clears both around each
 * test and gives it a directory of its own. Log capture tells a missing resource, which is silent,
 * from a broken one, which reports an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/Resources.h"
#include "platform/tests/support/LogCapture.h"

namespace {

using engine::Asset;
using engine::JsonReader;
using engine::LogType;
using engine::Resources;
using engine::TextAsset;
using ::testing::HasSubstr;

struct GameConfig : Asset {
    int32_t lives = 3;
    float speed = 1.0f;
    std::string title = "default";

    // Keys absent from the file leave the defaults above in place, so a partial file is valid.
    void FromJson(const JsonReader& reader) {
        reader.Read("lives", lives);
        reader.Read("speed", speed);
        reader.Read("title", title);
    }
};

// Only registered in code: it has no file form.
struct Palette : Asset {
    int32_t colours = 0;
};

// Gives each test an empty cache and a fresh root, as loaded assets would otherwise leak from one
// test to the next through the static registry.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test programs apart, and the counter keeps apart the tests
        // within one program.
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("resources-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_root);
        Resources::UnloadAll();
        Resources::SetRoot(_root);
    }

    void TearDown() override {
        Resources::UnloadAll();
        // The root is cleared before its directory is deleted, so Resources isn't left pointing at
        // a path that is gone.
        Resources::SetRoot({});
        std::filesystem::remove_all(_root);
    }

    void WriteFile(const std::string& relative, const std::string& contents) const {
        const std::filesystem::path file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before a test loads them. Binary mode keeps bytes and line endings as given, and an
        // existing file is replaced.
        std::ofstream(file, std::ios::binary) << contents;
    }

    std::filesystem::path _root;
};

TEST_F(ResourcesTest, JsonFileFillsADefaultAssetOncePerPath) {
    // Title differs in case from the key that FromJson reads and must still match. The unknown key
    // is ignored, and speed is left out to show that its default survives.
    WriteFile("Config/Game.json", R"({"lives":5,"Title":"From file","unknown":[1]})");
    const engine::testing::LogCapture log;

    const std::shared_ptr<GameConfig> config = Resources::Load<GameConfig>("Config/Game");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->lives, 5);
    EXPECT_EQ(config->speed, 1.0f);
    EXPECT_EQ(config->title, "From file");
    EXPECT_EQ(config->name(), "Game");

    // The changed file must not be seen yet: the cached object is returned, also when asked for by
    // its base type.
    WriteFile("Config/Game.json", R"({"lives":9})");
    EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), config);
    EXPECT_EQ(Resources::Load<Asset>("Config/Game"), config);
    EXPECT_TRUE(log.lines().empty());

    Resources::UnloadAll();
    const std::shared_ptr<GameConfig> reloaded = Resources::Load<GameConfig>("Config/Game");
    ASSERT_NE(reloaded, nullptr);
    // The old object is still held by config, so the new one can't reuse its address and the
    // comparison proves a second load.
    EXPECT_NE(reloaded, config);
    EXPECT_EQ(reloaded->lives, 9);
}

TEST_F(ResourcesTest, MissingResourcesAreNullWithoutLogging) {
    const engine::testing::LogCapture log;
    EXPECT_EQ(Resources::Load<GameConfig>("Config/None"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Config/None"), nullptr);
    EXPECT_EQ(Resources::Load<Palette>("Palette"), nullptr);
    EXPECT_EQ(Resources::Load<GameConfig>(""), nullptr);

    // The file exists this time; only the root is missing, so a load without a root finds nothing
    // and logs nothing.
    WriteFile("Config/Game.json", R"({"lives":5})");
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, BrokenFileLogsTheFileAndTheErrorAndGivesNull) {
    struct Case {
        const char* contents;
        const char* detail;
    };
    // The first text has a comma after its last member, and the error points at the closing brace
    // where another key was due. The second is well-formed JSON with a value of the wrong type, so
    // the message names the member instead of a position.
    const Case cases[] = {
        {"{\n  \"lives\": 5,\n}", "line 3, column 1"},
        {R"({"lives":"five"})", "'lives': expected a 32-bit integer"},
    };
    for (const Case& c : cases) {
        WriteFile("Broken.json", c.contents);
        // Made anew for each case, so the count of exactly one error covers this load alone.
        const engine::testing::LogCapture log;
        EXPECT_EQ(Resources::Load<GameConfig>("Broken"), nullptr) << c.contents;
        const std::vector<std::string> errors = log.messages(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.contents;
        EXPECT_THAT(errors[0], HasSubstr((_root / "Broken.json").string())) << c.contents;
        EXPECT_THAT(errors[0], HasSubstr(c.detail)) << c.contents;
    }
    // A failed load isn't cached: the corrected file loads under the same path without unloading
    // first.
    WriteFile("Broken.json", R"({"lives":2})");
    const std::shared_ptr<GameConfig> fixed = Resources::Load<GameConfig>("Broken");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->lives, 2);
}

TEST_F(ResourcesTest, APathLoadedAsOneTypeIsNullAsAnother) {
    WriteFile("Shared.json", R"({"lives":4})");
    const engine::testing::LogCapture log;
    ASSERT_NE(Resources::Load<GameConfig>("Shared"), nullptr);
    // The path is already cached as a GameConfig, so asking for another type gives null and an
    // error naming both types. It doesn't go back to the file to read it as text.
    EXPECT_EQ(Resources::Load<TextAsset>("Shared"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Shared' is a GameConfig, not a TextAsset"));

    // The same rule in the other direction, with the text asset cached first.
    WriteFile("Text.txt", "plain");
    ASSERT_NE(Resources::Load<TextAsset>("Text"), nullptr);
    EXPECT_EQ(Resources::Load<GameConfig>("Text"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Text' is a TextAsset, not a GameConfig"));
}

TEST_F(ResourcesTest, TextAssetTakesTheFirstExtensionThatExists) {
    struct Case {
        std::vector<const char*> extensions;
        const char* chosen;
    };
    // Each row settles one neighbouring pair, which together give the order .json, .txt, .bytes,
    // .tsv, .csv. The rows list extensions out of that order, so the order of writing can't
    // explain the choice.
    const Case cases[] = {
        {{".csv"}, ".csv"},
        {{".tsv", ".csv"}, ".tsv"},
        {{".bytes", ".tsv"}, ".bytes"},
        {{".csv", ".txt", ".bytes"}, ".txt"},
        {{".txt", ".json"}, ".json"},
    };
    for (const Case& c : cases) {
        // Both steps are needed between cases: without the first the cached asset would come back,
        // and without the second the files of earlier rows could win.
        Resources::UnloadAll();
        std::filesystem::remove_all(_root / "Tables");
        for (const char* extension : c.extensions)
            WriteFile(std::string("Tables/Levels") + extension, std::string("from ") + extension);
        // Present in every case but never chosen, as its contents would show.
        WriteFile("Tables/Levels.xml", "never");
        const std::shared_ptr<TextAsset> asset = Resources::Load<TextAsset>("Tables/Levels");
        ASSERT_NE(asset, nullptr) << c.chosen;
        EXPECT_EQ(asset->text(), std::string("from ") + c.chosen);
        EXPECT_EQ(asset->name(), "Levels");
    }
}

TEST_F(ResourcesTest, TextAssetGivesExactBytesAndTextWithoutByteOrderMark) {
    // The length is given because the text holds a zero byte: 3 bytes of mark, 4 of text, then
    // 0x00 and 0xFF make 9. The literal is split after the mark because the a that follows would
    // be read as another hex digit of \xBF.
    const std::string contents(
        "\xEF\xBB\xBF"
        "a,b\n\0\xFF",
        9);
    WriteFile("Data.bytes", contents);
    const std::shared_ptr<TextAsset> asset = Resources::Load<TextAsset>("Data");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asset->bytes().data()), asset->bytes().size()),
              contents);
    // Only the 3 bytes of the mark are dropped; the zero byte and the invalid UTF-8 byte stay in
    // the text.
    EXPECT_EQ(asset->text(), contents.substr(3));
}

TEST_F(ResourcesTest, RegisteredInstancesAndFactoriesComeBeforeFiles) {
    // Both files say 5 lives while the registered object has 1 and the factory gives 2, so the
    // number shows which source was used.
    WriteFile("Config/Game.json", R"({"lives":5})");
    WriteFile("Config/Made.json", R"({"lives":5})");
    auto registered = std::make_shared<GameConfig>();
    registered->lives = 1;
    Resources::Register("Config/Game", registered);
    int made = 0;
    Resources::RegisterFactory("Config/Made", [&made] {
        ++made;
        auto config = std::make_shared<GameConfig>();
        config->lives = 2;
        return config;
    });
    Resources::RegisterFactory("Palette", [] { return std::make_shared<Palette>(); });

    EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), registered);
    // Registered objects are named after the last part of their path, just like loaded ones.
    EXPECT_EQ(registered->name(), "Game");
    const std::shared_ptr<GameConfig> fromFactory = Resources::Load<GameConfig>("Config/Made");
    ASSERT_NE(fromFactory, nullptr);
    EXPECT_EQ(fromFactory->lives, 2);
    EXPECT_EQ(Resources::Load<GameConfig>("Config/Made"), fromFactory);
    // The factory runs once; its result is cached, and the second load returns the same object.
    EXPECT_EQ(made, 1);
    ASSERT_NE(Resources::Load<Palette>("Palette"), nullptr);
    EXPECT_EQ(Resources::Load<Palette>("Palette")->name(), "Palette");

    auto replacement = std::make_shared<GameConfig>();
    Resources::Register("Config/Game", replacement);
    EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), replacement);
    // Registering null removes the instance, so the next load falls through to the file and finds
    // its 5 lives.
    Resources::Register("Config/Game", nullptr);
    const std::shared_ptr<GameConfig> fromFile = Resources::Load<GameConfig>("Config/Game");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->lives, 5);
}

}  // namespace
