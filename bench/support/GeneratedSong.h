#pragma once

#include <cstdint>
#include <memory>

#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

// Charts the benchmarks play, generated so that no benchmark depends on a chart file.
namespace bench_support {

// The length of a generated song.
inline constexpr float kSongSeconds = 180;

inline std::shared_ptr<Rhythm::SongNote> MakeNote(float time, const char* type, int32_t lane) {
    auto note = std::make_shared<Rhythm::SongNote>();
    note->time = time;
    note->type = type;
    note->lane = lane;
    return note;
}

// Mixed notes over lanes 1..3 from `first` to `last` song seconds, a stage change every 220 notes.
inline std::shared_ptr<Rhythm::SongDataContainer> GenerateChart(int32_t notes, float first, float last) {
    auto chart = std::make_shared<Rhythm::SongDataContainer>();
    const float step = notes > 1 ? (last - first) / static_cast<float>(notes - 1) : 0;
    const char* stages[] = {"intro", "action", "showTime", "performance"};
    for (int32_t i = 0; i < notes; ++i) {
        const float time = first + step * static_cast<float>(i);
        const int32_t lane = i % 3 + 1;
        const char* type = i % 25 == 0 ? "perfect" : i % 15 == 0 ? "long" : i % 10 == 0 ? "swipe" : "short";
        auto note = MakeNote(time, type, lane);
        if (note->type == "long") {
            Rhythm::SongData::Control end;
            end.time = time + step * 2.5f;
            end.lane = lane;
            end.type = "long";
            note->controls.push_back(end);
        }
        if (note->type == "swipe") note->variant = "up";
        if (i % 220 == 0) note->metas.push_back({"stage", stages[(i / 220) % 4]});
        chart->notes.push_back(note);
    }
    chart->notes.back()->metas.push_back({"stage", "outro"});
    return chart;
}

// A three-minute song of mixed notes.
inline std::shared_ptr<Rhythm::SongDataContainer> GenerateSong(int32_t notes) {
    return GenerateChart(notes, 2, kSongSeconds - 2);
}

}  // namespace bench_support
