/*
 * Builds the object trees of the emote popup, its cards and the emote slot, and stores the created
 * parts in the reference fields that the drawers and views read later. EmotePopup hands EmoteCard
 * to the list as the builder of its cards. The card and the slot are assembled on an inactive
 * object and activated once their fields are filled.
 */
#include "Gameplay/Lobby/Emotes/UI/EmoteLayouts.h"

#include "Engine/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Gameplay/Lobby/Emotes/UI/EmotePopup.h"
#include "Gameplay/Lobby/Equipment/UI/EquipmentLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Lobby::Emotes::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::GameObject* EmoteCard(Transform* parent) {
    auto* object = Child(parent, "EmoteCard");
    object->SetActive(false);
    auto* card = object->AddComponent<EmoteCardDrawer>();
    card->nameLocalize = LocalizedLabel(Under(*card), "Name");
    auto* icon = ChildWith<Core::UI::Drawers::SpriteDrawer>(Under(*card), "Icon");
    icon->images = {icon->GetGameObject()->AddComponent<Engine::Image>()};
    card->emoteIconDrawer = icon;
    // The use button sits below this object, so a card that is not interactable loses its button
    // along with it, while the name, icon and selection mark stay.
    auto* interactable = Child(Under(*card), "Interactable");
    card->interactableObjects = {interactable};
    card->useButtons = {Button(Under(interactable), "UseButton")};
    card->selectedObjects = {Child(Under(*card), "Selected")};
    card->colorsPresetHandler = object->AddComponent<Utils::ValueChangers::ColorsPresetHandler>();
    object->SetActive(true);
    return object;
}

}  // namespace

void EmoteLayouts::EmotePopup(EmotePopupView& view) {
    auto* cards = List(Under(view), "Emotes", &EmoteCard);
    view.emoteCardsCollectionDrawer = cards;
    auto* scroll = cards->GetGameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(cards->ContainerRect());
    // The list's own object is the window and its container is the part that moves. The view gets
    // the same container as emoteContent, because SnapToSelectedEmote has to move what the scroll
    // rect scrolls.
    scroll->SetViewport(RectOf(cards->GetGameObject()));
    view.emoteScrollRect = scroll;
    view.emoteContent = cards->ContainerRect();
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

EmoteSlot* EmoteLayouts::Slot(Transform* parent, const std::string& category) {
    auto* object = Child(parent, "EmoteSlot");
    // EmoteSlot::OnEnable draws at once and asks for the equipment category, so SlotParts has to
    // run before the object becomes active.
    object->SetActive(false);
    auto* slot = object->AddComponent<EmoteSlot>();
    Equipment::UI::EquipmentLayouts::SlotParts(*slot, category, "emote/slot_locked", "emote/slot_not_found");
    object->SetActive(true);
    return slot;
}

}  // namespace Gameplay::Lobby::Emotes::UI
