/*
 * Tests how the lobby group puts dancer models into numbered positions and reveals them one at a
 * time. The fixture loads two dancers but registers a single model, and Build wires a group with
 * as many positions and loading marks as asked. LoadDancers then places hidden models by list
 * index, and ShowNextDancer uncovers them in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/tests/LiveContentTest.h"
#include "screens/UI/Screens/LobbyDancerGroup.h"
#include "view_framework/Folder/TemplateAsset.h"

namespace {

using Screens::LobbyDancerGroup;

class LobbyDancerGroupTest : public profile_testing::LiveContentTest {
protected:
    void SetUp() override {
        LiveContentTest::SetUp();
        Load(R"({"Dancer": [
            {"uid": "d1", "id": "lina", "resourceId": "Lina", "rarity": 1},
            {"uid": "d2", "id": "max", "resourceId": "Max", "rarity": 1}]})");
        engine::Prefabs::Register("Lina", [](engine::GameObject&) {});
        // Only "Lina" is in the folder, so max has no model of his own and needs the fallback.
        hub->modelFolder().assets.emplace_back(
            "Lina", Keltonar::Vantrel::TemplateAsset::Create(engine::Prefab("Lina")));
    }
    void TearDown() override {
        // Prefab registrations outlast the fixture object, so they are dropped here before the
        // next test registers its own.
        engine::Prefabs::Clear();
        LiveContentTest::TearDown();
    }

    // The root stays inactive until the hub, positions and marks are set, so the group first
    // becomes active fully wired. Marks start switched off, which lets a test see that the group
    // turns them on.
    LobbyDancerGroup* Build(int slots) {
        auto* root = engine::GameObject::Create("Lobby");
        root->SetActive(false);
        auto* lobby = root->AddComponent<LobbyDancerGroup>();
        lobby->_dancerHub = hub;
        for (int i = 0; i < slots; ++i) {
            auto* position = engine::GameObject::Create("Position" + std::to_string(i), root->transform());
            auto* mark = engine::GameObject::Create("Loading" + std::to_string(i), root->transform());
            mark->SetActive(false);
            lobby->_dancerPositions.emplace_back(position->transform());
            lobby->_loadingMarks.emplace_back(mark);
        }
        root->SetActive(true);
        return lobby;
    }

    std::shared_ptr<DancerHub> hub = std::make_shared<DancerHub>();
};

TEST_F(LobbyDancerGroupTest, PlacesTheModelsHiddenAndRevealsThemOneByOne) {
    LobbyDancerGroup* lobby = Build(3);
    EXPECT_EQ(LobbyDancerGroup::Instance(), lobby);
    for (const auto& mark : lobby->_loadingMarks)
        EXPECT_TRUE(mark->activeSelf());

    engine::testing::LogCapture logs;
    // An unknown id logs an error and leaves its slot empty without moving the others up: max is
    // second in dancers() but still stands at position 2.
    lobby->LoadDancers({"lina", "ghost", "max"});
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Dancer ghost not found"));
    // max's model falls back to the folder's first one.
    ASSERT_EQ(lobby->dancers().size(), 2u);
    EXPECT_EQ(lobby->dancers()[0]->transform()->parent(), lobby->_dancerPositions[0].get());
    EXPECT_EQ(lobby->dancers()[1]->transform()->parent(), lobby->_dancerPositions[2].get());
    EXPECT_FALSE(lobby->dancers()[0]->activeSelf());

    lobby->ShowNextDancer();
    EXPECT_TRUE(lobby->dancers()[0]->activeSelf());
    EXPECT_FALSE(lobby->_loadingMarks[0]->activeSelf());
    EXPECT_FALSE(lobby->dancers()[1]->activeSelf());
    // Mark 1 belongs to the missing ghost's slot; revealing lina clears mark 0 only.
    EXPECT_TRUE(lobby->_loadingMarks[1]->activeSelf());

    engine::GameObject::Destroy(lobby->gameObject());
    // Gives the destruction a frame to take effect before the instance is checked.
    Step();
    EXPECT_EQ(LobbyDancerGroup::Instance(), nullptr);
}

}  // namespace
