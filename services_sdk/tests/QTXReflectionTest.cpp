/*
 * Checks reading a registered field by name, given an object and the type wanted. The fixture
 * registers the fields of one config class before a test and clears them afterwards, because the
 * registry is static and would carry them into the next test. The tests then read through base and
 * derived pointers and compare values and logged warnings.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "services_sdk/Utils/QTXReflection.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

struct Settings {
    virtual ~Settings() = default;
    std::string key;
};

struct AdSettings : Settings {};

struct Config {
    virtual ~Config() = default;
    int32_t logLevel = 2;
};

struct GameConfig : Config {
    std::shared_ptr<AdSettings> IronSource = std::make_shared<AdSettings>();
    std::shared_ptr<Settings> Missing;
    std::string hidden = "secret";
};

class QTXReflectionTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The getter converts to the base pointer type here because a value comes back only under
        // the type it was registered with: asking for another one throws std::bad_any_cast, as the
        // last test shows.
        QTXReflection::RegisterField<GameConfig, std::shared_ptr<Settings>>(
            "IronSource", [](const GameConfig& c) { return std::shared_ptr<Settings>(c.IronSource); });
        QTXReflection::RegisterField("Missing", &GameConfig::Missing);
        QTXReflection::RegisterField("hidden", &GameConfig::hidden, false);
        // The class is named explicitly because logLevel is inherited: &GameConfig::logLevel has
        // the type int32_t Config::*, so deduction would pick Config.
        QTXReflection::RegisterField<GameConfig>("logLevel", &GameConfig::logLevel);
    }
    void TearDown() override {
        QTXReflection::Clear();
        SdkTest::TearDown();
    }
};

TEST_F(QTXReflectionTest, FindsFieldsOfTheRuntimeClassByExactName) {
    GameConfig config;
    config.IronSource->key = "app-key";
    const Config* asBase = &config;
    const auto settings = QTXReflection::GetFieldValue<std::shared_ptr<Settings>>(asBase, "IronSource");
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)->key, "app-key");
    EXPECT_EQ(QTXReflection::GetFieldValue<int32_t>(asBase, "logLevel"), 2);
    EXPECT_EQ(QTXReflection::GetFieldValue<std::string>(asBase, "hidden"), "secret");
    EXPECT_TRUE(Lines(engine::LogType::Warning).empty());
}

TEST_F(QTXReflectionTest, MissingObjectsFieldsAndValuesGiveNothing) {
    GameConfig config;
    EXPECT_FALSE(QTXReflection::GetFieldValue<int32_t>(static_cast<const GameConfig*>(nullptr), "logLevel"));
    // Registered but holding null: the result is empty and, unlike an unknown name, no warning is
    // logged.
    EXPECT_FALSE(QTXReflection::GetFieldValue<std::shared_ptr<Settings>>(&config, "Missing"));
    EXPECT_FALSE(QTXReflection::GetFieldValue<int32_t>(&config, "LogLevel"));
    EXPECT_FALSE(QTXReflection::GetFieldValue<std::string>(
        &config, "hidden", QTXReflection::kInstance | QTXReflection::kPublic));
    EXPECT_EQ(Lines(engine::LogType::Warning),
              (std::vector<std::string>{"KelQTX fieldName <LogLevel> not found in GameConfig?",
                                        "KelQTX fieldName <hidden> not found in GameConfig?"}));
    EXPECT_THROW(QTXReflection::GetFieldValue<std::string>(&config, "logLevel"), std::bad_any_cast);
}

}  // namespace
}  // namespace QTX
