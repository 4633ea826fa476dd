/*
 * Builds the object trees of the customization popups, panels and cards in code and stores each
 * created part in the field its view or drawer reads. The helpers at the top make small parts such
 * as price buttons, pickers, selectors and list entries, and the CustomizationLayouts methods join
 * them into whole screens. Entry builders are handed to List by address, so they share one shape:
 * take a parent, return the new object. An owner is made before its parts, because Under gives the
 * transform they are attached to. The layouts only wire the parts; the data is bound later by the
 * views and drawers.
 */
#include "Gameplay/Customization/UI/CustomizationLayouts.h"

#include <type_traits>

#include "Core/App.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/Drawers/LocalizedTextDrawer.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/Prefab.h"
#include "Engine/TypeName.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/Drawers/ClanCarouselDrawer.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/Drawers/ClothesCarouselDrawers.h"
#include "Gameplay/Customization/Drawers/CustomizationModifierDrawers.h"
#include "Gameplay/Customization/Drawers/EntityCustomizationInfoCollectionDrawer.h"
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/CreationPanels.h"
#include "Gameplay/Customization/Window/CustomizationPanels.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Customization::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Shared by the popups that show a character, so their viewers all get the same preview manager
// and the same setting.
CharacterUIViewer* Viewer(Engine::Component& view) {
    return AddCharacterViewer(Under(view), ::Core::App::PreviewManager(), 600.0f);
}

// The texts are filled by position as title, text, yes and no. All four are strings, so the
// compiler does not notice two of them swapped. Initialize is not called here: the button ignores
// presses until its screen hands it an environment.
ButtonWithPrice* PriceButton(Engine::Transform* parent, ButtonWithPrice::ConfirmTexts texts) {
    auto* button = ChildWith<ButtonWithPrice>(parent, "ConfirmButton");
    button->buttons = {Button(Under(*button), "Button")};
    button->buttonTexts = {LocalizedLabel(Under(*button), "Text")};
    auto* free = Child(Under(*button), "Free");
    auto* paid = Child(Under(*button), "Paid");
    button->activeForFree = {free};
    button->activeForPaid = {paid};
    // The price hangs under the Paid object and so disappears with it when ButtonWithPrice::Draw
    // finds no blood drops to pay; Draw can set the text in either case.
    button->price = ChildWith<Engine::Text>(Under(paid), "Price");
    button->confirmTexts = std::move(texts);
    return button;
}

// A picker waits hidden until a free colour or body shape is chosen.
template <class T>
T* Hidden(T* component) {
    // Turns off the whole object with its children and returns the component, so that a builder
    // can end with this call.
    component->GetGameObject()->SetActive(false);
    return component;
}

ColorPickerDialog* ColorPicker(Engine::Transform* parent) {
    auto* dialog = ChildWith<ColorPickerDialog>(parent, "ColorPicker");
    auto* wheel = Child(Under(*dialog), "ColorWheel");
    RectOf(wheel)->SetSizeDelta({300.0f, 300.0f});
    dialog->colorPicker = wheel->AddComponent<ColorWheel>();
    dialog->applyButton = Button(Under(*dialog), "ApplyButton");
    dialog->closeButton = Button(Under(*dialog), "CloseButton");
    return Hidden(dialog);
}

// The position is relative to the child's anchor, with y pointing up as usual in uGUI, so {0, 150}
// lies above the anchor and {150, -100} below it to the right.
Engine::RectTransform* Corner(Engine::Transform* parent, const char* name, Engine::Vector2 at) {
    auto* corner = RectOf(Child(parent, name));
    corner->SetAnchoredPosition(at);
    return corner;
}

