/*
 * Writes one player's result into a table row: the shared row code takes the formatted score and
 * the common fields, then a small helper writes the five counters into the labels that exist.
 */
#include "screens/UI/Popups/PerformanceTableItem.h"

#include <string>

#include "platform/Util/Format.h"

namespace Screens {

void PerformanceTableItem::Fill(const GameResultPopup::PlayerResultData& data) {
    FillCommon(data, engine::Format::Number(data.Score, "N0"));
    const auto write = [](const engine::Ref<engine::ui::Text>& label, int32_t value) {
        if (label) label->setText(std::to_string(value));
    };
    write(_streakText, data.Streak);
    write(_perfectHitsText, data.PerfectHits);
    write(_greatHitsText, data.GreatHits);
    write(_coolHitsText, data.CoolHits);
    write(_missHitsText, data.MissHits);
}

}  // namespace Screens
