#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"

// A song the player may play, with the best score reached in it.
class UnlockedSong final : public Sorvane::Profile::DataWithId {
public:
    UnlockedSong() = default;
    explicit UnlockedSong(std::string id, int32_t bestScore = 0)
        : DataWithId(std::move(id)), BestScore(bestScore) {}

    // A best score never goes down.
    void UpdateBestScore(int32_t newScore) { BestScore = std::max(BestScore, newScore); }

    void FromJson(const engine::JsonReader& reader) {
        DataWithId::FromJson(reader);
        reader.Read("best_score", BestScore);
    }
    void ToJson(engine::JsonWriter& writer) const {
        DataWithId::ToJson(writer);
        writer.Write("best_score", BestScore);
    }

    int32_t BestScore = 0;
};
