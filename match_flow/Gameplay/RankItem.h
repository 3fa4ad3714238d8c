#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"

namespace MatchFlow {

// One row of the live leaderboard. Its content moves inside the row (resting at local y 0) so a row
// whose participant changed can slide from where that participant was shown.
class RankItem final : public engine::Behaviour {
public:
    // Scene data, each optional. One visual state per rank, named "1", "2", "3".
    engine::Ref<engine::ui::VisualState> _rankVisualState;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _scoreText;
    engine::Ref<engine::ui::Image> _backgroundImage;
    std::shared_ptr<engine::Sprite> _playerSprite;
    std::shared_ptr<engine::Sprite> _opponentSprite;
    engine::Ref<engine::Transform> _contentTransform;

    // The default row: a 300 by 100 rectangle whose "Content" holds the rank state and the "Name" and
    // "Score" labels.
    static void BuildDefault(engine::GameObject& row);

    void SetRank(int32_t rank);
    void SetPlayerName(const std::string& name);
    void SetScore(int32_t score);
    void SetAsPlayer(bool isPlayer);

    engine::Transform* ContentTransform() const { return _contentTransform.get(); }
    const std::string& PlayerName() const { return _playerName; }
    int32_t rank() const { return _rank; }
    bool isPlayer() const { return _isPlayer; }

private:
    int32_t _rank = 0;
    bool _isPlayer = false;
    std::string _playerName;
};

}  // namespace MatchFlow
