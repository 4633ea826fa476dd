/*
 * Goes through the character creation screens by pressing their own buttons, polled once per frame
 * from Update. Each screen is looked up by its view id and handed to a step that returns true only
 * when its answer was given; a step that merely tapped an entry returns false and reads the result
 * back from the screen in a later frame. AnswerOnce keeps one flag per screen and clears it when
 * the screen goes, so a screen shown again is answered again. The two look editors need many steps
 * in one showing and keep their progress in an EditorWalk instead. The sect has a second half,
 * ConfirmSect, which runs only while its screen shows and ChooseSect has succeeded.
 */
#include "CreationWalk.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace ClientProgram {

namespace {

namespace Creation = Gameplay::Customization::Window;
namespace Screens = Gameplay::Customization::UI;

// A screen takes its buttons once shown and lets them go when answered.
bool Press(Engine::Button* button) {
    // The button's own answer is part of the result, so a step counts as done only if the press
    // was taken; otherwise it is tried again next frame.
    return button != nullptr && button->GetGameObject()->ActiveInHierarchy() &&
           button->OnClick().ListenerCount() > 0 && button->Press();
}

template <class TView>
TView* Shown(::UI::uGUIManager::UIManager& ui, const char* viewId) {
    // Null stands for both a view that does not exist and one that is hidden; AnswerOnce and
    // WalkEditor take either as the end of the showing.
    auto* view = ui.GetUiElement<TView>(viewId, false, nullptr, -1);
    return view && view->IsVisible() ? view : nullptr;
}

// Whether the answer of a screen was given: set once per showing, cleared when the screen is gone.
template <class TView, class TAnswer>
void AnswerOnce(TView* view, bool& answered, TAnswer answer) {
    // For a screen shown for four frames whose step returns false, false, true, the step runs
    // three times and rests in the fourth frame; the first frame without the view makes it ready
    // for the next showing.
    if (!view)
        answered = false;
    else if (!answered)
        answered = answer(*view);
}

// The entity customizations an editor shows now: the body editor's list, or the clothes editor's one.
std::vector<Screens::EntityCustomizationInfoDrawer*> ShownCustomizations(
    Screens::CustomizationPopupView& popup) {
    // The two editors hold their drawers differently, one in a list and one as a single drawer.
    // Another kind of popup gives an empty result, and WalkEditor then goes on without picking.
    std::vector<Screens::EntityCustomizationInfoDrawer*> shown;
    if (auto* body = dynamic_cast<Screens::BodyCustomizationPopupView*>(&popup)) {
        if (auto* list = body->customizations.Get())
            for (auto* item : list->Items())
                if (auto* drawer = dynamic_cast<Screens::EntityCustomizationInfoDrawer*>(item))
                    shown.push_back(drawer);
    } else if (auto* clothes = dynamic_cast<Screens::ClothesCustomizationPopupView*>(&popup)) {
        if (auto* drawer = clothes->customizationInfoDrawer.Get()) shown.push_back(drawer);
    }
    return shown;
}

// Taps the first choice of the customization other than its current one and other than a free colour or
// shape (those open a picker); false when there is none to tap.
bool PickOther(Screens::EntityCustomizationInfoDrawer& drawer) {
    const auto entity = drawer.Target();
    auto* list = drawer.modifiers.Get();
    if (!entity || !list) return false;
    namespace Modifiers = Gameplay::Customization::Modifiers;
    // Skipping the current choice makes sure the look really changes. With a selected choice, a
    // custom colour and a plain one in the list, the plain one is tapped; if its press is refused,
    // the search goes on behind it.
    for (auto* item : list->Items()) {
        auto* selector = dynamic_cast<Screens::ModifierSelector*>(item);
        const auto model = selector ? selector->Target() : nullptr;
        if (!model || !model->target || model->selected() || selector->_buttons.empty()) continue;
        const auto* modifier = model->target.get();
        if (dynamic_cast<const Modifiers::CustomizationModifierCustomColor*>(modifier) ||
            dynamic_cast<const Modifiers::CustomizationModifierCustomBlendShape*>(modifier))
            continue;
        if (!Press(selector->_buttons.front().Get())) continue;
        Engine::Debug::Log("Client picks " + modifier->Id() + " for " + entity->Customization().id);
        return true;
    }
    return false;
}

}  // namespace