// Three corners form a triangle: muscle at the top, fat at the lower right, skinny at the lower
// left. Points and value labels belong together by letter, so a corner can only change places
// along with its label. Measured from a centred anchor, the corners reach at most 150 units out
// and stay within the dialog's half size of 200.
BodyTypePickerDialog* BodyTypePicker(Engine::Transform* parent) {
    auto* dialog = ChildWith<BodyTypePickerDialog>(parent, "BodyTypePicker");
    auto* under = Under(*dialog);
    RectOf(dialog->GetGameObject())->SetSizeDelta({400.0f, 400.0f});
    dialog->pointA = Corner(under, "Muscle", {0.0f, 150.0f});
    dialog->pointB = Corner(under, "Fat", {150.0f, -100.0f});
    dialog->pointC = Corner(under, "Skinny", {-150.0f, -100.0f});
    dialog->valueA = LocalizedLabel(under, "MuscleValue");
    dialog->valueB = LocalizedLabel(under, "FatValue");
    dialog->valueC = LocalizedLabel(under, "SkinnyValue");
    // The term is a pattern with a parameter, not a localization key: with value set to 40 the
    // label reads "40%".
    for (auto* value : {dialog->valueA.Get(), dialog->valueB.Get(), dialog->valueC.Get()})
        value->SetTerm("{[value]}%");
    dialog->pointer = RectOf(Child(under, "Pointer"));
    dialog->applyButton = Button(under, "ApplyButton");
    dialog->closeButton = Button(under, "CloseButton");
    return Hidden(dialog);
}

// A selector's button and its selected, unselected and (when asked) locked looks under object.
template <class TSelector>
void SelectorParts(TSelector& selector, Engine::GameObject* object, bool locked) {
    // The child names are the same for all selectors, whatever they select. Without locked the
    // list of locked looks stays empty, as it does for the sub-categories; clans, clan entities,
    // sects and modifier cards ask for it.
    selector._buttons = {Button(Under(object), "SelectButton")};
    selector._selectedStateElements = {Child(Under(object), "Selected")};
    selector._unSelectedStateElements = {Child(Under(object), "Unselected")};
    if (locked) selector._lockedStateElements = {Child(Under(object), "Locked")};
}

// A sub-category's icon: the sprite drawer and the image it shows the sprite in.
::Core::UI::Drawers::SpriteDrawer* SubCategoryIcon(CustomizationSubCategoryDrawer& drawer, const char* name) {
    auto* icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(drawer), name);
    icon->images = {icon->GetGameObject()->AddComponent<Engine::Image>()};
    return icon;
}

// The selector sits on the entry's object and the drawer on a child, with the state looks beside
// the drawer. The selector is returned so that a caller can add what its own kind needs, as the
// carousel entry does with its canvas group.
template <class TSelector>
TSelector* SubCategoryIn(Engine::GameObject* object) {
    auto* selector = object->AddComponent<TSelector>();
    auto* drawer = ChildWith<CustomizationSubCategoryDrawer>(Under(object), "Drawer");
    drawer->nameText = LocalizedLabel(Under(*drawer), "Name");
    drawer->icon = SubCategoryIcon(*drawer, "Icon");
    drawer->iconActive = SubCategoryIcon(*drawer, "IconActive");
    drawer->freeState = {Child(Under(*drawer), "Free")};
    // The price text is a child of the Paid object, so showing or hiding that one object takes the
    // text along.
    auto* paid = Child(Under(*drawer), "Paid");
    drawer->paidState = {paid};
    drawer->priceText = ChildWith<Engine::Text>(Under(paid), "Price");
    selector->_drawer = drawer;
    SelectorParts(*selector, object, false);
    return selector;
}

Engine::GameObject* SubCategoryEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "SubCategory");
    SubCategoryIn<SubCategorySelector>(object);
    return object;
}

// Differs from SubCategoryEntry in the selector type and in the canvas group. The group is on the
// entry's own object and therefore acts on the drawer, the button and the state looks together.
Engine::GameObject* CarouselSubCategoryEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "SubCategory");
    auto* selector = SubCategoryIn<Drawers::CustomizationSubCategorySelectorDrawer>(object);
    selector->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    return object;
}

// Carousel spacing in canvas units, three entries in view, each move over in a third of a second.
template <class TCarousel>
void CarouselNumbers(TCarousel& carousel) {
    carousel.displayCount = 3;
    carousel.distanceActive = 160.0f;
    carousel.distanceInactive = 120.0f;
    carousel.speed = 3.0f;
    // The template keyword is required because the carousel's type depends on the template
    // parameter; without it the "<" would be read as a comparison.
    carousel.canvasGroup = carousel.GetGameObject()->template AddComponent<Engine::CanvasGroup>();
}

