#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Records/CVPGameData.h"
#include "match/tests/support/MatchSceneFixture.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Input/EventSystem.h"
#include "platform/Rendering/Camera.h"

using namespace Match;

namespace {

using rhythm_test::MakeNote;

class MatchSceneTest : public match_test::MatchSceneFixture {
protected:
    // The object is the tile's or one of its children.
    static bool IsWithin(const engine::GameObject* object, const engine::Transform* tile) {
        for (const engine::Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
            if (at == tile) return true;
        }
        return false;
    }
};

// Silence is sized from a song's length; a length no song has is refused before anything is allocated.
TEST(MatchSceneSilenceTest, SilenceIsRefusedForALengthNoSongHas) {
    EXPECT_EQ(CVPMatchScene::SilentClip(2)->samples(), 16000);
    EXPECT_EQ(CVPMatchScene::SilentClip(-1)->samples(), 1);
    for (const float seconds : {std::nanf(""), std::numeric_limits<float>::infinity(), 1e5f, 3.4e38f})
        EXPECT_THROW(CVPMatchScene::SilentClip(seconds), std::invalid_argument) << seconds;
}

TEST_F(MatchSceneTest, TheSceneHoldsAMatchAgainstTwoBots) {
    EXPECT_EQ(engine::Camera::main(), scene->camera());
    EXPECT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(CVPExtensions::cvpGame(context()), &game());
    EXPECT_EQ(game().GameData(), scene->gameData());
    ASSERT_EQ(scene->gameData()->MatchPlayerInfoList.size(), 3u);
    EXPECT_EQ(scene->gameData()->MatchPlayerInfoList.front().UserName, "You");
    EXPECT_NE(scene->gameData()->MatchPlayerInfoList[1].UserName,
              scene->gameData()->MatchPlayerInfoList[2].UserName);
    EXPECT_EQ(config().BotConfigs().size(), 2u);
    ASSERT_TRUE(matchData()->BotScoreManager());
    EXPECT_EQ(matchData()->BotScoreManager()->Bots().size(), 2u);
    EXPECT_NE(scene->swipeInput(), nullptr);
}

// The screen point of a lane and time is where that note's tile stands, and a press there hits its collider.
TEST_F(MatchSceneTest, LaneGeometryFindsEveryTileOnScreen) {
    Start({MakeNote(3, 1), MakeNote(3.1f, 2), MakeNote(3.2f, 3), MakeNote(3.3f, 4)});
    StepToAudioTime(2.9f);
    for (int32_t index = 0; index < 4; ++index) {
        const auto tile = context().GetTileContext(index);
        ASSERT_TRUE(tile && tile->hasView()) << index;
        const engine::Vector3 world = tile->viewTrans()->position();
        const engine::Vector2 expected = scene->WorldToScreen(world);
        const engine::Vector2 at = ScreenOf(index);
        EXPECT_NEAR(at.x, expected.x, 0.01f) << index;
        EXPECT_NEAR(at.y, expected.y, 0.01f) << index;

        engine::PointerEventData pointer;
        pointer.position = at;
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(pointer, hits);
        ASSERT_FALSE(hits.empty()) << index;
        EXPECT_TRUE(IsWithin(hits.front().gameObject.get(), tile->viewTrans())) << index;
    }
    // The perfect line at the bottom quarter of the screen, lanes left to right.
    const engine::Vector2 lane1 = scene->PerfectLineScreenPosition(1);
    const engine::Vector2 lane4 = scene->PerfectLineScreenPosition(4);
    EXPECT_NEAR(lane1.y, 1920 * config().perfectPos, 0.5f);
    EXPECT_LT(lane1.x, lane4.x);
    EXPECT_NEAR(lane1.x + lane4.x, 1080, 0.5f);
}

}  // namespace
