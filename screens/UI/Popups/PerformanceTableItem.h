#pragma once

#include <cstdint>

#include "platform/Core/Ref.h"
#include "platform/UI/Text.h"
#include "screens/UI/Popups/ResultRow.h"

namespace Screens {

// A performance-table row of the result popup: name, score, rank, grade, end streak and the four hit
// counts, with the local player's highlight.
class PerformanceTableItem final : public ResultRow {
public:
    // Scene data; each may be missing.
    engine::Ref<engine::ui::Text> _streakText;
    engine::Ref<engine::ui::Text> _perfectHitsText;
    engine::Ref<engine::ui::Text> _greatHitsText;
    engine::Ref<engine::ui::Text> _coolHitsText;
    engine::Ref<engine::ui::Text> _missHitsText;

    void Setup(const GameResultPopup::PlayerResultData* data, int32_t index) { SetupRow(data, index); }
    // Fills the row, keeping its index.
    void Setup(const GameResultPopup::PlayerResultData* data) {
        if (data) Fill(*data);
    }

protected:
    void Fill(const GameResultPopup::PlayerResultData& data) override;
};

}  // namespace Screens
