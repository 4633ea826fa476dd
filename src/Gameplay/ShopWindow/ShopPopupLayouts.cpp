/*
 * Completes each purchase popup in two steps: the popup's own layout runs first, then a shop card
 * is built in its slot and stored in the view's card field. The cards come from ShopWindowLayouts,
 * so a change to a card there reaches these popups too.
 */
#include "Gameplay/ShopWindow/ShopPopupLayouts.h"

#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Gameplay/ShopWindow/ShopWindowLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::ShopWindow {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::Under;

// A template because the popup views are separate types; the result is the transform the card is
// built under.
template <class TView>
Engine::Transform* CardSlot(TView& view) {
    return Under(Child(Under(view), "ProductCard"));
}

}  // namespace

void ShopPopupLayouts::InAppPurchasePopup(Shop::UI::InAppPurchasePopupView& view) {
    Shop::UI::PurchasePopupLayouts::InAppPurchasePopup(view);
    view.productCard = ShopWindowLayouts::ProductCard(CardSlot(view));
}

void ShopPopupLayouts::PromoPopup(Shop::UI::InAppPromoPopupView& view) {
    Shop::UI::PurchasePopupLayouts::PromoPopup(view);
    view.promoDrawer = ShopWindowLayouts::PromoCard(CardSlot(view));
}

void ShopPopupLayouts::PromoExchangePopup(Shop::UI::InAppPromoExchangePopupView& view) {
    Shop::UI::PurchasePopupLayouts::PromoExchangePopup(view);
    // The exchange card already holds a promo card inside it, so no separate PromoCard call is
    // needed.
    view.drawer = ShopWindowLayouts::PromoExchangeCard(CardSlot(view));
}

void ShopPopupLayouts::ProductCardVipPopup(Shop::UI::ProductCardVipPopupView& view) {
    Shop::UI::PurchasePopupLayouts::ProductCardVipPopup(view);
    view.productCard = ShopWindowLayouts::ProductCard(CardSlot(view));
}

void ShopPopupLayouts::UseAmuletPopup(Shop::UI::UseAmuletPopupView& view) {
    Shop::UI::PurchasePopupLayouts::UseAmuletPopup(view);
    view.productCard = ShopWindowLayouts::ProductCard(CardSlot(view));
}

}  // namespace Gameplay::ShopWindow
