/*
 * Assembles the shop window, its cards and the shop button in code, by adding components to named
 * child objects and wiring them into each other's fields. Window builds the whole tree and
 * registers one inactive template per card id, each made by MakeCard. The id cards start from
 * SelectorShell and then get an inner drawer, for most of them one around ProductCard. Session and
 * wallet data are not read while building: cards receive lookup functions, which give null when
 * there is no session or wallet.
 */
#include "Gameplay/ShopWindow/ShopWindowLayouts.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/App.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Skills/UI/PackCards.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/ShopWindow/AdsProductCard.h"
#include "Gameplay/ShopWindow/AmuletCard.h"
#include "Gameplay/ShopWindow/CooldownCards.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Services/Wallets/ITransactionsService.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/UITimer.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::ShopWindow {

namespace {

using Shop::UI::RewardItemState;
using Shop::UI::RewardVisualDataDrawer;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The player's stock of an item, in the play session that runs.
std::shared_ptr<Inventory::InventoryItemModel> SessionItem(const std::string& id) {
    // The player is looked up on each call and not kept, so a card does not hold on to a session
    // that has ended. Without a session the item is null.
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    return player ? player->Inventory().GetItemOrCreate(id) : nullptr;
}

// Returns a raw pointer into the player's inventory, which does not keep the player alive. Call it
// again when the model is needed instead of storing the result past the session.
Inventory::ItemsWithProgressionModel* SessionPriceProgression() {
    const auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    return player ? &player->Inventory().ItemsWithProgressionModel() : nullptr;
}

// Ties one state value to the one child object that shows it; T is deduced from the value, so
// ShopState::Base gives a UIContentStateVisual<ShopState>. Window later reads _stateObjects[0] of
// such a visual, so the list must not be empty.
template <class T>
::Core::UI::Drawers::UIContentStateVisual<T> StateObjects(Engine::Transform* parent, const std::string& name,
                                                          T states) {
    ::Core::UI::Drawers::UIContentStateVisual<T> visual;
    visual._states = states;
    visual._stateObjects = {Child(parent, name)};
    return visual;
}

// The reward card: name, sale text, popular and sale marks, icon, count.
RewardVisualDataDrawer* RewardCard(Engine::Transform* parent) {
    auto* card = ChildWith<RewardVisualDataDrawer>(parent, "Reward");
    // The card gets the function, not an item, so the stock comes from the session running when
    // the card asks.
    card->SetInventoryItems(&SessionItem);
    card->nameLocalizations = {LocalizedLabel(Under(*card), "Name")};
    card->iconDrawer = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*card), "Icon");
    card->countText = ChildWith<Engine::Text>(Under(*card), "Count");
    card->saleTexts = {ChildWith<Engine::Text>(Under(*card), "Sale")};
    card->stateVisuals = {StateObjects(Under(*card), "SaleMark", RewardItemState::OnSale),
                          StateObjects(Under(*card), "PopularMark", RewardItemState::Popular)};
    return card;
}

// The selector shell every shop card has: the selection looks, the in-app button that asks the window.
template <class TSelector>
TSelector* SelectorShell(Engine::Transform* parent, const std::string& id) {
    // The id doubles as the object's name. TSelector must have all the fields set below, and
    // _drawer is left unset: each caller has to assign it before handing the card out.
    auto* object = Child(parent, id);
    auto* selector = object->AddComponent<TSelector>();
    // On by default for shop cards; Window switches it off again for the preview's purchase panel.
    selector->_isSelector = true;
    auto* buy = Button(Under(object), "BuyButton");
    // The in-app button is added to the same object as the plain button it is given, so the price
    // looks below are children of that object.
    selector->_inAppButton = Shop::UI::AddInAppButton(*buy->GetGameObject(), buy);
    // The price to pay, or the "get for free" look of a recipe whose price the player owns.
    using Shop::UI::PurchaseButtonState;
    selector->_inAppButton->_stateVisuals = {
        StateObjects(Under(*buy), "Price", PurchaseButtonState::Available),
        StateObjects(Under(*buy), "GetForFree", PurchaseButtonState::GetForFree)};
    selector->_selectedStateElements = {Child(Under(object), "Selected")};
    selector->_availableStateElements = {Child(Under(object), "Available")};
    selector->_lockedStateElements = {Child(Under(object), "Locked")};
    return selector;
}

