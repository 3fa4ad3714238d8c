/*
 * Stores the grant count of one offer under the id held by DataWithId, and reads and writes both
 * as JSON.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"
#include "profile/Sorvane/Utils/CountExtensions.h"

// How many times a coin, gem or special offer was granted.
class OfferState final : public Sorvane::Profile::DataWithId {
public:
    OfferState() = default;
    explicit OfferState(std::string id) : DataWithId(std::move(id)) {}

    void IncrementBuyCount() { Sorvane::Utils::CountExtensions::Increment(BuyCount); }

    void FromJson(const engine::JsonReader& reader) {
        DataWithId::FromJson(reader);
        reader.Read("buy_count", BuyCount);
    }
    void ToJson(engine::JsonWriter& writer) const {
        DataWithId::ToJson(writer);
        writer.Write("buy_count", BuyCount);
    }

    // ShopSection treats a special offer as purchased once this is above 0, so a state that exists
    // with a count of 0 does not block it.
    int32_t BuyCount = 0;
};
