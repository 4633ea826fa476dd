#pragma once

// The purchase popups as the catalogue builds them: each popup's own layout with the shop's card laid in
// its "ProductCard" slot (the product card, or the promo card for the promo popups). Main thread.

namespace Gameplay::Shop::UI {
class InAppPurchasePopupView;
class InAppPromoPopupView;
class InAppPromoExchangePopupView;
class ProductCardVipPopupView;
class UseAmuletPopupView;
}  // namespace Gameplay::Shop::UI

namespace Gameplay::ShopWindow {

struct ShopPopupLayouts {
    static void InAppPurchasePopup(Shop::UI::InAppPurchasePopupView& view);
    static void PromoPopup(Shop::UI::InAppPromoPopupView& view);
    static void PromoExchangePopup(Shop::UI::InAppPromoExchangePopupView& view);
    static void ProductCardVipPopup(Shop::UI::ProductCardVipPopupView& view);
    static void UseAmuletPopup(Shop::UI::UseAmuletPopupView& view);
};

}  // namespace Gameplay::ShopWindow