// The plain card, with the product card directly as the selector's drawer. It serves as a
// catalogue template, as the preview list's card and as the preview's purchase panel, so a change
// here shows in all three.
Engine::GameObject* MakeProductCard(const std::string& id, Engine::Transform* parent) {
    auto* selector = SelectorShell<Shop::UI::ProductConfigSelectorDrawer>(parent, id);
    selector->_drawer = ShopWindowLayouts::ProductCard(Under(*selector));
    return selector->GetGameObject();
}

// The countdown of a card with a cooldown, and its ready and cooldown looks.
Shop::UI::ShopCardTimerView* Countdown(Engine::Transform* parent) {
    auto* timer = ChildWith<Shop::UI::ShopCardTimerView>(parent, "Countdown");
    auto* clock = ChildWith<::UI::UIElements::UITimer>(Under(*timer), "Timer");
    // There are two levels of lists: the view holds clocks and each clock holds texts. One of each
    // is made here.
    clock->timers = {ChildWith<Engine::Text>(Under(*clock), "Text")};
    timer->timers = {clock};
    return timer;
}
// The ads, amulet and price-progression cards share these looks, so each must pass its own inner
// object as parent to get its own pair of children.
std::vector<::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>> CooldownLooks(
    Engine::Transform* parent) {
    return {StateObjects(parent, "Ready", ItemCooldownState::Ready),
            StateObjects(parent, "Cooldown", ItemCooldownState::Cooldown)};
}

// Drawers nest here: the selector draws the ads card, and the ads card draws the product card
// inside it. The amulet and price-progression cards below are layered the same way.
Engine::GameObject* MakeAdsCard(const std::string& id, Engine::Transform* parent) {
    auto* selector = SelectorShell<Shop::UI::ProductConfigSelectorDrawer>(parent, id);
    auto* object = Child(Under(*selector), "Ads");
    auto* card =
        object->AddComponent<AdsProductConfigDrawer>(std::make_shared<AppAdsProductCardEnvironment>());
    card->_productConfigDrawer = ShopWindowLayouts::ProductCard(Under(object));
    card->_stateVisuals = CooldownLooks(Under(object));
    card->_shopCardTimerView = Countdown(Under(object));
    auto* ads = Child(Under(object), "AdsButtons");
    auto* vip = Child(Under(object), "VipButtons");
    card->_adsButtonContainer = ads;
    card->_vipButtonContainer = vip;
    // Both buttons go into one list although each sits in its own container, so switching one
    // container leaves the other's button alone.
    card->_getButtons = {Button(Under(ads), "WatchAdButton"), Button(Under(vip), "GetButton")};
    selector->_drawer = card;
    return selector->GetGameObject();
}

Engine::GameObject* MakeAmuletCard(const std::string& id, Engine::Transform* parent) {
    auto* selector = SelectorShell<Shop::UI::ProductConfigSelectorDrawer>(parent, id);
    auto* object = Child(Under(*selector), "Amulet");
    auto* card =
        object->AddComponent<AmuletCardInventoryDrawer>(std::make_shared<AppAmuletCardEnvironment>());
    card->productConfigDrawer = ShopWindowLayouts::ProductCard(Under(object));
    card->stateVisuals = CooldownLooks(Under(object));
    card->itemWithPriceProgressionTimerView = Countdown(Under(object));
    // This comes on top of the shell's "BuyButton": the buy button belongs to the selector, the
    // use button to the amulet card inside it.
    card->useButtons = {Button(Under(object), "UseButton")};
    selector->_drawer = card;
    return selector->GetGameObject();
}

