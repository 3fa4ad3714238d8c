/*
 * Picks the icon and the tile background for an item by its resource type. LoadIcon either answers
 * at once from the currency folder or passes the callback on to the avatar, frame or dancer hub,
 * which then owes the answer. GetBackgroundSprite maps the type, and for dancers the rarity in
 * live content, to a slot in the background list, with the default background for the rest.
 */
#include "profile/AssetHubs/ResourceItemHub.h"

#include <cctype>

#include "platform/Log/Debug.h"
#include "platform/Text/AsciiCase.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Resources/ResourceItemExtensions.h"

using LiveContent::ResourceType;

namespace {

// Slots are rarity minus 1, so the second rarity, Rare, is slot 1 and the fourth, Legendary, is
// slot 3.
constexpr size_t RareSlot = 1;
constexpr size_t LegendarySlot = 3;

// A hub setting left empty is an authoring fault; the caller still gets its answer, null.
template <typename THub>
bool Present(const std::shared_ptr<THub>& hub, const char* name, const ResourceItemHub::Callback& onLoaded) {
    if (hub) return true;
    engine::Debug::LogError(std::string("[ResourceItemHub] No ") + name + " is set");
    if (onLoaded) onLoaded(nullptr);
    return false;
}

}  // namespace

void ResourceItemHub::LoadIcon(ResourceType type, const std::string& id, Callback onLoaded) {
    switch (type) {
        case ResourceType::Coin:
        case ResourceType::Gem:
        case ResourceType::Exp:
            // For these types the id itself is the picture's name in the folder.
            Icon(id, onLoaded);
            return;
        case ResourceType::Avatar:
            // Present has already answered null when the hub is unset, so the callback is moved on
            // only when the check succeeds and is never called twice.
            if (Present(_avatarHub, "avatar hub", onLoaded)) _avatarHub->LoadAvatar(id, std::move(onLoaded));
            return;
        case ResourceType::Frame:
            if (Present(_frameHub, "frame hub", onLoaded)) _frameHub->LoadFrame(id, std::move(onLoaded));
            return;
        case ResourceType::Dancer:
            // An id missing from live content gives a null dancer, for which the hub answers with
            // its first packaged picture.
            if (Present(_dancerHub, "dancer hub", onLoaded))
                _dancerHub->LoadIcon(BalancyDataBinding::GetDancer(id), std::move(onLoaded));
            return;
        case ResourceType::PremiumPass: {
            // A picture made for this particular pass wins; the general one covers passes without
            // their own.
            auto picture = _currencyIconFolder.Find<engine::Sprite>("premium_pass_" + id);
            if (!picture) picture = _currencyIconFolder.Find<engine::Sprite>("premiumpass");
            if (onLoaded) onLoaded(std::move(picture));
            return;
        }
        default:
            // The remaining types have one icon each, named by the type in lower case; the id
            // plays no part.
            Icon(engine::AsciiCase::Lower(ResourceItemExtensions::TypeName(type)), onLoaded);
    }
}

std::shared_ptr<engine::Sprite> ResourceItemHub::GetBackgroundSprite(const LocalResourceItem& item) const {
    switch (item.Type) {
        case ResourceType::Gem:
            return Background(RareSlot);
        case ResourceType::Dancer: {
            // A dancer missing from live content shows as one without rarity.
            const auto dancer = BalancyDataBinding::GetDancer(item.Id);
            const auto rarity = dancer ? static_cast<int32_t>(dancer->Rarity) : 0;
            // Zero must be stopped here: subtracting 1 and casting to size_t would turn it into a
            // huge slot number. Rarity 4 goes on as slot 3.
            if (rarity <= 0) return _defaultBackground;
            return Background(static_cast<size_t>(rarity - 1));
        }
        case ResourceType::RemoveAds:
        case ResourceType::PremiumPass:
            return Background(LegendarySlot);
        default:
            return _defaultBackground;
    }
}

std::shared_ptr<engine::Sprite> ResourceItemHub::Background(size_t slot) const {
    if (slot < _backgroundByRarity.size()) return _backgroundByRarity[slot];
    engine::Debug::LogError("[ResourceItemHub] No background for rarity slot " + std::to_string(slot));
    return _defaultBackground;
}

void ResourceItemHub::Icon(const std::string& name, const Callback& onLoaded) {
    if (onLoaded) onLoaded(_currencyIconFolder.Find<engine::Sprite>(name));
}