// The selectable form of a clan's entity, with price objects and all three state looks.
// ClanEntityCard is the form for display only.
Engine::GameObject* ClanEntityEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "Entity");
    auto* selector = object->AddComponent<Drawers::ClanEntitySelectorDrawer>();
    auto* drawer = ChildWith<Drawers::ClanEntityDrawer>(Under(object), "Drawer");
    drawer->_name = LocalizedLabel(Under(*drawer), "Name");
    drawer->_icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*drawer), "Icon");
    drawer->_activeForFree = {Child(Under(*drawer), "Free")};
    drawer->_activeForPaid = {Child(Under(*drawer), "Paid")};
    selector->_drawer = drawer;
    SelectorParts(*selector, object, true);
    return object;
}

// One text and nothing else, used for professions and features alike. It fits the plain list of
// terms that ClanDrawer binds to both.
Engine::GameObject* ClanTermEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "Term");
    object->AddComponent<::Core::UI::Drawers::LocalizedTextDrawer>()->localize =
        LocalizedLabel(Under(object), "Text");
    return object;
}

// The drawer sits on the entry's object itself and there is no selector or button, so an entity on
// the clan card can be looked at but not picked. The free and paid objects are left out too.
Engine::GameObject* ClanEntityCard(Engine::Transform* parent) {
    auto* object = Child(parent, "Entity");
    auto* drawer = object->AddComponent<Drawers::ClanEntityDrawer>();
    drawer->_name = LocalizedLabel(Under(object), "Name");
    drawer->_icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(object), "Icon");
    return object;
}

// Only the name, the two icons and the price objects are set. ClanDrawer::Draw skips whatever is
// unset, so the same drawer class serves this short entry and the full card from ClanCard.
Engine::GameObject* ClanEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "Clan");
    auto* selector = object->AddComponent<Drawers::ClanSelectorDrawer>();
    selector->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    auto* drawer = ChildWith<ClanDrawer>(Under(object), "Drawer");
    drawer->nameText = LocalizedLabel(Under(*drawer), "Name");
    drawer->_icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*drawer), "Icon");
    drawer->_icon_paid = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*drawer), "IconPaid");
    drawer->_activeForFree = {Child(Under(*drawer), "Free")};
    drawer->_activeForPaid = {Child(Under(*drawer), "Paid")};
    selector->_drawer = drawer;
    SelectorParts(*selector, object, true);
    // A list within a list entry: each clan in the carousel has its own selectable entities.
    selector->_entities = List(Under(object), "Entities", &ClanEntityEntry);
    return object;
}

// A modifier card of one kind: its selectable wrapper with the select button and the selected, unselected
// and locked looks, its drawer with the price group and what the kind shows.
template <class TSelector, class TCard>
Engine::GameObject* ModifierCard(Engine::Transform* parent) {
    Engine::GameObject* object = Child(parent, "Modifier");
    auto* selector = object->AddComponent<TSelector>();
    auto* card = ChildWith<TCard>(Under(object), "Drawer");
    auto* price = Child(Under(*card), "Price");
    card->priceGroup = price;
    card->price = ChildWith<Engine::Text>(Under(price), "Text");
    // Decided at compile time because _icon has a different type from card to card: an Image for
    // colours and backgrounds, a SpriteDrawer for blend shapes and textures. An ordinary if would
    // have to compile both assignments for every card.
    if constexpr (std::is_same_v<TCard, Drawers::CustomizationModifierColorDrawer> ||
                  std::is_same_v<TCard, Drawers::CustomizationModifierBackgroundDrawer>)
        card->_icon = ChildWith<Engine::Image>(Under(*card), "Icon");
    if constexpr (std::is_same_v<TCard, Drawers::CustomizationModifierBlendShapeDrawer> ||
                  std::is_same_v<TCard, Drawers::CustomizationModifierTextureDrawer>)
        card->_icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(*card), "Icon");
    // The comparison is by exact type, so a custom colour card does not count as a colour card.
    // The model, custom colour and custom blend shape cards match none of these branches and get
    // the price group alone.
    if constexpr (std::is_same_v<TCard, Drawers::CustomizationModifierTextureDrawer>)
        card->title = LocalizedLabel(Under(*card), "Title");
    selector->_drawer = card;
    SelectorParts(*selector, object, true);
    return object;
}