Engine::GameObject* MakePriceProgressionCard(const std::string& id, Engine::Transform* parent) {
    auto* selector = SelectorShell<Shop::UI::ProductConfigSelectorDrawer>(parent, id);
    auto* object = Child(Under(*selector), "PriceProgression");
    // The function itself is passed, not its result, so the progression model is fetched when the
    // card asks for it and may then be null.
    auto* card = object->AddComponent<ProductWithPriceProgressionDrawer>(&SessionPriceProgression);
    card->productConfigDrawer = ShopWindowLayouts::ProductCard(Under(object));
    card->stateVisuals = CooldownLooks(Under(object));
    card->itemWithPriceProgressionTimerView = Countdown(Under(object));
    card->bloodPriceTexts = {ChildWith<Engine::Text>(Under(object), "BloodPrice")};
    // Separate from the shell's in-app button: this one and its price text are handed to the inner
    // card, not to the selector.
    card->buyButtons = {Button(Under(object), "BuyForBlood")};
    selector->_drawer = card;
    return selector->GetGameObject();
}

Engine::GameObject* MakeBoosterCard(const std::string& id, Engine::Transform* parent) {
    using namespace Lobby::Skills::UI;
    // Boosters have their own selector type, while the phrases book below uses the common product
    // selector. Both fit the shell because it only needs the shared fields.
    auto* selector = SelectorShell<BoosterSelectorDrawer>(parent, id);
    auto* object = Child(Under(*selector), "Booster");
    auto* card = object->AddComponent<BoosterCardDrawer>(std::make_shared<AppPackCardsEnvironment>());
    auto* counts = LocalizedLabel(Under(object), "Counts");
    // The term is fixed here, and the same label is then handed over through paramsManagers, which
    // is how the card reaches it.
    counts->SetTerm("skills/booster_cards_count");
    card->paramsManagers = {counts};
    card->productCard = ShopWindowLayouts::ProductCard(Under(object));
    card->openBoosterOpenPopupButtons = {Button(Under(object), "OpenPopupButton")};
    card->openFaqButtons = {Button(Under(object), "FaqButton")};
    selector->_drawer = card;
    return selector->GetGameObject();
}

// Built like the booster card, with its own term and drawer type. The matching button fields have
// different names in the two drawers, so the builders cannot simply be swapped.
Engine::GameObject* MakePhrasesBookCard(const std::string& id, Engine::Transform* parent) {
    using namespace Lobby::Skills::UI;
    auto* selector = SelectorShell<Shop::UI::ProductConfigSelectorDrawer>(parent, id);
    auto* object = Child(Under(*selector), "PhrasesBook");
    auto* card = object->AddComponent<PhrasesBookDrawer>(std::make_shared<AppPackCardsEnvironment>());
    auto* counts = LocalizedLabel(Under(object), "Counts");
    counts->SetTerm("skills/phrases_book_count");
    card->paramsManagers = {counts};
    card->productCard = ShopWindowLayouts::ProductCard(Under(object));
    card->openBookOpenPopupButtons = {Button(Under(object), "OpenPopupButton")};
    card->faqButtons = {Button(Under(object), "FaqButton")};
    selector->_drawer = card;
    return selector->GetGameObject();
}

// The wallet's token reward entry of a kind, when the app has a wallet.
Services::Wallets::ZylRewardTransactionPtr WalletTransaction(GameShared::Nft::Data::ZylReward kind) {
    // Either the wallet or its transactions service may be missing, and both cases give null. The
    // wallet stays in a local while the raw service pointer taken from it is used.
    const auto wallet = ::Core::App::WalletManager();
    auto* transactions = wallet ? wallet->TransactionsService() : nullptr;
    return transactions ? transactions->GetTransactionByRewardType(kind, std::nullopt) : nullptr;
}

// Promo cards do not use SelectorShell: they have one plain button and no in-app button or
// selection looks. Taking only a parent lets the function be passed directly to Prefab::Build.
template <class TSelector>
Engine::GameObject* MakePromoCard(Engine::Transform* parent) {
    auto* object = Child(parent, "PromoCard");
    auto* selector = object->AddComponent<TSelector>();
    selector->_buttons = {Button(Under(object), "Button")};
    // Chosen at compile time because the two builders return different drawer types. The branch
    // not taken is discarded, so each selector is only assigned its own kind of card.
    if constexpr (std::is_same_v<TSelector, Shop::UI::PromoExchangeProductSelectorDrawer>)
        selector->_drawer = ShopWindowLayouts::PromoExchangeCard(Under(object));
    else
        selector->_drawer = ShopWindowLayouts::PromoCard(Under(object));
    return object;
}

