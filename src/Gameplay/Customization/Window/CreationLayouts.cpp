/*
 * Builds the object trees of the creation windows and their popups in code and stores the made
 * parts in the fields of the window or view. A window function sets the stage and an ordered list
 * of panels, which are children that start hidden. Those panels open their popups later, in their
 * own Setup, and read there what is set on them here, such as the category of an editor or the
 * view id of the reveal. A popup function gets an existing view and fills in its controls, so the
 * two kinds of function share no state.
 */
#include "Gameplay/Customization/Window/CreationLayouts.h"

#include "Core/App.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/Drawers/ClanCarouselDrawer.h"
#include "Gameplay/Customization/UI/CustomizationLayouts.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/CreationPanels.h"
#include "Gameplay/Customization/Window/CustomizationPanels.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Customization::Window {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::TextField;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Makes a named child of the window that carries the panel component and returns the component for
// the window's list. The callers use these calls inside braced lists, which C++ evaluates from
// left to right, so the children are created in the same order in which the panels are listed.
template <class TPanel>
TPanel* Panel(CharacterCreationWindow& window, const char* name) {
    auto* panel = ChildWith<TPanel>(Under(window), name);
    // Woken hidden: the window shows one panel at a time.
    panel->SetEditorData(0, Core::UI::UIElement::UiGroup::Main, Core::UI::UIElement::OnAwakeAction::Hide);
    return panel;
}

// A piece of the clan's starting equipment: its card (name, level, icon) under a button, and the mark of
// a paid clan.
Engine::GameObject* ClanEquipmentEntry(Engine::Transform* parent) {
    // Serves as the item builder that ClanSelectPopup hands to its equipment list. The returned
    // object must carry the CustomizationEquipmentButton, since that component is the drawer that
    // takes an EquipmentData and reports the press; the card is a separate component on a child,
    // reached through the entry's reference.
    auto* object = Child(parent, "Equipment");
    auto* entry = object->AddComponent<CustomizationEquipmentButton>();
    entry->_button = Button(Under(object), "Button");
    auto* card = ChildWith<Equipment::UI::EquipmentCardDrawer>(Under(object), "Card");
    card->nameLocalize = LocalizedLabel(Under(*card), "Name");
    card->levelText = ChildWith<Engine::Text>(Under(*card), "Level");
    card->equipmentIconDrawer = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*card), "Icon");
    entry->_equipmentCardDrawer = card;
    entry->paidObjects = {Child(Under(object), "Paid")};
    return object;
}

}  // namespace

void CreationLayouts::ClanStageWindow(CharacterCreationWindow& window) {
    // List positions matter here: the name is panel 0, the clan panel 1 and the result panel 2.
    // Moving a panel changes what a saved step number points to.
    window.customizationStage = CustomizationStage::Clan;
    // The name comes first: a restart raises the saved step to what the server's record proves (a name
    // past panel 0, a clan past panel 1), so no panel that a later one depends on is skipped.
    window.characterCreationPanels = {Panel<NameEnterPanel>(window, "NameEnterPanel"),
                                      Panel<ClanSelectPanel>(window, "ClanSelectPanel"),
                                      Panel<FinishCreationPanel>(window, "FinishCreationPanel")};
}

namespace {

// These are lookup keys, not display texts: CategoryEditorPanel::ShowEditor passes them to the
// item storages, and a key that is not found there logs an error and opens no editor.
constexpr const char* BodyCategory = "customization_category_body";
constexpr const char* ClothesCategory = "customization_category_clothes";

// Adds the category to a hidden panel. It has to be set before the panel's Setup runs, because
// ShowEditor looks it up at that point.
template <class TPanel>
TPanel* Editor(CharacterCreationWindow& window, const char* name, const char* category) {
    auto* panel = Panel<TPanel>(window, name);
    panel->category = category;
    return panel;
}

// The reveal panel has no default view id, so it is given here, and Setup opens the popup under
// it. The slot is copied into a std::string, so the argument must not be null.
CustomizationUpgradedPanel* Reveal(CharacterCreationWindow& window, const char* dissolveSlot) {
    auto* panel = Panel<CustomizationUpgradedPanel>(window, "CustomizationUpgradedPanel");
    panel->windowId = CustomizationUpgradedPopupViewModel::ViewId;
    panel->dissolveSlot = dissolveSlot;
    return panel;
}

}  // namespace

void CreationLayouts::WeaponStageWindow(CharacterCreationWindow& window) {
    window.customizationStage = CustomizationStage::Weapon;
    // The result step comes last because it stores the stage; the reveal raises next to get there.
    window.characterCreationPanels = {Reveal(window, "weapon"),
                                      Panel<FinishCreationPanel>(window, "FinishCreationPanel")};
}

