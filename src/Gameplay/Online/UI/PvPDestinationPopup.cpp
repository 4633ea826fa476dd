/*
 * Drives the popup that tells a player what entering the arena costs and lets them try again once
 * they qualify. The view model formats the text once and asks the supplied condition anew at each
 * draw; the view redraws when health or the blood drop count changes, which is how the button
 * follows the condition. A click runs the join callback at most once, clears the remaining
 * callbacks and then hides the view.
 */
#include "Gameplay/Online/UI/PvPDestinationPopup.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::UI {

PvPDestinationPopupViewModel::PvPDestinationPopupViewModel(
    Callback joinCallback, Callback closeCallback, std::function<bool()> joinAvailableProvider,
    std::int32_t healthToEnter, std::int32_t bloodPrice,
    std::shared_ptr<IOnlinePopupsEnvironment> environment)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
      _joinCallback(std::move(joinCallback)),
      _joinAvailableProvider(std::move(joinAvailableProvider)),
      _environment(std::move(environment)) {
    // Checked before the next statement, which calls Translate on it. The text is fixed from here
    // on: with health 50 and price 3, {0} becomes 50 and {1} becomes 3 for the popup's whole life.
    if (!_environment) throw std::invalid_argument("PvPDestinationPopupViewModel needs an environment");
    _localizedDescription =
        Engine::Format(_environment->Translate(DescriptionKey), healthToEnter, bloodPrice);
}

void PvPDestinationPopupViewModel::ProcessStartBattle() {
    Engine::Debug::Log(Engine::Format("{0} {1}", Engine::TypeName(typeid(*this)), "ProcessStartBattle"));
    // The callback is taken out of the member before it runs, so a second click, or a call made
    // from inside join, finds it empty. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    auto join = std::move(_joinCallback);
    _joinCallback = nullptr;
    if (join) join();
    ClearCallbacks();
    if (auto ui = Core::App::UIManager()) ui->ViewHide(BaseViewModel<>::View());
}

void PvPDestinationPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _joinCallback = nullptr;
    _joinAvailableProvider = nullptr;
}

void PvPDestinationPopupView::Draw(const std::shared_ptr<PvPDestinationPopupViewModel>& model) {
    if (!model) return;
    if (auto* text = descriptionText.Get()) text->SetText(model->LocalizedDescription());
    if (auto* button = battleButton.Get()) button->SetInteractable(model->IsJoinAvailable());
}

void PvPDestinationPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = battleButton.Get()) button->OnClick().AddListener(_startBattle);
    const auto model = Target();
    const auto player = model ? model->Environment()->Player() : nullptr;
    // Without a player the button still has its listener, but nothing triggers a redraw from here.
    if (!player) return;
    _health =
        player->CurrentHealthObservable.OnValueChanged.Subscribe([this](const std::uint32_t&) { Redraw(); });
    // GetItemOrCreate provides an item to listen to even when the player has no blood drops yet,
    // so gaining the first one also updates the button.
    _bloodDrops = player->Inventory()
                      .GetItemOrCreate(PvPDestinationPopupViewModel::BloodDropId)
                      ->OnCountChanged.Subscribe([this](std::int32_t) { Redraw(); });
}

void PvPDestinationPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = battleButton.Get()) button->OnClick().RemoveListener(_startBattle);
    // Both handlers capture this view, so they must not outlast its subscription.
    _health.Unsubscribe();
    _bloodDrops.Unsubscribe();
}

void PvPDestinationPopupView::StartBattle() {
    if (auto model = Target()) model->ProcessStartBattle();
}

}  // namespace Gameplay::Online::UI
