/*
 * Checks how panel settings travel between a PanelData object and the JSON text kept in Prefs.
 * Save writes the text, ApplyLocalData reads it back into a data pointer, and SetData does the
 * same from a given string. Input that is broken or does not fit must leave defaults in place, not
 * stop the load.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMDataCacher.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/Storage/Prefs.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/tests/GMToUITestTypes.h"

namespace Toolkit::testing {
namespace {

using engine::testing::LogCapture;

class GMDataCacherTest : public engine::testing::EngineTest {};

TEST_F(GMDataCacherTest, MissingKeysKeepTheDefaultsAndUnknownKeysAreIgnored) {
    auto data = std::make_shared<PanelData>();
    data->level = 9;
    // Holding the old object keeps its address in use, so a different pointer proves that a new
    // object was made. That is also why level returns to its default of 2 instead of staying 9.
    const auto before = data;
    GMDataCacher::SetData(data, R"({"lightTheme":false,"songListId":"list-7","speed":0.5,"other":1})");
    EXPECT_NE(data, before);
    EXPECT_FALSE(data->lightTheme);
    EXPECT_EQ(data->songListId, "list-7");
    EXPECT_FLOAT_EQ(data->speed, 0.5f);
    EXPECT_EQ(data->level, 2);
    EXPECT_EQ(data->notShown, "kept");
}

TEST_F(GMDataCacherTest, SaveAndApplyRoundTripThroughTheStore) {
    auto data = std::make_shared<PanelData>();
    data->isShowFPS = true;
    data->level = 3;
    data->songListId = "a \"quoted\" id";
    data->speed = 0.1f;
    GMDataCacher::Save(*data);
    // The comma after 0.1 proves that the float is written without extra digits such as
    // 0.100000001.
    EXPECT_NE(engine::Prefs::GetString(GMDataCacher::kLocalCacheKey).find(R"("speed":0.1,)"),
              std::string::npos);
    EXPECT_FALSE(engine::Prefs::isDirty());

    // Starts out null, so ApplyLocalData has to create the object.
    std::shared_ptr<PanelData> loaded;
    GMDataCacher::ApplyLocalData(loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToJson(), data->ToJson());
    EXPECT_EQ(loaded->speed, 0.1f);
}

struct BrokenCase {
    std::string stored;
    std::string logged;
};

// Cuts the text to 60 characters, since one case holds 200,000 brackets.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    constexpr size_t kShown = 60;
    *os << c.stored.substr(0, kShown) << (c.stored.size() > kShown ? "..." : "");
}

class GMDataCacherBrokenTest : public engine::testing::EngineTest,
                               public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(GMDataCacherBrokenTest, ABrokenDocumentIsReportedAndKeptWhileTheDataFallsBack) {
    engine::Prefs::SetString(GMDataCacher::kLocalCacheKey, GetParam().stored);
    LogCapture log;
    std::shared_ptr<PanelData> data;
    GMDataCacher::ApplyLocalData(data);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->lightTheme);
    EXPECT_FALSE(data->isShowFPS);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().logged));
    // The stored text must survive the failed load unchanged.
    EXPECT_EQ(engine::Prefs::GetString(GMDataCacher::kLocalCacheKey), GetParam().stored);
}

// The first two rows and the last fail as whole documents; the others fail on single keys, such as
// 1e3 for level.
INSTANTIATE_TEST_SUITE_P(
    Documents, GMDataCacherBrokenTest,
    ::testing::Values(
        BrokenCase{R"({"isShowFPS":true,)", "GM_LOCAL_CACHE_DATA is not valid JSON"},
        BrokenCase{"[true]", "GM_LOCAL_CACHE_DATA is not a JSON object"},
        BrokenCase{R"({"isShowFPS":"yes","lightTheme":true})", "\"isShowFPS\" keeps its default"},
        BrokenCase{R"({"level":1e3,"isShowFPS":1})", "\"level\" keeps its default"},
        // Describing a value this deep once overflowed the stack.
        BrokenCase{R"({"isShowFPS":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                   "nested deeper than 512 levels"}));

// The bad level comes first, so this also shows that reading goes on to the next key.
TEST_F(GMDataCacherTest, AKeyThatDoesNotFitItsFieldLeavesTheOthersApplied) {
    auto data = std::make_shared<PanelData>();
    LogCapture log;
    GMDataCacher::SetData(data, R"({"level":"three","songListId":"x"})");
    EXPECT_EQ(data->level, 2);
    EXPECT_EQ(data->songListId, "x");
}

}  // namespace
}  // namespace Toolkit::testing
