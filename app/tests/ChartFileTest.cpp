/*
 * Checks that the chart loader accepts the bundled demo chart and answers unusable input with a
 * PlayError whose message names the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Play/ChartFile.h"
#include "app/Play/PlayError.h"

namespace app {
namespace {

TEST(ChartFileTest, LoadsTheBundledDemoChart) {
    const auto chart = ChartFile::Load(std::string(GAME_DATA_DIR) + "/Charts/demo.json");
    ASSERT_TRUE(chart);
    // Tied to the bundled data: adding or removing a note in demo.json means changing this number.
    EXPECT_EQ(chart->notes.size(), 55u);
}

TEST(ChartFileTest, RefusesWhatCannotBePlayed) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"notes": [)", "the chart c.json is malformed: "},
        {R"({"notes": [{"time": "soon"}]})", "the chart c.json is malformed: "},
        {"", "the chart c.json is empty"},
        {"null", "the chart c.json is empty"},
        {R"({"version": "1"})", "the chart c.json has no notes"},
        {R"({"notes": []})", "the chart c.json has no notes"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ChartFile::Parse(text, "c.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const PlayError& error) {
            // Compares only the start of the message, since for malformed charts the parser's own
            // detail follows the colon.
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << text << " -> " << error.what();
        }
    }
    EXPECT_THROW(ChartFile::Load("/nonexistent/chart.json"), PlayError);
}

}  // namespace
}  // namespace app
