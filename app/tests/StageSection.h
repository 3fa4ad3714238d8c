#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Serialization/JsonTypes.h"

namespace app::testing {

// The stage section of a report on the demo song played against two bots: every dancer starts idle and
// takes show time, exactly one wins, each is first placed on a spot of its own, and the runway shows at the
// first action stage, hides with the show-time pulse and shows again after it. The cameras open on the
// intro's first shot, cut to the play camera, take the show-time shots, return through the pre-play camera
// and end on the outro's camera, each span starting where the last one ended.
inline void ExpectDemoSongStage(const engine::Json& stage) {
    ASSERT_EQ(stage["dancers"].size(), 3u);
    int winners = 0;
    for (const auto& dancer : stage["dancers"]) {
        const auto& phases = dancer["phases"];
        ASSERT_FALSE(phases.empty()) << dancer["dancer"];
        EXPECT_EQ(phases.front()["phase"], "Idle") << dancer["dancer"];
        EXPECT_TRUE(std::any_of(phases.begin(), phases.end(), [](const engine::Json& change) {
            return change["phase"] == "ShowTime";
        })) << dancer["dancer"];
        winners += phases.back()["phase"] == "Win" ? 1 : 0;
    }
    EXPECT_EQ(winners, 1);

    std::vector<int> placed;
    for (const auto& move : stage["spots"])
        if (move["from"] == -1) placed.push_back(move["to"]);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int>{0, 1, 2}));

    std::vector<std::pair<std::string, float>> runway;
    for (const auto& change : stage["runway"])
        runway.emplace_back(change["state"], change["ledPulse"]);
    const std::vector<std::pair<std::string, float>> expected{{"Show", 1.0f}, {"Hide", 5.0f}, {"Show", 1.0f}};
    EXPECT_EQ(runway, expected);

    const auto& camera = stage["camera"];
    ASSERT_FALSE(camera.empty());
    EXPECT_EQ(camera.front()["id"], "vcam_wide");
    EXPECT_EQ(camera.back()["id"], "vcam_orbit");
    std::vector<std::string> ids;
    for (size_t i = 0; i < camera.size(); ++i) {
        ids.push_back(camera[i]["id"]);
        EXPECT_LE(camera[i]["from"].get<double>(), camera[i]["to"].get<double>()) << i;
        if (i > 0) EXPECT_EQ(camera[i]["from"], camera[i - 1]["to"]) << i;
    }
    for (const char* id : {"VCam_Interactive", "VCam_Pre_Interactive", "vcam_top"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

}  // namespace app::testing