Engine::GameObject* MakeLootboxCard(const std::string& id, Engine::Transform* parent) {
    auto* selector = SelectorShell<Shop::Lootboxes::LootboxProductConfigSelectorDrawer>(parent, id);
    // The inner drawer comes from the lootbox layouts instead of ProductCard, so edits to
    // ProductCard's call sites here do not cover this card.
    selector->_drawer = Shop::Lootboxes::LootboxLayouts::Card(
        Under(*selector), "Lootbox", std::make_shared<Shop::Lootboxes::AppLootboxScreensEnvironment>(), true,
        true);
    return selector->GetGameObject();
}

// A tab or a category button: the selector with its look and its inner drawer.
template <class TSelector, class TDrawer>
Engine::GameObject* MakeTab(Engine::Transform* parent) {
    // The object is named "Tab" for groups, categories and equipment categories alike; the list it
    // is built for tells them apart.
    auto* object = Child(parent, "Tab");
    auto* selector = object->AddComponent<TSelector>();
    selector->_buttons = {Button(Under(object), "Button")};
    selector->_selectedStateElements = {Child(Under(object), "Selected")};
    selector->_unSelectedStateElements = {Child(Under(object), "Unselected")};
    auto* drawer = ChildWith<TDrawer>(Under(object), "Content");
    selector->_drawer = drawer;
    // Only the shop category drawer has an icon and a list of titles; the group and equipment
    // drawers have a single name label. With a plain if, both branches would have to compile for
    // every drawer type.
    if constexpr (std::is_same_v<TDrawer, InAppShopCategoryDrawer>) {
        drawer->_icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*drawer), "Icon");
        drawer->_titles = {LocalizedLabel(Under(*drawer), "Title")};
    } else {
        drawer->_name = LocalizedLabel(Under(*drawer), "Name");
    }
    return object;
}

// The maker is a plain function pointer, so it cannot carry state; lists differ only in the
// MakeTab instantiation they are given.
template <class TList>
TList* TabList(Engine::Transform* parent, const std::string& name,
               Engine::GameObject* (*tab)(Engine::Transform*)) {
    return ::UI::uGUIManager::LayoutBuilders::List<TList>(parent, name, tab);
}

}  // namespace

// The innermost card of most shop cards and of several popups. Renaming a child here changes the
// object tree in all of those places.
Shop::UI::ProductConfigDrawer* ShopWindowLayouts::ProductCard(Engine::Transform* parent) {
    auto* card = ChildWith<Shop::UI::ProductConfigDrawer>(parent, "Product");
    auto* price = LocalizedLabel(Under(*card), "Price");
    // The wording comes from the localized term, and the drawer is given the label itself through
    // localizationParams, not a plain text.
    price->SetTerm("purchases/price");
    card->localizationParams = {price};
    card->rewardVisualDataDrawer = RewardCard(Under(*card));
    return card;
}

Shop::UI::PromoProductDrawer* ShopWindowLayouts::PromoCard(Engine::Transform* parent) {
    auto* card = ChildWith<Shop::UI::PromoProductDrawer>(parent, "Promo");
    // Collected and uncollected names are separate labels, just as the completed and not completed
    // looks are separate objects. All of them are built, and the drawer is handed both sides.
    card->uncollectedNameTexts = {LocalizedLabel(Under(*card), "Name")};
    card->collectedNameTexts = {LocalizedLabel(Under(*card), "CollectedName")};
    card->infoTexts = {LocalizedLabel(Under(*card), "Info")};
    card->productImage = ChildWith<Engine::Image>(Under(*card), "Image");
    card->completedObjects = {Child(Under(*card), "Completed")};
    card->notCompletedObjects = {Child(Under(*card), "NotCompleted")};
    return card;
}

