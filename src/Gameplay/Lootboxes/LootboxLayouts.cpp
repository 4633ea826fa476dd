/*
 * Builds the object trees of the lootbox card and the two popups in code and wires the created
 * components into the drawers' and views' fields. Small helpers make one item card or one reward
 * group; these become inactive templates that the collection drawers hold, next to a "Content"
 * child that serves as their container. The card nests them: its groups collection has a group
 * template, which in turn has an item list with its own three item templates. The environment is
 * passed down the whole way, because the drawers take it in their constructors.
 */
#include <memory>
#include <string>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Prefab.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Shop::Lootboxes {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;
namespace Builders = ::UI::uGUIManager::LayoutBuilders;
using AnyDrawer = ::Core::UI::Drawers::UIDrawer<>;

// Makes the part that the three item cards share. TCard must derive from LootboxItemDrawerBase, or
// at least have its infoButton and count fields and a constructor that takes the environment.
template <class TCard>
TCard* ItemCard(Engine::Transform* parent, const std::string& name, const Environment& environment) {
    auto* card = Child(parent, name)->AddComponent<TCard>(environment);
    card->infoButton = Builders::Button(Under(*card), "InfoButton");
    card->count = ChildWith<Engine::Text>(Under(*card), "Count");
    return card;
}

// Returns the object and not the card, so that its signature fits the Make parameter of Template.
Engine::GameObject* PlainItem(Engine::Transform* parent, const Environment& environment) {
    auto* card = ItemCard<LootboxItemDrawer>(parent, "LootboxItem", environment);
    card->icon = ChildWith<Engine::Image>(Under(*card), "Icon");
    return card->GetGameObject();
}

Engine::GameObject* EquipmentItem(Engine::Transform* parent, const Environment& environment) {
    auto* card = ItemCard<LootboxItemEquipmentView>(parent, "LootboxItemEquipment", environment);
    // The icon object carries both an Image and a SpriteDrawer: this card's Draw binds a named
    // sprite to the drawer, while the plain card sets a sprite on its Image directly.
    auto* icon = Child(Under(*card), "Icon");
    icon->AddComponent<Engine::Image>();
    card->equipmentIcon = icon->AddComponent<::Core::UI::Drawers::SpriteDrawer>();
    // A list of one here; Draw gives the same frame colour to whatever images it holds.
    card->borderColorImages = {ChildWith<Engine::Image>(Under(*card), "Border")};
    return card->GetGameObject();
}

Engine::GameObject* SkillItem(Engine::Transform* parent, const Environment& environment) {
    auto* card = ItemCard<LootboxItemSkillView>(parent, "LootboxItemSkill", environment);
    auto* icon = Child(Under(*card), "Icon");
    icon->AddComponent<Engine::Image>();
    card->skillIcon = icon->AddComponent<::Core::UI::Drawers::SpriteDrawer>();
    // The skill card hands a whole rarity preset to this handler, where the equipment card reads a
    // single frame colour.
    card->colorsPresetHandler =
        Child(Under(*card), "Frame")->AddComponent<::Utils::ValueChangers::ColorsPresetHandler>();
    return card->GetGameObject();
}

// Make is a template argument, so the lambda needs to capture only the environment. It does so by
// value: the builder holds its own shared_ptr and can't be left with a dangling reference, however
// long it is kept.
template <Engine::GameObject* (*Make)(Engine::Transform*, const Environment&)>
Engine::Ref<AnyDrawer> Template(Engine::Transform* parent, const Environment& environment) {
    Engine::GameObject* object =
        Engine::Prefab::Build([environment](Engine::Transform* at) { return Make(at, environment); }, parent);
    // The template is a pattern and not an item of the reward, so it must not show by itself.
    object->SetActive(false);
    // The lookup goes by the drawer base type, so Make has to return the very object that carries
    // the card.
    return object->GetComponent<AnyDrawer>();
}

Engine::GameObject* Group(Engine::Transform* parent, const Environment& environment) {
    auto* group = ChildWith<LootboxGroupDrawer>(parent, "LootboxGroup");
    group->probabilityText = ChildWith<Engine::Text>(Under(*group), "Probability");
    group->contentCollection = LootboxLayouts::Items(Under(*group), "Items", environment);
    return group->GetGameObject();
}

}  // namespace

// The templates sit directly under the list and the container is a separate child, which keeps
// patterns and shown items apart.
LootboxCollectionDrawer* LootboxLayouts::Items(Engine::Transform* parent, const std::string& name,
                                               const Environment& environment) {
    auto* list = ChildWith<LootboxCollectionDrawer>(parent, name);
    list->_lootboxItemView = Template<&PlainItem>(Under(*list), environment);
    list->_lootboxItemEquipmentView = Template<&EquipmentItem>(Under(*list), environment);
    list->_lootboxItemSkillView = Template<&SkillItem>(Under(*list), environment);
    // The default covers targets that TemplateForTarget passes on to the base class.
    list->template_ = list->_lootboxItemView;
    list->container = Under(Child(Under(*list), "Content"));
    return list;
}