// Runs every frame for both editors. In each sub-category it picks in one frame and presses the
// confirm button in a later one, until the price dialog asks and is answered.
void CreationWalk::WalkEditor(Screens::CustomizationPopupView* popup, EditorWalk& walk) {
    if (!popup) {
        // The whole progress is forgotten when the editor goes, so the next showing starts with no
        // sub-category picked.
        walk = {};
        return;
    }
    const auto model = popup->Target();
    auto* button = popup->confirmButton.Get();
    const auto ui = Core::App::UIManager();
    if (!model || !button || button->buttons.empty() || !ui || walk.confirmed) return;
    using Dialog = ::UI::UIElements::Popups::DialogPopupView;
    // Checked before the picks because the dialog lies over the editor. Its id is shared, so the
    // title has to match this button's own text; a dialog with another title is left alone, and
    // the editor under it is not touched either.
    if (auto* dialog = Shown<Dialog>(*ui, Screens::ButtonWithPrice::DialogId)) {
        const auto asked = dialog->Target();
        if (asked && asked->title == button->confirmTexts.title && Press(dialog->yesButton.Get())) {
            Engine::Debug::Log(std::string("Client confirms the look in ") +
                               Screens::ButtonWithPrice::DialogId);
            walk.confirmed = true;
        }
        return;
    }
    const auto sub = model->Selected();
    const std::string current = sub ? sub->Name() : std::string();
    if (!walk.picked.contains(current)) {
        for (auto* drawer : ShownCustomizations(*popup))
            if (drawer) PickOther(*drawer);
        // Marked even if no drawer had another choice to offer, or the walk would stay in such a
        // sub-category for ever.
        walk.picked.insert(current);
        return;
    }
    // Once per sub-category: the press walks on to the next one or asks.
    if (walk.pressedIn == current) return;
    // A refused press leaves pressedIn as it was and is repeated next frame. A taken one blocks
    // further presses until the selected sub-category has another name.
    if (Press(button->buttons.front().Get())) walk.pressedIn = current;
}

void CreationWalk::Update() {
    const auto ui = Core::App::UIManager();
    if (!ui) return;
    // The steps are passed as plain functions, which works because they are static members; they
    // keep nothing between frames and read their progress from the screen.
    AnswerOnce(Shown<Creation::ClanSelectPopupView>(*ui, Creation::ClanSelectPopupViewModel::ViewId),
               _clanChosen, &ChooseClan);
    AnswerOnce(Shown<Creation::NameEnterPopupView>(*ui, Creation::NameEnterPopupViewModel::ViewId), _named,
               &EnterName);

    auto* sect = Shown<Screens::SectSelectPopupView>(*ui, Screens::SectSelectPopupViewModel::ViewId);
    AnswerOnce(sect, _sectChosen, &ChooseSect);
    // The dialog can be looked for in the very frame ChooseSect succeeds; if it is not up yet,
    // ConfirmSect returns false and is asked again. Losing the sect screen clears both flags.
    if (!sect || !_sectChosen)
        _sectConfirmed = false;
    else if (!_sectConfirmed)
        _sectConfirmed = ConfirmSect(*sect);

    // The editor that is not shown arrives as null, which resets only its own record.
    WalkEditor(Shown<Screens::BodyCustomizationPopupView>(*ui, "BodyCustomizationPopupView"), _bodyEditor);
    WalkEditor(Shown<Screens::ClothesCustomizationPopupView>(*ui, "ClothesCustomizationPopupView"),
               _clothesEditor);
    AnswerOnce(Shown<Creation::CustomizationUpgradedPopupView>(
                   *ui, Creation::CustomizationUpgradedPopupViewModel::ViewId),
               _revealConfirmed, [](Creation::CustomizationUpgradedPopupView& popup) {
                   // The player watches the reveal to its end.
                   if (popup.IsRevealing() || !Press(popup.confirmButton.Get())) return false;
                   Engine::Debug::Log("Client confirms the reveal");
                   return true;
               });

    // The result popups after each stage, and the rate-us prompt that closing one may bring up.
    const auto closes = [this](const char* viewId) {
        return [this, viewId](auto& popup) {
            if (popup.closeButtons.empty() || !Press(popup.closeButtons.front().Get())) return false;
            Engine::Debug::Log(std::string("Client closes ") + viewId);
            // Closing a result popup allows one more press on the rate-us prompt; closing the
            // prompt sets the flag again.
            _rateUsClosed = false;
            return true;
        };
    };
    using ClanDone = Screens::ClanSelectionCompletePopupViewModel;
    using SectDone = Screens::SectSelectionCompletePopupViewModel;
    AnswerOnce(Shown<Screens::ClanSelectionCompletePopupView>(*ui, ClanDone::ViewId), _clanPopupClosed,
               closes(ClanDone::ViewId));
    AnswerOnce(Shown<Screens::SectSelectionCompletePopupView>(*ui, SectDone::ViewId), _sectPopupClosed,
               closes(SectDone::ViewId));
    if (!_rateUsClosed && (_clanPopupClosed || _sectPopupClosed))
        if (auto* rateUs = Shown<Gameplay::Lobby::RateUs::RateUsPopupView>(
                *ui, Gameplay::Lobby::RateUs::RateUsPopupViewModel::ViewId);
            rateUs && !rateUs->closeButtons.empty() && Press(rateUs->closeButtons.front().Get())) {
            Engine::Debug::Log(std::string("Client closes ") +
                               Gameplay::Lobby::RateUs::RateUsPopupViewModel::ViewId);
            _rateUsClosed = true;
        }
}

