/*
 * Checks that the switcher gives its renderer the white material for theme 1 and the black one for
 * the other ids tried. The theme id is global, so the fixture sets it back to 1 after a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/Tile/ThemeMaterialSwitcher.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

using namespace GameSettings;
using namespace Match;

namespace {

class TileThemeMaterialTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        GameConfig::ThemeId = 1;
        EngineTest::TearDown();
    }

    // The tests compare pointers, so the renderer must hold these very objects and not equal
    // copies.
    std::shared_ptr<engine::Material> black = std::make_shared<engine::Material>("Standard", "Black");
    std::shared_ptr<engine::Material> white = std::make_shared<engine::Material>("Standard", "White");
};

TEST_F(TileThemeMaterialTest, TheThemeIdPicksTheMaterialOnCreation) {
    for (const int32_t theme : {1, 0, 2}) {
        GameConfig::ThemeId = theme;
        engine::GameObject* object = engine::GameObject::Create("Tile");
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        // The material is checked without stepping a frame, so it has to be set during creation.
        object->AddComponent<ThemeMaterialSwitcher>(renderer, black, white);
        EXPECT_EQ(renderer->sharedMaterial(), theme == 1 ? white : black) << "theme " << theme;
    }
}

TEST_F(TileThemeMaterialTest, ANewRendererOrAReapplyFollowsTheCurrentTheme) {
    engine::GameObject* object = engine::GameObject::Create("Tile");
    // Created without a renderer, the switcher does not pick up the one added next; it has to be
    // handed over through SetRenderer, which applies the theme at once.
    auto* switcher = object->AddComponent<ThemeMaterialSwitcher>(nullptr, black, white);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);

    GameConfig::ThemeId = 2;
    switcher->SetRenderer(renderer);
    EXPECT_EQ(renderer->sharedMaterial(), black);

    GameConfig::ThemeId = 1;
    switcher->ApplyThemeMaterial();
    EXPECT_EQ(renderer->sharedMaterial(), white);
}

}  // namespace