Shop::UI::PromoExchangeProductDrawer* ShopWindowLayouts::PromoExchangeCard(Engine::Transform* parent) {
    auto* card = ChildWith<Shop::UI::PromoExchangeProductDrawer>(parent, "PromoExchange");
    // Passed as a function, so a card built before the app has a wallet can still find the entry
    // later.
    card->SetTransactions(&WalletTransaction);
    // A complete promo card is nested inside, so its name label ends up at
    // PromoExchange/Promo/Name.
    card->promoProductDrawer = PromoCard(Under(*card));
    card->zylTexts = {ChildWith<Engine::Text>(Under(*card), "Zyl")};
    card->readyToClaimObjects = {Child(Under(*card), "ReadyToClaim")};
    card->inProgressObjects = {Child(Under(*card), "InProgress")};
    return card;
}

// Since id is a std::string, these comparisons go by characters and not by pointer. A new card
// needs its constant, a branch here and an entry in Window's list; an id listed there without a
// branch ends in the throw below when its template is built.
Engine::GameObject* ShopWindowLayouts::MakeCard(const std::string& id, Engine::Transform* parent) {
    if (id == ProductCardId) return MakeProductCard(id, parent);
    if (id == PriceProgressionCardId) return MakePriceProgressionCard(id, parent);
    if (id == BoosterCardId) return MakeBoosterCard(id, parent);
    if (id == PhrasesBookCardId) return MakePhrasesBookCard(id, parent);
    if (id == LootboxCardId) return MakeLootboxCard(id, parent);
    if (id == AdsCardId) return MakeAdsCard(id, parent);
    if (id == AmuletCardId) return MakeAmuletCard(id, parent);
    throw std::invalid_argument("ShopWindowLayouts no card " + id);
}

