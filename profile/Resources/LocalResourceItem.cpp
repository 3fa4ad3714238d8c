/*
 * Turns a live content item, or a type with an amount, into the flat type, id and amount that the
 * game stores and compares. Conversion settles the type first, then the id, then the amount,
 * because both later steps depend on the type. ResourceItemExtensions supplies the currency rules
 * and ids, and its merging relies on IsSimilarTo.
 */
#include "profile/Resources/LocalResourceItem.h"

#include <optional>

#include "platform/Log/Debug.h"
#include "profile/Config/AvatarResourceItem.h"
#include "profile/Config/CoinResourceItem.h"
#include "profile/Config/DancerResourceItem.h"
#include "profile/Config/ExpResourceItem.h"
#include "profile/Config/FrameResourceItem.h"
#include "profile/Config/GemResourceItem.h"
#include "profile/Resources/ResourceItemExtensions.h"

using LiveContent::ResourceType;

namespace {

// Currencies are left out, so a coin item of amount 0 stays at 0 while a frame of amount 0 becomes
// 1.
bool CountsAsOneWhenEmpty(ResourceType type) {
    return type == ResourceType::Avatar || type == ResourceType::Frame || type == ResourceType::Dancer ||
           type == ResourceType::RemoveAds || type == ResourceType::PremiumPass;
}

// The referenced record's id; none (with a warning) when the reference does not resolve, so the item falls
// back to the live item's own id instead of failing the whole reward.
template <typename TRecord>
std::optional<std::string> ReferencedId(const std::shared_ptr<const TRecord>& record,
                                        const LiveContent::ResourceItem& model) {
    if (record) return record->Id;
    engine::Debug::LogWarning("[LocalResourceItem] The record referenced by item " + model.ServiceId +
                              " is missing; its own id is used");
    return std::nullopt;
}

}  // namespace

LocalResourceItem::LocalResourceItem(ResourceType type, std::string id, int32_t amount)
    : Type(type), Id(std::move(id)), Amount(amount) {}

LocalResourceItem::LocalResourceItem(ResourceType type, int32_t amount)
    : Type(type), Id(ResourceItemExtensions::GetCurrencyId(type)), Amount(amount) {}

// The dynamic class of the model decides the type, and model.Type is used only when no listed
// class matches. The optional id stays empty for currencies, for other kinds and for an unresolved
// reference.
LocalResourceItem::LocalResourceItem(const LiveContent::ResourceItem& model) {
    std::optional<std::string> id;
    if (dynamic_cast<const LiveContent::CoinResourceItem*>(&model)) {
        Type = ResourceType::Coin;
    } else if (dynamic_cast<const LiveContent::GemResourceItem*>(&model)) {
        Type = ResourceType::Gem;
    } else if (dynamic_cast<const LiveContent::ExpResourceItem*>(&model)) {
        Type = ResourceType::Exp;
    } else if (const auto* dancer = dynamic_cast<const LiveContent::DancerResourceItem*>(&model)) {
        Type = ResourceType::Dancer;
        id = ReferencedId(dancer->Dancer(), model);
    } else if (const auto* avatar = dynamic_cast<const LiveContent::AvatarResourceItem*>(&model)) {
        Type = ResourceType::Avatar;
        id = ReferencedId(avatar->Avatar(), model);
    } else if (const auto* frame = dynamic_cast<const LiveContent::FrameResourceItem*>(&model)) {
        Type = ResourceType::Frame;
        id = ReferencedId(frame->Frame(), model);
    } else {
        Type = model.Type;
    }
    // Currencies take their fixed id here, whatever id the live item carries. Everything else
    // still without an id takes model.Id, so the optional is filled before it is dereferenced
    // below.
    if (!id)
        id =
            ResourceItemExtensions::IsCurrency(Type) ? ResourceItemExtensions::GetCurrencyId(Type) : model.Id;
    Id = std::move(*id);
    Amount = model.Amount;
    // Only an exact 0 is raised; other amounts, negative ones included, pass unchanged.
    if (Amount == 0 && CountsAsOneWhenEmpty(Type)) Amount = 1;
}

bool LocalResourceItem::IsSimilarTo(const LocalResourceItem& other) const {
    if (Type != other.Type) return false;
    // Ids are ignored for currencies, so two coin items match even if one was built with a
    // different id. Amounts never matter here, unlike in operator==.
    return ResourceItemExtensions::IsCurrency(Type) || Id == other.Id;
}

// Uses the same three keys as ToJson; renaming one on a single side would cut off items already
// stored.
void LocalResourceItem::FromJson(const engine::JsonReader& reader) {
    reader.Read("type", Type);
    reader.Read("id", Id);
    reader.Read("amount", Amount);
}

void LocalResourceItem::ToJson(engine::JsonWriter& writer) const {
    writer.Write("type", Type);
    writer.Write("id", Id);
    writer.Write("amount", Amount);
}
