/*
 * Checks the ranking list: the rows made from a template, their texts and order, and the slide
 * when two of them trade places. The fixture registers a row template and builds the list in a
 * container with a vertical layout; the tests feed it through Initialize and UpdateRanking. The
 * layout places the row itself and the slide moves only the content inside it, so a content offset
 * of 0 means a row at rest.
 */
#include "match_flow/Gameplay/CVPRankingUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_flow/Gameplay/RankItem.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/VerticalLayoutGroup.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/EngineTest.h"

namespace {

using MatchFlow::CVPRankingUI;
using MatchFlow::RankItem;

Match::RankData Row(int32_t rank, const char* name, int32_t score, bool isPlayer = false) {
    Match::RankData data;
    data.Rank = rank;
    data.PlayerName = name;
    data.Score = score;
    data.IsPlayer = isPlayer;
    return data;
}

class CVPRankingUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template: a 100-high row with its content and labels; the container stacks rows downwards.
        engine::Prefabs::Register(kTemplate, [](engine::GameObject& row) {
            // This height is the distance the overtaking test expects between neighbouring rows:
            // 100 up or down for one place.
            row.AddComponent<engine::RectTransform>()->setSizeDelta({300, 100});
            engine::GameObject* content = engine::GameObject::Create("Content");
            content->transform()->SetParent(row.transform(), false);
            RankItem* item = row.AddComponent<RankItem>();
            item->_contentTransform = content->transform();
            item->_nameText = Label("Name", content);
            item->_scoreText = Label("Score", content);
            item->_rankVisualState = content->AddComponent<engine::ui::VisualState>();
            // One state for each rank the tests use; a row of rank 3 is expected to end in the
            // state named "3".
            item->_rankVisualState->setStateNames({"1", "2", "3"});
        });
        engine::GameObject* container = engine::GameObject::Create("Container");
        container->AddComponent<engine::RectTransform>()->setSizeDelta({300, 300});
        container->AddComponent<engine::ui::VerticalLayoutGroup>();
        ui = engine::GameObject::Create("Ranking")->AddComponent<CVPRankingUI>();
        ui->_rankingContainer = container->transform();
        ui->_rankItemTemplate = engine::Prefab(kTemplate);
    }

    void TearDown() override {
        // The template is registered by name outside the fixture object, so without this it would
        // still be there for the next test.
        engine::Prefabs::Unregister(kTemplate);
        EngineTest::TearDown();
    }

    static constexpr const char* kTemplate = "TestRankItem";

    static engine::ui::Text* Label(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        return object->AddComponent<engine::ui::Text>();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : ui->rankItems())
            names.push_back(item->_nameText->text());
        return names;
    }

    // Measured inside the row: 0 is the content's resting place, a negative value is below it and
    // a positive one above.
    float ContentY(size_t row) const { return ui->rankItems()[row]->ContentTransform()->localPosition().y; }

    CVPRankingUI* ui = nullptr;
};

TEST_F(CVPRankingUITest, RowsFollowTheRankingAndARowCountChangeRebuildsWithoutAnimation) {
    ui->Initialize({Row(1, "You", 300, true), Row(2, "Bot A", 200), Row(3, "Bot B", 100)});
    ASSERT_EQ(ui->rankItems().size(), 3u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"You", "Bot A", "Bot B"}));
    EXPECT_EQ(ui->rankItems()[0]->_scoreText->text(), "300");
    EXPECT_TRUE(ui->rankItems()[0]->isPlayer());
    EXPECT_EQ(ui->rankItems()[2]->_rankVisualState->stateName(), "3");

    // Bot A and the player also trade places here, which would slide if the number of rows had
    // stayed at three. Offsets of 0 and no active tween show that the change of count decides.
    ui->UpdateRanking({Row(1, "Bot A", 1200), Row(2, "You", 1100, true)});
    Step();
    ASSERT_EQ(ui->rankItems().size(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bot A", "You"}));
    // Thousands are grouped, so 1200 reads "1,200" while the 300 above has no separator.
    EXPECT_EQ(ui->rankItems()[0]->_scoreText->text(), "1,200");
    EXPECT_EQ(ContentY(0), 0.0f);
    EXPECT_EQ(ContentY(1), 0.0f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
}

TEST_F(CVPRankingUITest, OvertakingSlidesBothMovedRowsAndLeavesTheThirdAtRest) {
    ui->Initialize({Row(1, "You", 300, true), Row(2, "Bot A", 200), Row(3, "Bot B", 100)});
    // A frame runs before the ranking changes, so the rows have been laid out 100 apart when the
    // slide takes its start offsets.
    Step();
    ui->UpdateRanking({Row(1, "Bot A", 400), Row(2, "You", 300, true), Row(3, "Bot B", 100)});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bot A", "You", "Bot B"}));
    // Bot A's content starts where Bot A was (one row lower), the player's one row higher.
    EXPECT_NEAR(ContentY(0), -100.0f, 1e-3f);
    EXPECT_NEAR(ContentY(1), 100.0f, 1e-3f);
    EXPECT_EQ(ContentY(2), 0.0f);
    // On the 60 fps test clock this is 0.15 s, with the row still on its way. Ten more frames make
    // 19, about 0.32 s, by which time it must have arrived.
    Step(9);
    EXPECT_GT(ContentY(0), -100.0f);
    EXPECT_LT(ContentY(0), 0.0f);
    Step(10);
    EXPECT_NEAR(ContentY(0), 0.0f, 1e-4f);
    EXPECT_NEAR(ContentY(1), 0.0f, 1e-4f);
    EXPECT_EQ(ContentY(2), 0.0f);
}

TEST_F(CVPRankingUITest, SameRankingTwiceRewritesInPlaceWithoutMoving) {
    const std::vector<Match::RankData> ranking{Row(1, "You", 300, true), Row(2, "Bot A", 200),
                                               Row(3, "Bot B", 100)};
    ui->Initialize(ranking);
    Step();
    auto later = ranking;
    // Only the score differs, from 300 to 350; names and ranks stay as they were. The text must
    // change although no row has a reason to move.
    later[0].Score = 350;
    ui->UpdateRanking(later);
    EXPECT_EQ(ui->rankItems()[0]->_scoreText->text(), "350");
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    for (size_t row = 0; row < 3; ++row)
        EXPECT_EQ(ContentY(row), 0.0f);
}

TEST_F(CVPRankingUITest, WithoutContainerOrTemplateNothingIsShown) {
    // Only the template is taken away, the container stays set. Initialize must then leave the
    // list empty rather than fail.
    ui->_rankItemTemplate = engine::Prefab();
    ui->Initialize({Row(1, "You", 300, true)});
    EXPECT_TRUE(ui->rankItems().empty());
}

}  // namespace