void ShopWindowLayouts::Window(InAppShopPopupView& view) {
    using Core::UI::Drawers::UICollectionDrawer;
    auto* drawer = ChildWith<InAppShopDrawer>(Under(view), "Shop");
    view.drawer = drawer;
    view.closeButtons = {Button(Under(view), "CloseButton")};
    // The order matters: the code below takes index 0 as the base mode's root and index 1 as the
    // preview's. Swapping them would build the shop list under "PreviewMode".
    drawer->_stateVisuals = {StateObjects(Under(*drawer), "BaseMode", ShopState::Base),
                             StateObjects(Under(*drawer), "PreviewMode", ShopState::Preview)};
    // Groups and categories hang directly under the drawer, outside both mode objects, so
    // switching a mode object does not hide them.
    drawer->groupsDrawer = TabList<UICollectionDrawer>(
        Under(*drawer), "Groups", &MakeTab<InAppShopGroupSelectorDrawer, InAppShopGroupDrawer>);
    drawer->categoriesDrawer = TabList<UICollectionDrawer>(
        Under(*drawer), "Categories", &MakeTab<InAppShopCategorySelectorDrawer, InAppShopCategoryDrawer>);
    drawer->title = LocalizedLabel(Under(*drawer), "Title");
    auto* descriptionGroup = Child(Under(*drawer), "DescriptionGroup");
    drawer->descriptionGroup = descriptionGroup;
    drawer->description = LocalizedLabel(Under(descriptionGroup), "Description");
    drawer->linksGroup = Child(Under(*drawer), "Links");

    // The base mode's list: every shipped card template, and the promo templates.
    auto* base = drawer->_stateVisuals[0]._stateObjects[0].Get();
    auto* viewPort = Child(Under(base), "ViewPort");
    drawer->viewPort = ::UI::uGUIManager::LayoutBuilders::RectOf(viewPort);
    auto* items = ChildWith<InAppShopItemsDrawer>(Under(viewPort), "Items");
    auto* content = Child(Under(viewPort), "Content");
    drawer->scrollContent = ::UI::uGUIManager::LayoutBuilders::RectOf(content);
    // Listed cards go into "Content", while the templates below are built under "Items", its
    // sibling. This keeps the templates out of the scrolled content.
    items->container = Under(content);
    for (const char* id : {ProductCardId, PriceProgressionCardId, BoosterCardId, PhrasesBookCardId,
                           LootboxCardId, AdsCardId, AmuletCardId}) {
        // The maker holds its own std::string copy of the id, so it does not depend on the loop
        // variable.
        auto* card = Engine::Prefab::Build(
            [id = std::string(id)](Engine::Transform* parent) { return MakeCard(id, parent); },
            Under(*items));
        // A template only serves as a pattern and must not show up as a card itself.
        card->SetActive(false);
        // The selectors differ in type (product, booster, lootbox), so the template is fetched
        // through the common UIDrawer<> base and stored next to its id.
        items->cardTemplates.emplace_back(id, card->GetComponent<Core::UI::Drawers::UIDrawer<>>());
    }
    // The promo templates have no card id, so they are kept in typed fields of their own instead
    // of cardTemplates.
    auto* promo = Engine::Prefab::Build(&MakePromoCard<Shop::UI::PromoProductSelectorDrawer>, Under(*items));
    promo->SetActive(false);
    items->promoCardPrefab = promo->GetComponent<Shop::UI::PromoProductSelectorDrawer>();
    auto* exchange =
        Engine::Prefab::Build(&MakePromoCard<Shop::UI::PromoExchangeProductSelectorDrawer>, Under(*items));
    exchange->SetActive(false);
    items->promoExchangeCardPrefab = exchange->GetComponent<Shop::UI::PromoExchangeProductSelectorDrawer>();
    drawer->itemsDrawer = items;

    // The preview mode: the character, its equipment categories, its cards and the purchase panel.
    auto* preview = drawer->_stateVisuals[1]._stateObjects[0].Get();
    drawer->characterUIViewer =
        Customization::AddCharacterViewer(Under(preview), ::Core::App::PreviewManager(), 600.0f);
    // The equipment tabs reuse MakeTab and take its second branch, so each gets a "Name" label and
    // no icon.
    drawer->previewCategoriesDrawer =
        TabList<UICollectionDrawer>(Under(preview), "EquipmentCategories",
                                    &MakeTab<EquipmentCategorySelectorDrawer, EquipmentCategoryNameDrawer>);
    auto* previewPort = Child(Under(preview), "ViewPort");
    drawer->previewViewPort = ::UI::uGUIManager::LayoutBuilders::RectOf(previewPort);
    // List wants a maker that takes only a parent, so the lambda fills in the id. Every card in
    // the preview list is therefore a plain product card, whatever template the base list uses.
    auto* previewItems = ::UI::uGUIManager::LayoutBuilders::List<UICollectionDrawer>(
        Under(previewPort), "Items",
        [](Engine::Transform* parent) { return MakeProductCard(ProductCardId, parent); });
    drawer->previewItemsDrawer = previewItems;
    // The cast gives null if the list's container is not a RectTransform.
    drawer->previewScrollContent = dynamic_cast<Engine::RectTransform*>(previewItems->container.Get());
    // One fixed product card under its own name. Unlike the templates it is left active, because
    // it is the panel itself and not a pattern.
    auto* purchase = MakeProductCard("PreviewPurchase", Under(preview));
    auto* panel = purchase->GetComponent<Shop::UI::ProductConfigSelectorDrawer>();
    // SelectorShell has set this to true, so it has to be cleared after the card is made.
    panel->_isSelector = false;
    drawer->previewPurchase = panel;
}

void ShopWindowLayouts::InventoryWindow(InAppShopPopupView& view) {
    // Must come first: it creates the drawer and items drawer that the next line dereferences. The
    // flag is the only difference from the shop window, and the same templates are built for both.
    Window(view);
    view.drawer->itemsDrawer->useInventoryPrefabs = true;
}

OpenShopButton* ShopWindowLayouts::ShopButton(Engine::Transform* parent,
                                              ::Core::Purchases::InAppShopCategory category,
                                              std::function<void(Shop::ShopWindowRequest)> opener) {
    auto* object = Child(parent, "OpenShopButton");
    // The plain button goes on first, so it is already on the object when OpenShopButton is
    // constructed.
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<OpenShopButton>(std::move(opener));
    // Set after construction, so OpenShopButton's constructor sees the opener but not this
    // category.
    button->category = category;
    return button;
}

}  // namespace Gameplay::ShopWindow