// The setting of one modifier kind: its card template (kept hidden under the list) and the list's content.
template <class TModifier, class TSelector, class TCard>
void ModifierKind(Drawers::CustomizationModifierCollectionDrawer& list) {
    // The list has to be complete before this runs: the template is placed under it, and its
    // container is copied into the setting below.
    Engine::GameObject* card = Engine::Prefab::Build(&ModifierCard<TSelector, TCard>, Under(list));
    card->SetActive(false);
    Drawers::ModifierDrawerSetting setting;
    // The id is made from the modifier's type and not written by hand, so it follows the class
    // when that is renamed. Whatever looks up a setting must form the name in the same way.
    setting.id = Engine::TypeName(typeid(TModifier));
    // Settings hold the common UIDrawer<> base, which lets cards with different selector types
    // share one list.
    setting.prefab = static_cast<::Core::UI::Drawers::UIDrawer<>*>(card->GetComponent<TSelector>());
    setting.container = list.container.Get();
    list.settings.push_back(std::move(setting));
}

// The modifier cards: one template per kind; a model card also stands for a kind no setting names.
Drawers::CustomizationModifierCollectionDrawer* ModifierCards(Engine::Transform* parent) {
    using namespace Drawers;
    using namespace Modifiers;
    auto* list = List<CustomizationModifierCollectionDrawer>(
        parent, "Modifiers",
        &ModifierCard<CustomizationModifierModelSelectorDrawer, CustomizationModifierModelDrawer>);
    // The first type argument serves only to make the id. A wrong modifier type would still
    // compile and register the card under another kind, so check all three types when adding a
    // line. A new kind without a line here falls back to the model card.
    ModifierKind<CustomizationModifierBackground, CustomizationModifierBackgroundSelectorDrawer,
                 CustomizationModifierBackgroundDrawer>(*list);
    ModifierKind<CustomizationModifierBlendShape, CustomizationModifierBlendShapeSelectorDrawer,
                 CustomizationModifierBlendShapeDrawer>(*list);
    ModifierKind<CustomizationModifierColor, CustomizationModifierColorSelectorDrawer,
                 CustomizationModifierColorDrawer>(*list);
    ModifierKind<CustomizationModifierCustomBlendShape, CustomizationModifierCustomBlendShapeSelectorDrawer,
                 CustomizationModifierCustomBlendShapeDrawer>(*list);
    ModifierKind<CustomizationModifierCustomColor, CustomizationModifierCustomColorSelectorDrawer,
                 CustomizationModifierCustomColorDrawer>(*list);
    ModifierKind<CustomizationModifierModel, CustomizationModifierModelSelectorDrawer,
                 CustomizationModifierModelDrawer>(*list);
    ModifierKind<CustomizationModifierTexture, CustomizationModifierTextureSelectorDrawer,
                 CustomizationModifierTextureDrawer>(*list);
    return list;
}

// A listener's widget (its button and the objects that mark the open panel), its price and its panel.
template <class TListener>
TListener* Listener(Engine::Transform* parent, const char* name, ColorPickerDialog* colorPicker,
                    Drawers::CustomizationModifierTextureWidget*& widget, Engine::Button*& button,
                    Engine::CanvasGroup*& panel) {
    // The widget, the button and the panel go back through reference parameters because the two
    // listener types keep them in fields with different names. What both types have in common, the
    // prices, the transition and the colour picker, is set here.
    auto* listener = ChildWith<TListener>(parent, name);
    Engine::Transform* under = Under(*listener);
    widget = ChildWith<Drawers::CustomizationModifierTextureWidget>(under, "Widget");
    button = Button(Under(*widget), "Button");
    widget->selectedObjects = {Child(Under(*widget), "Opened")};
    auto* price = Child(under, "Price");
    listener->priceGroups = {price};
    listener->priceTexts = {ChildWith<Engine::Text>(Under(price), "Text")};
    Engine::GameObject* panelObject = Child(under, "Panel");
    // The canvas group and the transition are on the same panel object, so both act on the whole
    // panel and on anything later placed under it.
    panel = panelObject->AddComponent<Engine::CanvasGroup>();
    listener->transition = panelObject->AddComponent<::Core::Transition::TransitionsGroup>();
    listener->colorPickerDialog = colorPicker;
    return listener;
}

