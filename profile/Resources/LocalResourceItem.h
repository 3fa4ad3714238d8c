#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Config/ResourceItem.h"
#include "profile/Config/ResourceType.h"

// The game's own form of one reward or price item. Currencies always carry the ids "coin", "gem" and "exp";
// unlocks carry the avatar, frame or dancer id and an amount of 1.
class LocalResourceItem {
public:
    // The empty form the file reader fills: type None, no id, amount 0.
    LocalResourceItem() = default;
    LocalResourceItem(LiveContent::ResourceType type, std::string id, int32_t amount);
    // A currency item; throws InvalidOperationException for a type that is not a currency.
    LocalResourceItem(LiveContent::ResourceType type, int32_t amount);
    // From a live item: its kind gives the type (and the referenced record the id); an unlock of amount 0
    // counts as 1.
    explicit LocalResourceItem(const LiveContent::ResourceItem& model);

    void UpdateAmount(int32_t newAmount) { Amount = newAmount; }
    // Same type, and either a currency or the same id.
    bool IsSimilarTo(const LocalResourceItem& other) const;

    bool operator==(const LocalResourceItem&) const = default;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    LiveContent::ResourceType Type = LiveContent::ResourceType::None;
    std::string Id;
    int32_t Amount = 0;
};
