#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/UI/Image.h"
#include "screens/UI/Popups/ResultRow.h"

class DancerHub;

namespace Screens {

// A leaderboard row of the result popup: dancer icon, rank, name, score with a small "pts", grade and the
// local player's highlight.
class LeaderResultItem final : public ResultRow {
public:
    // Scene data; each may be missing.
    engine::Ref<engine::ui::Image> _avatarImage;
    std::shared_ptr<DancerHub> _dancerHub;

    // The score as the row shows it: grouped digits, then "pts" at half size.
    static std::string ScoreText(int32_t score);

    // A null record sets only the index.
    void Setup(const GameResultPopup::PlayerResultData* data, int32_t index) { SetupRow(data, index); }

protected:
    void Fill(const GameResultPopup::PlayerResultData& data) override;

private:
    void LoadIcon(const std::string& dancerId);
};

}  // namespace Screens