// The flags are set while the card is still unbound: Draw reads purchasePrefab to choose the
// coffin, and Subscribe walks openButtons. Without an open button that list stays empty and there
// is nothing to subscribe.
LootboxProductConfigDrawer* LootboxLayouts::Card(Engine::Transform* parent, const std::string& name,
                                                 const Environment& environment, bool purchasePrefab,
                                                 bool openButton) {
    auto* card = Child(parent, name)->AddComponent<LootboxProductConfigDrawer>(environment);
    card->purchasePrefab = purchasePrefab;
    if (openButton) card->openButtons = {Builders::Button(Under(*card), "OpenButton")};
    auto* price = LocalizedLabel(Under(*card), "Price");
    // The name in the brackets must match the "price" parameter that the card's Draw sets on this
    // label.
    price->SetLiteral("{[price]}");
    card->localizationParams = {price};
    auto* reward = ChildWith<UI::RewardVisualDataDrawer>(Under(*card), "Reward");
    reward->countText = ChildWith<Engine::Text>(Under(*reward), "Count");
    card->rewardVisualDataDrawer = reward;
    // Stays empty until the card is drawn; Draw creates the coffin in it.
    card->coffinPrefabContainer = Under(Child(Under(*card), "Coffin"));
    auto* scroll = ChildWith<Engine::ScrollRect>(Under(*card), "Content");
    card->contentScroll = scroll;
    auto* groups = ChildWith<::Core::UI::Drawers::UICollectionDrawer>(Under(*scroll), "Groups");
    // Same pattern as Template, written out because a group is built by Group and the result goes
    // under the groups collection.
    auto* groupTemplate = Engine::Prefab::Build(
        [environment](Engine::Transform* at) { return Group(at, environment); }, Under(*groups));
    groupTemplate->SetActive(false);
    groups->template_ = groupTemplate->GetComponent<AnyDrawer>();
    groups->container = Under(Child(Under(*groups), "Content"));
    card->contentCollection = groups;
    return card;
}

// The card gets the purchase coffin and no open button of its own, since the popup has one in its
// open state.
void LootboxLayouts::PurchasePopup(LootboxPurchasePopupView& view, const Environment& environment) {
    auto* card = Card(Under(view), "ProductCard", environment, true, false);
    view.productCard = card;
    // "PurchaseState" and "OpenState" are siblings so that the view's Draw can show one and hide
    // the other.
    auto* purchase = Child(Under(view), "PurchaseState");
    view.purchaseState = purchase;
    auto* buy = Child(Under(purchase), "BuyIapButton");
    // One Button serves both fields: the in-app button works on it, and the view subscribes its
    // purchase report to the same clicks.
    auto* button = buy->AddComponent<Engine::Button>();
    auto* iap = UI::AddInAppButton(*buy, button);
    view.buyIapButton = iap;
    view.buyButton = button;
    auto* open = Child(Under(view), "OpenState");
    view.openState = open;
    view.openButton = Builders::Button(Under(open), "OpenButton");
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
#if RV_DEVELOPER_COMMANDS
    auto* cheat =
        Child(Under(view), "CheatAddLootboxButton")->AddComponent<CheatAddLootboxButton>(environment);
    cheat->button = cheat->GetGameObject()->AddComponent<Engine::Button>();
    // The cheat asks this card for its product at the click, so it follows whatever the card is
    // bound to then.
    cheat->lootboxCardDrawer = card;
#endif
}

// Uses the reward coffin, and lists the drawn items directly, without groups or odds.
void LootboxLayouts::RewardPopup(LootboxRewardPopupView& view, const Environment& environment) {
    view.productCard = Card(Under(view), "ProductCard", environment, false, false);
    view.contentCollection = Items(Under(view), "Reward", environment);
    view.closeButtons = {Builders::Button(Under(view), "CloseButton")};
}

// Makes a new environment per call; the drawers' own shared_ptr copies keep it alive after the
// call returns.
void LootboxLayouts::PurchasePopup(LootboxPurchasePopupView& view) {
    PurchasePopup(view, std::make_shared<AppLootboxScreensEnvironment>());
}

void LootboxLayouts::RewardPopup(LootboxRewardPopupView& view) {
    RewardPopup(view, std::make_shared<AppLootboxScreensEnvironment>());
}

Engine::GameObject* LootboxLayouts::MakeCoffinModel(const std::string& id, Engine::Transform* parent) {
    return Child(parent, id);
}

}  // namespace Gameplay::Shop::Lootboxes
