#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The shop page, a page of the home screen: one scroll list "Offers" whose "Viewport/Content" holds
// "FreeCoinOffer" and "FreeGemOffer" (each "Amount", "Badge", "ClaimButton", "RemainingTime"), "CoinOffers"
// and "GemOffers" (their cells under "Content"), and "SpecialOffers" with one row per live special offer;
// and its two cells ("Title", "Icon", "Amount", "Bonus/Amount", a coin cell's "Cost" and "BuyButton").
class ShopPageTemplate final {
public:
    static constexpr const char* Name = "ShopPage";
    static constexpr const char* CoinCellName = "CoinOfferView";
    static constexpr const char* GemCellName = "GemOfferView";
    // The free offers the two fixed views stand for.
    static constexpr const char* FreeCoinOfferId = "free_coins";
    static constexpr const char* FreeGemOfferId = "free_gems";

    static void Build(engine::GameObject& root, const MenuAssets& assets);
    static void BuildCoinCell(engine::GameObject& root, const MenuAssets& assets);
    static void BuildGemCell(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
