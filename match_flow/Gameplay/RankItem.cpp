/*
 * Builds and fills one leaderboard row. BuildDefault wires the row's parts in code, and the
 * setters then write to those widgets, skipping any the row lacks, so a partly wired row still
 * keeps the rank, name and player flag that its getters return.
 */
#include "match_flow/Gameplay/RankItem.h"

#include "platform/Core/Transform.h"
#include "platform/UI/RectTransform.h"
#include "platform/Util/Format.h"

namespace MatchFlow {

namespace {

engine::GameObject* Child(engine::Transform* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object;
}

}  // namespace

void RankItem::BuildDefault(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>()->setSizeDelta({300, 100});
    engine::GameObject* content = Child(row.transform(), "Content");
    auto* item = row.AddComponent<RankItem>();
    item->_contentTransform = content->transform();
    // The rank state sits on Content rather than on the row, so it travels with the content when a
    // row slides.
    item->_rankVisualState = content->AddComponent<engine::ui::VisualState>();
    item->_rankVisualState->setStateNames({"1", "2", "3"});
    item->_nameText = Child(content->transform(), "Name")->AddComponent<engine::ui::Text>();
    item->_scoreText = Child(content->transform(), "Score")->AddComponent<engine::ui::Text>();
}

void RankItem::SetRank(int32_t rank) {
    _rank = rank;
    // The decimal form of the rank is the state's name: rank 2 selects "2".
    if (_rankVisualState) _rankVisualState->SetState(std::to_string(rank));
}

void RankItem::SetPlayerName(const std::string& name) {
    _playerName = name;
    if (_nameText) _nameText->setText(name);
}

void RankItem::SetScore(int32_t score) {
    if (_scoreText) _scoreText->setText(engine::Format::Number(score, "N0"));
}

void RankItem::SetAsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    // BuildDefault sets no background image, so a default row only records the flag.
    if (_backgroundImage) _backgroundImage->setSprite(isPlayer ? _playerSprite : _opponentSprite);
}

}  // namespace MatchFlow
