/*
 * Shows the owned emotes as cards, passes a press on to the emote service and keeps the popup and
 * the slot in step with the result. A press travels from the card through the view's handler to
 * the view model, which calls ChangeEmoteStatus. The answer comes back in two ways: each card can
 * watch its emote's IsActive, and OnEmoteUpdated redraws the popup and the slot. Subscriptions
 * follow the life of their owner: bound target, subscribed view or enabled slot.
 */
#include "Gameplay/Lobby/Emotes/UI/EmotePopup.h"

#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Transform.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/UI/EmoteScreens.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Lobby::Emotes::UI {

namespace {

// References that no longer resolve to an object are skipped.
void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

// ---- card ----

void EmoteCardDrawer::Initialize(Handler onUseClicked, bool interactable) {
    // The popup calls this on each of its draws, so the handler is replaced and not added to. The
    // state is applied at once because the card may already be drawn.
    _onUseClicked = std::move(onUseClicked);
    _interactable = interactable;
    ApplyInteractable();
}

void EmoteCardDrawer::Draw(const EmotePtr& target) {
    if (!target) return;
    if (const auto& config = target->Config) {
        if (auto* name = nameLocalize.Get()) name->SetTerm(config->Name());
        if (auto* icon = emoteIconDrawer.Get()) icon->Bind(config->IconSprite());
        if (auto* handler = colorsPresetHandler.Get()) handler->ApplyValues(config->ColorsPreset());
    }
    // Runs even without a configuration: such a card keeps its old name and icon but still shows
    // whether its emote is active.
    OnActiveValueChanged(target->IsActive.Value());
    ApplyInteractable();
}

void EmoteCardDrawer::OnActiveValueChanged(bool isActive) {
    SetAllActive(selectedObjects, isActive);
}

void EmoteCardDrawer::ApplyInteractable() {
    SetAllActive(interactableObjects, _interactable);
}

// The local copy of the pointer keeps the emote alive while the handler runs, even if the card is
// bound to something else meanwhile.
void EmoteCardDrawer::OnUseButtonClicked() {
    auto target = Target();
    if (_interactable && _onUseClicked && target) _onUseClicked(target);
}

void EmoteCardDrawer::Subscribe(const EmotePtr& target) {
    for (const auto& button : useButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_use);
    // With reactivity off, the selection mark changes only when the card is drawn.
    if (isReactivityEnabled && target)
        _active = target->IsActive.OnValueChanged.Subscribe(
            [this](const bool& active) { OnActiveValueChanged(active); });
}

void EmoteCardDrawer::Unsubscribe(const EmotePtr& /*target*/) {
    // Removes the same _use action that Subscribe added, so a card bound again does not answer one
    // press twice.
    for (const auto& button : useButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_use);
    _active.Unsubscribe();
}

// ---- popup ----

EmotePopupViewModel::EmotePopupViewModel(std::shared_ptr<IEmoteManager> emoteManager)
    : BasePopupViewModel(nullptr),
      Emotes(emoteManager->EmotesInventory()),
      _emoteManager(std::move(emoteManager)) {}

// Asks for the opposite of the current state: pressing the active emote clears it, pressing
// another one makes that one active.
void EmotePopupViewModel::ProcessUseClicked(const EmotePtr& emoteData) {
    if (emoteData) _emoteManager->ChangeEmoteStatus(emoteData, !emoteData->IsActive.Value()).Forget();
}

// The lists are compared by pointer, not by id: the same emotes in new EmoteData objects count as
// a new list and are bound again.
void EmotePopupView::Draw(const std::shared_ptr<EmotePopupViewModel>& viewModel) {
    auto* cards = emoteCardsCollectionDrawer.Get();
    if (!viewModel || cards == nullptr) return;
    // The same list on a redraw: the cards stay bound.
    if (!_emotes || *_emotes != viewModel->Emotes)
        _emotes = std::make_shared<std::vector<EmotePtr>>(viewModel->Emotes);
    cards->Bind(_emotes);
    // Comes after Bind so that the handler reaches the cards of the list just bound.
    for (auto* item : cards->Items())
        if (auto* card = dynamic_cast<EmoteCardDrawer*>(item))
            card->Initialize([this](const EmotePtr& emote) { OnUseClicked(emote); }, true);
}

void EmotePopupView::OnUseClicked(const EmotePtr& emoteData) {
    if (auto viewModel = Target()) viewModel->ProcessUseClicked(emoteData);
}

void EmotePopupView::OnShow() {
    BasePopupView::OnShow();
    SnapToSelected().Forget();
}

// Stops the snap before the base class hides the view, the reverse of the order in OnShow.
void EmotePopupView::OnHide() {
    StopSnapToSelected();
    BasePopupView::OnHide();
}

void EmotePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto viewModel = Target())
        _emoteUpdated = viewModel->EmoteManager()->OnEmoteUpdated.Subscribe([this] { OnEmoteUpdated(); });
}

