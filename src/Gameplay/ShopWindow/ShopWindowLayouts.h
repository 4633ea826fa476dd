#pragma once

// The shop window and its cards as the catalogue builds them: the window "InAppShopPopupView", the card
// templates it lists its products with (by the reward visuals' prefab ids), and the shop button.
// Main thread.

#include <functional>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Shop/ShopWindowRequest.h"

namespace Gameplay::Shop::UI {
class ProductConfigDrawer;
class PromoProductDrawer;
class PromoExchangeProductDrawer;
}  // namespace Gameplay::Shop::UI

namespace Gameplay::ShopWindow {

class InAppShopPopupView;
class OpenShopButton;

struct ShopWindowLayouts {
    // The card prefab ids of the shipped reward visuals.
    static constexpr const char* ProductCardId = "ShopProductCard";
    static constexpr const char* PriceProgressionCardId = "ShopPriceProgressionCard";
    static constexpr const char* BoosterCardId = "ShopBoosterCard";
    static constexpr const char* PhrasesBookCardId = "ShopPhrasesBookCard";
    static constexpr const char* LootboxCardId = "ShopLootboxCard";
    static constexpr const char* AdsCardId = "ShopAdsCard";
    // The inventory's card of a protection amulet.
    static constexpr const char* AmuletCardId = "InventoryAmuletCard";

    static void Window(InAppShopPopupView& view);
    // The window as the profile's inventory tab: its cards from the reward visuals' inventory templates.
    static void InventoryWindow(InAppShopPopupView& view);
    // The card of a prefab id under parent (std::invalid_argument for an id of no card).
    static Engine::GameObject* MakeCard(const std::string& id, Engine::Transform* parent);
    // The product card (price texts over the reward card) and the promo card, for the popups that show one.
    static Shop::UI::ProductConfigDrawer* ProductCard(Engine::Transform* parent);
    static Shop::UI::PromoProductDrawer* PromoCard(Engine::Transform* parent);
    // The promo-exchange card: a promo card with the states of the wallet's token reward entry.
    static Shop::UI::PromoExchangeProductDrawer* PromoExchangeCard(Engine::Transform* parent);
    // "OpenShopButton" under parent on the category, opening through opener.
    static OpenShopButton* ShopButton(Engine::Transform* parent,
                                      ::Core::Purchases::InAppShopCategory category,
                                      std::function<void(Shop::ShopWindowRequest)> opener);
};

}  // namespace Gameplay::ShopWindow