// Takes at least two frames if the wanted clan is not selected yet: the first taps its entry and
// returns false, a later one finds the model's selection equal to it and applies.
bool CreationWalk::ChooseClan(Creation::ClanSelectPopupView& popup) {
    const auto model = popup.Target();
    auto* apply = popup.applySelectionButton.Get();
    auto* carousel = popup.clanCarousel.Get();
    auto* list = carousel ? carousel->collection.Get() : nullptr;
    if (!model || !apply || !list) return false;
    // The carousel's first free clan: its entry is tapped, then (once chosen) the apply button.
    for (auto* item : list->Items()) {
        auto* entry = dynamic_cast<Gameplay::Customization::Drawers::ClanSelectorDrawer*>(item);
        const auto target = entry ? entry->Target() : nullptr;
        const auto clan = target ? target->target : nullptr;
        // A clan implies an entry, as it was reached through one, so entry needs no check of its
        // own here.
        if (!clan || clan->PaidClan() || !clan->Available() || entry->_buttons.empty()) continue;
        const auto chosen = model->Selected();
        // The result of the tap is not needed: the next frame compares the model's selection again
        // and taps once more if it did not change.
        if (!chosen || chosen->id != clan->id) {
            Press(entry->_buttons.front().Get());
            return false;
        }
        // The conditions of Press are spelled out because the equipment has to be logged before
        // the press, while the screen still lists it.
        if (!apply->GetGameObject()->ActiveInHierarchy() || apply->OnClick().ListenerCount() == 0)
            return false;
        // What the screen lists of the clan's starting equipment.
        std::string equipment;
        if (auto* pieces = popup.equipmentCollectionDrawer.Get())
            for (auto* piece : pieces->Items())
                if (auto* button = dynamic_cast<Creation::CustomizationEquipmentButton*>(piece);
                    button && button->Target())
                    equipment += " " + button->Target()->StaticId();
        Engine::Debug::Log("Client sees the clan's equipment" + equipment);
        Engine::Debug::Log("Client chooses the clan " + std::to_string(clan->id));
        apply->Press();
        return true;
    }
    return false;
}

bool CreationWalk::EnterName(Creation::NameEnterPopupView& popup) {
    auto* field = popup.inputField.Get();
    auto* confirm = popup.closeButtons.empty() ? nullptr : popup.closeButtons.front().Get();
    if (!field || !confirm || !popup.Target()) return false;
    // Fills the field once; later frames find it not empty and only wait for the confirm button,
    // so the name stays the same during the check.
    if (field->GetText().empty()) {
        field->SetText(Creation::NameEnterPopupViewModel::RandomName(10));
        return false;
    }
    // The server check enables confirm.
    if (!confirm->IsInteractable() || confirm->OnClick().ListenerCount() == 0) return false;
    Engine::Debug::Log("Client names the character " + field->GetText());
    confirm->Press();
    return true;
}

bool CreationWalk::ChooseSect(Screens::SectSelectPopupView& popup) {
    const auto model = popup.Target();
    // Without the player's data the prices cannot be compared, so the step waits for it.
    const auto player = Gameplay::GameplayFlow::GameplayServices::TryPlayerInfo();
    auto* button = popup.confirmButton.Get();
    auto* list = popup.sectCollection.Get();
    if (!model || !player || !button || button->buttons.empty() || !list) return false;
    // The list's first enabled sect whose price the player holds: its entry is tapped, then (once chosen)
    // the confirm button.
    for (auto* item : list->Items()) {
        auto* entry = dynamic_cast<Screens::SectSelector*>(item);
        const auto target = entry ? entry->Target() : nullptr;
        const auto sect = target ? target->target : nullptr;
        // Entries that fail are passed over, and the first that fits decides the frame, as both
        // ways on from it return. Later entries are therefore not tapped while it stays eligible.
        if (!sect || !sect->Available() || !player->Inventory().ContainsItems(sect->price) ||
            entry->_buttons.empty())
            continue;
        if (!target->selected()) {
            Press(entry->_buttons.front().Get());
            return false;
        }
        // This press brings up the price question rather than ending the choice; ConfirmSect
        // answers it.
        if (!Press(button->buttons.front().Get())) return false;
        Engine::Debug::Log("Client chooses the sect " + std::to_string(sect->id));
        return true;
    }
    return false;
}

// The dialog is the same one the look editors use, so it is told apart by the title that the sect
// screen's own button gives it.
bool CreationWalk::ConfirmSect(Screens::SectSelectPopupView& popup) {
    const auto ui = Core::App::UIManager();
    auto* button = popup.confirmButton.Get();
    if (!ui || !button) return false;
    using Dialog = ::UI::UIElements::Popups::DialogPopupView;
    auto* dialog = Shown<Dialog>(*ui, Screens::ButtonWithPrice::DialogId);
    const auto model = dialog ? dialog->Target() : nullptr;
    // A model implies a dialog, so the yes button is read only when one is shown, and it is
    // pressed only after the title has matched.
    if (!model || model->title != button->confirmTexts.title || !Press(dialog->yesButton.Get())) return false;
    Engine::Debug::Log(std::string("Client confirms the sect in ") + Screens::ButtonWithPrice::DialogId);
    return true;
}

}  // namespace ClientProgram
