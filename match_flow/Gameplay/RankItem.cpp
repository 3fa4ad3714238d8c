#include "match_flow/Gameplay/RankItem.h"

#include "platform/Util/Format.h"

namespace MatchFlow {

void RankItem::SetRank(int32_t rank) {
    _rank = rank;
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
    if (_backgroundImage) _backgroundImage->setSprite(isPlayer ? _playerSprite : _opponentSprite);
}

}  // namespace MatchFlow