// Takes an existing object instead of a parent, so it serves both the entries of the body popup's
// list and the single customization of the clothes popup.
EntityCustomizationInfoDrawer* EntityCustomizationIn(Engine::GameObject* object) {
    auto* drawer = object->AddComponent<EntityCustomizationInfoDrawer>();
    drawer->nameText = LocalizedLabel(Under(object), "Name");
    drawer->icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(Under(object), "Icon");
    drawer->modifiers = ModifierCards(Under(object));
    return drawer;
}

// The clothes' one entity customization: its textures open in their panel, its paid background colours
// in the premium panel (where the premium provider puts their cards).
void ClothesListeners(EntityCustomizationInfoDrawer& drawer, ColorPickerDialog* colorPicker) {
    auto* under = Under(drawer);
    // Both Listener calls write to these three variables. The texture listener's values must be
    // stored before the second call, which overwrites them with the premium ones.
    Drawers::CustomizationModifierTextureWidget* widget = nullptr;
    Engine::Button* button = nullptr;
    Engine::CanvasGroup* panel = nullptr;
    auto* textures =
        Listener<CustomizationTextureListener>(under, "TextureListener", colorPicker, widget, button, panel);
    textures->textureWidget = widget;
    textures->textureWidgetButton = button;
    textures->texturesCanvasGroup = panel;
    auto* premium = Listener<CustomizationPremiumBackgroundColorListener>(under, "PremiumColorListener",
                                                                          colorPicker, widget, button, panel);
    premium->premiumColorWidget = widget;
    premium->premiumColorWidgetButton = button;
    premium->colorsCanvasGroup = panel;
    drawer.customizationListeners = {textures, premium};
    // Without modifier cards there is nothing to redirect, and no provider is made.
    if (auto* cards = drawer.modifiers.Get()) {
        auto* provider = ChildWith<Drawers::CustomizationPremiumBackgroundColorContainerProvider>(
            Under(*cards), "Premium");
        // By now panel is the premium listener's panel. Moved above the second Listener call, this
        // line would put the colours in the texture panel. The provider itself stays under the
        // card list; only its container is in the panel.
        provider->_container = Under(Child(Under(*panel), "Colors"));
        cards->containerProviders = {provider};
    }
}

// Gives EntityCustomizationIn the shape List asks for, from a parent to the new object.
Engine::GameObject* EntityCustomizationEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "Customization");
    EntityCustomizationIn(object);
    return object;
}

// The sub-category list unless the popup places its sub-categories itself.
void PopupBase(CustomizationPopupView& view, const char* randomCategory, bool subCategoryList = true) {
    // Sets what the body and clothes popups have in common; each caller then adds its own lists.
    // Since the pickers are made here, a caller that passes them on must run this first.
    view.characterUIViewer = Viewer(view);
    view.currentSubCategory = ChildWith<CustomizationSubCategoryDrawer>(Under(view), "CurrentSubCategory");
    view.currentSubCategory->nameText = LocalizedLabel(Under(*view.currentSubCategory), "Name");
    view.currentSubCategory->icon = SubCategoryIcon(*view.currentSubCategory, "Icon");
    // With false, customizationSubCategories stays unset and the caller has to supply another way
    // to choose a sub-category, as the clothes popup does with its carousel.
    if (subCategoryList)
        view.customizationSubCategories = List(Under(view), "SubCategories", &SubCategoryEntry);
    view.confirmButton = PriceButton(
        Under(view), {"customization/customization_confirm_title", "customization/customization_confirm_text",
                      "customization/customization_confirm_yes", "customization/customization_confirm_no"});
    view.randomButton = Button(Under(view), "RandomButton");
    // Despite its name, the parameter becomes the view's customizationType: the category key in
    // which the body and clothes popups differ.
    view.customizationType = randomCategory;
    view.colorPickerDialog = ColorPicker(Under(view));
    view.bodyTypePickerDialog = BodyTypePicker(Under(view));
    auto* closeButtons = Child(Under(view), "CloseButtons");
    // The close button lies inside this container, so hiding the container removes the button as
    // well.
    view.closeButtonContainer = closeButtons;
    view.closeButtons = {Button(Under(closeButtons), "CloseButton")};
}

