/*
 * Turns one player's result into a leaderboard row: the icon is requested by dancer id, and the
 * shared row code writes the rest with the score text built here.
 */
#include "screens/UI/Popups/LeaderResultItem.h"

#include <utility>

#include "platform/Util/Format.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

std::string LeaderResultItem::ScoreText(int32_t score) {
    return engine::Format::Number(score, "N0") + "<size=50%>pts</size>";
}

void LeaderResultItem::Fill(const GameResultPopup::PlayerResultData& data) {
    LoadIcon(data.Dancer);
    FillCommon(data, ScoreText(data.Score));
}

void LeaderResultItem::LoadIcon(const std::string& dancerId) {
    if (!_dancerHub || !_avatarImage || dancerId.empty()) return;
    const auto dancer = BalancyDataBinding::GetDancer(dancerId);
    // An id no dancer has keeps the image as it is.
    if (!dancer) return;
    // The callback captures the image and not the row, so a late icon never reaches into a row
    // that is gone.
    _dancerHub->LoadIcon(dancer, [image = _avatarImage](std::shared_ptr<engine::Sprite> icon) {
        if (image && icon) image->setSprite(std::move(icon));
    });
}

}  // namespace Screens