void CreationLayouts::BodyStageWindow(CharacterCreationWindow& window) {
    window.customizationStage = CustomizationStage::Body;
    // The reveal stores the look, so it comes before the editors: a paid choice is stored only by the result
    // step, after its purchase. The background it adds is no choice of the editors.
    window.characterCreationPanels = {
        Reveal(window, ""), Editor<BodySelectPanel>(window, "BodySelectPanel", BodyCategory),
        Editor<ClothesSelectPanel>(window, "ClothesSelectPanel", ClothesCategory),
        Panel<FinishCreationPanel>(window, "FinishCreationPanel")};
}

void CreationLayouts::RecustomizeWindow(CharacterCreationWindow& window) {
    // BodySelectPanel compares its stage with this value and then leaves out the random body and
    // clothes. Under another stage it would replace the look the player already has.
    window.customizationStage = CustomizationStage::Recustomize;
    window.characterCreationPanels = {Editor<BodySelectPanel>(window, "BodySelectPanel", BodyCategory),
                                      Panel<FinishCreationPanel>(window, "FinishCreationPanel")};
}

// The reveal panel opens this view only for a clan without new looks; for the others it confirms
// the model directly, and the confirm button made here plays no part.
void CreationLayouts::CustomizationUpgradedPopup(CustomizationUpgradedPopupView& view) {
    view.characterUIViewer = AddCharacterViewer(Under(view), ::Core::App::PreviewManager(), 600.0f);
    view.confirmButton = Button(Under(view), "ConfirmButton");
}

void CreationLayouts::ClanSelectPopup(ClanSelectPopupView& view) {
    view.clan = UI::CustomizationLayouts::ClanCard(Under(view));
    view.clanCarousel = UI::CustomizationLayouts::ClanCarousel(Under(view));
    view.infoButton = Button(Under(view), "InfoButton");
    // The apply, premium apply and buy buttons share one parent, apart from the info and close
    // buttons.
    auto* buttons = Under(Child(Under(view), "Buttons"));
    view.applySelectionButton = Button(buttons, "ApplySelectionButton");
    view.applyPremiumButton = Button(buttons, "ApplyPremiumButton");
    auto* buy = Button(buttons, "BuyButton");
    view.buyButton = buy;
    // The in-app button is added to the buy button's own object, so buyButton and buyIapButton are
    // two components of one object. Switching that object on or off affects both of them, and the
    // price card beneath it as well.
    auto* iap = Shop::UI::AddInAppButton(*buy->GetGameObject(), buy);
    view.buyIapButton = iap;
    view.equipmentCollectionDrawer = List(Under(view), "Equipment", &ClanEquipmentEntry);
    // The paid-clan product's price, on the buy control.
    auto* product = ChildWith<Shop::UI::ProductConfigDrawer>(Under(*buy), "ProductCard");
    auto* price = LocalizedLabel(Under(*product), "Price");
    // The term is only a placeholder, so the label has no fixed wording of its own. The label is
    // also put in the drawer's localizationParams, which ties it to the product that the card
    // draws.
    price->SetTerm("{[price]}");
    product->localizationParams = {price};
    view.productCard = product;
    // Closing is a different way out from applying: ClanSelectPanel passes its finish callback for
    // the close and its next callback for an applied clan.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void CreationLayouts::NameEnterPopup(NameEnterPopupView& view) {
    view.inputField = TextField(Under(view), "InputField");
    auto* line = Child(Under(view), "NameIncorrect");
    view.nameIncorrect = line;
    view.nameIncorrectText = LocalizedLabel(Under(line), "Text");
    // Letters and digits, 3 to 16 of them.
    view.inputValidator.regexValue = "^[A-Za-z0-9]+$";
    // The pattern and the two lengths are separate checks with their own messages. For example,
    // "ab" fits the pattern but is shorter than 3, "a-b" is long enough but has a character
    // outside the pattern, and a name of 17 letters passes the pattern but exceeds 16.
    view.inputValidator.inputValidatorErrorMsg = "name_error_symbols";
    view.inputValidator.textLengthMin = 3;
    view.inputValidator.textLengthMinError = "name_error_short";
    view.inputValidator.textLengthMax = 16;
    view.inputValidator.textLengthMaxError = "name_error_long";
    // The confirm button is registered as a close button: NameEnterPanel goes on to the next step
    // from the popup's hide, so confirming a name means closing the popup.
    view.closeButtons = {Button(Under(view), "ConfirmButton")};
}

void CreationLayouts::CharacterCreatedPopup(CharacterCreatedPopupView&) {}

}  // namespace Gameplay::Customization::Window