// Only the name is set, since SectDrawer::Draw skips texts without a label. A row in the list
// stays short while SectTexts shows the same sect in full.
Engine::GameObject* SectEntry(Engine::Transform* parent) {
    auto* object = Child(parent, "Sect");
    auto* selector = object->AddComponent<SectSelector>();
    auto* drawer = ChildWith<SectDrawer>(Under(object), "Drawer");
    drawer->nameText = LocalizedLabel(Under(*drawer), "Name");
    selector->_drawer = drawer;
    SelectorParts(*selector, object, true);
    return object;
}

// Sets all seven labels that SectDrawer::Draw can fill. The selection popup and the information
// popup both use it, so a text added here appears in both.
SectDrawer* SectTexts(Engine::Transform* parent) {
    auto* drawer = ChildWith<SectDrawer>(parent, "SectDrawer");
    auto* under = Under(*drawer);
    drawer->nameText = LocalizedLabel(under, "Name");
    drawer->title = LocalizedLabel(under, "Title");
    drawer->description = LocalizedLabel(under, "Description");
    drawer->qualities = LocalizedLabel(under, "Qualities");
    drawer->advantages = LocalizedLabel(under, "Advantages");
    drawer->disadvantages = LocalizedLabel(under, "Disadvantages");
    drawer->attributes = LocalizedLabel(under, "Attributes");
    return drawer;
}

// The panel type is a template parameter and is also returned, so the caller can put panels of
// different classes in one list.
template <class TPanel>
TPanel* Panel(Window::CharacterCreationWindow& window, const char* name) {
    auto* panel = ChildWith<TPanel>(Under(window), name);
    // Woken hidden: the window shows one panel at a time.
    panel->SetEditorData(0, ::Core::UI::UIElement::UiGroup::Main, ::Core::UI::UIElement::OnAwakeAction::Hide);
    return panel;
}

}  // namespace