void EmotePopupView::OnUnsubscribe() {
    _emoteUpdated.Unsubscribe();
    BasePopupView::OnUnsubscribe();
}

void EmotePopupView::StopSnapToSelected() {
    _cancellationTokenSource.Stop();
}

Tasks::Task<void> EmotePopupView::SnapToSelected() {
    // The view model is looked up when the callback runs, not when the snap is requested, so a
    // view without one by then does not scroll.
    return _cancellationTokenSource.Run(*this, [this] {
        if (Target()) SnapToSelectedEmote();
    });
}

// Scrolls to the first card whose emote is active. With no such card the content returns to its
// origin, so an earlier scroll position is not kept.
void EmotePopupView::SnapToSelectedEmote() {
    auto* scroll = emoteScrollRect.Get();
    auto* content = emoteContent.Get();
    if (!scroll || !content) return;
    if (auto* cards = emoteCardsCollectionDrawer.Get())
        for (auto* item : cards->Items())
            if (auto* card = dynamic_cast<EmoteCardDrawer*>(item);
                card && card->Target() && card->Target()->IsActive.Value()) {
                Equipment::UI::SnapContentTo(*scroll, *content, *card->GetTransform(), true);
                return;
            }
    content->SetAnchoredPosition({0.0f, 0.0f});
}

// ---- slot ----

void EmoteSlot::OnEnable() {
    // The services are looked up again on each enable. If either is absent, the slot neither
    // subscribes nor draws.
    _equipmentManager = GameplayFlow::TryGameplayService<Equipment::IEquipmentManager>();
    _emoteManager = GameplayFlow::TryGameplayService<IEmoteManager>();
    if (!_equipmentManager || !_emoteManager) return;
    _emoteUpdated = _emoteManager->OnEmoteUpdated.Subscribe([this] { Redraw(); });
    StartWatching(
        *_equipmentManager, [this] { Redraw(); }, [this] { OnSlotClicked(); });
    // The subscriptions report later changes only, so the current state needs a draw of its own.
    Redraw();
}

void EmoteSlot::OnDisable() {
    _emoteUpdated.Unsubscribe();
    StopWatching();
}

// While the category is unavailable the active emote is not even asked for, so a locked slot gets
// no icon. An active emote without a configuration still counts as active, just with a null icon.
void EmoteSlot::Redraw() {
    if (!_equipmentManager || !_emoteManager) return;
    const bool available = _equipmentManager->IsAvailableEquipment(equipmentCategory);
    const auto active = available ? _emoteManager->ActiveEmote() : nullptr;
    DrawLook(available, active && active->Config ? active->Config->IconSprite() : nullptr, active != nullptr);
}

// The lock is checked first: a player who owns emotes but lacks the category gets the locked text,
// and the popup opens only when the category is available and at least one emote is owned.
void EmoteSlot::OnSlotClicked() {
    if (!_equipmentManager || !_emoteManager) return;
    if (!_equipmentManager->IsAvailableEquipment(equipmentCategory))
        ShowInfo(lockedKey);
    else if (_emoteManager->EmotesInventory().empty())
        ShowInfo(notFoundKey);
    else
        _emoteManager->OpenEmotesPopupView();
}

// ---- screens ----

void EmoteScreens::ShowEmotePopup() {
    auto manager = GameplayFlow::TryGameplayService<IEmoteManager>();
    // The view model's constructor reads the inventory through this pointer, so a missing service
    // has to end here.
    if (!manager) {
        Engine::Debug::LogError("EmoteScreens no emote service for EmotePopupView");
        return;
    }
    Core::App::RequireUIManager()->ViewShow<EmotePopupView, EmotePopupViewModel>(
        EmotePopupViewModel::ViewId, std::make_shared<EmotePopupViewModel>(manager));
}

}  // namespace Gameplay::Lobby::Emotes::UI