// The viewer set here is the one the popup's view binds on draw and cleans on hide.
void CustomizationLayouts::ClanSelectionCompletePopup(ClanSelectionCompletePopupView& view) {
    view.characterUIViewer = Viewer(view);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// The stage and its panels are set together: the choice of the sect, then the end of the creation.
void CustomizationLayouts::SectStageWindow(Window::CharacterCreationWindow& window) {
    window.customizationStage = CustomizationStage::Sect;
    window.characterCreationPanels = {Panel<Window::SectSelectPanel>(window, "SectSelectPanel"),
                                      Panel<Window::FinishCreationPanel>(window, "FinishCreationPanel")};
}

// Keeps the sub-category list that PopupBase makes by default and adds previous and next buttons
// to it. The customizations are a list too, and each entry brings its own set of modifier cards.
void CustomizationLayouts::BodyCustomizationPopup(BodyCustomizationPopupView& view) {
    PopupBase(view, "customization_category_body");
    auto* controls = ChildWith<CustomizationSubcategoryControls>(Under(view), "SubCategoryControls");
    controls->previousCategoryButton = Button(Under(*controls), "PreviousButton");
    controls->nextCategoryButton = Button(Under(*controls), "NextButton");
    view.customizationSubcategoryControls = controls;
    view.customizations = List<Drawers::EntityCustomizationInfoCollectionDrawer>(
        Under(view), "Customizations", &EntityCustomizationEntry);
}

// Passes false because the carousel built below takes the place of the plain sub-category list.
void CustomizationLayouts::ClothesCustomizationPopup(ClothesCustomizationPopupView& view) {
    PopupBase(view, "customization_category_clothes", false);
    view.customizationInfoDrawer = EntityCustomizationIn(Child(Under(view), "Customization"));
    // Reads the colour picker that PopupBase stored in the view, so it cannot move above that
    // call. It also needs the customization drawer from the line before, to which it adds the
    // listeners.
    ClothesListeners(*view.customizationInfoDrawer, view.colorPickerDialog.Get());
    auto* carousel =
        ChildWith<Drawers::ClothesCustomizationSubCategoriesCarousel>(Under(view), "SubCategoriesCarousel");
    CarouselNumbers(*carousel);
    carousel->collection = List(Under(*carousel), "SubCategories", &CarouselSubCategoryEntry);
    // A second list beside the ordinary one, made with the same entry builder, so special
    // sub-categories look and select like the others. The slot is found by the sub-category's id,
    // and another special one needs its own pair below.
    auto* special = List<Drawers::ClothesCustomizationSpecialCategoriesDrawer>(
        Under(*carousel), "SpecialSubCategories", &CarouselSubCategoryEntry);
    // The background colours sit in their own slot beside the carousel.
    special->_subcategoryToSlotPairs = {
        {"Clothes_Background", Under(Child(Under(*special), "BackgroundSlot"))}};
    carousel->_specialCategoriesDrawer = special;
    view.subCategoriesCarousel = carousel;
}

// The full card: unlike the carousel entry, it sets every field ClanDrawer has.
ClanDrawer* CustomizationLayouts::ClanCard(Engine::Transform* parent) {
    auto* drawer = ChildWith<ClanDrawer>(parent, "ClanDrawer");
    auto* under = Under(*drawer);
    drawer->nameText = LocalizedLabel(under, "Name");
    drawer->_title = LocalizedLabel(under, "Title");
    drawer->_description = LocalizedLabel(under, "Description");
    // The header is separate from its list so that the drawer can hide it alone: a clan without
    // professions then shows no heading over an empty space. Features work the same way.
    drawer->_professionsHeader = Child(under, "ProfessionsHeader");
    drawer->_professions = List(under, "Professions", &ClanTermEntry);
    drawer->_featuresHeader = Child(under, "FeaturesHeader");
    drawer->_features = List(under, "Features", &ClanTermEntry);
    drawer->_entities = List(under, "Entities", &ClanEntityCard);
    drawer->_icon = ChildWith<::Core::UI::Drawers::SpriteDrawer>(under, "Icon");
    drawer->_icon_paid = ChildWith<::Core::UI::Drawers::SpriteDrawer>(under, "IconPaid");
    drawer->_symbol = ChildWith<::Core::UI::Drawers::SpriteDrawer>(under, "Symbol");
    drawer->_preview = ChildWith<::Core::UI::Drawers::SpriteDrawer>(under, "Preview");
    drawer->_background = ChildWith<::Core::UI::Drawers::SpriteDrawer>(under, "Background");
    drawer->_activeForFree = {Child(under, "Free")};
    drawer->_activeForPaid = {Child(under, "Paid")};
    return drawer;
}

// Takes its spacing and speed from CarouselNumbers, as the clothes carousel does, so a change
// there alters both.
Drawers::ClanCarouselDrawer* CustomizationLayouts::ClanCarousel(Engine::Transform* parent) {
    auto* carousel = ChildWith<Drawers::ClanCarouselDrawer>(parent, "ClanCarousel");
    CarouselNumbers(*carousel);
    carousel->collection = List(Under(*carousel), "Clans", &ClanEntry);
    return carousel;
}

// Pairs a list of short sect rows with one full text card. The price button is the same as in the
// customization popups but asks with the sect's own terms.
void CustomizationLayouts::SectSelectPopup(SectSelectPopupView& view) {
    view.characterUIViewer = Viewer(view);
    view.sectCollection = List(Under(view), "Sects", &SectEntry);
    view.sectDrawer = SectTexts(Under(view));
    view.confirmButton =
        PriceButton(Under(view), {"customization/sect_confirm_title", "customization/sect_confirm_text",
                                  "customization/sect_confirm_yes", "customization/sect_confirm_no"});
    view.aboutButton = Button(Under(view), "AboutButton");
}

// Texts and a close button only; there is no character viewer here.
void CustomizationLayouts::SectInfoPopup(SectInfoPopupView& view) {
    view.sectDrawer = SectTexts(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void CustomizationLayouts::SectSelectionCompletePopup(SectSelectionCompletePopupView& view) {
    view.characterUIViewer = Viewer(view);
    // A plain text and not a localized label, so whoever fills it must supply the finished wording
    // instead of a term.
    view.title = ChildWith<Engine::Text>(Under(view), "Title");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Customization::UI
