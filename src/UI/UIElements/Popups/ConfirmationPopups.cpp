/*
 * Implements three popups: confirming an action with a price, a dialog locked behind a toggle, and
 * a notice of missing storage. The views push model data into localized texts in Draw and forward
 * clicks to their model. The storage popup checks the free space again whenever the app regains
 * focus or resumes, and closes itself when there is enough. Listeners added in OnSubscribe for the
 * confirm button and the toggle are removed in OnUnsubscribe, with the base class called first
 * both times.
 */
#include "UI/UIElements/Popups/ConfirmationPopups.h"

#include <chrono>
#include <string>

#include "Core/App.h"
#include "Engine/Storage.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace UI::UIElements::Popups {

namespace {

void SetTerm(const Engine::Ref<Engine::Localize>& text, const std::string& term) {
    if (auto* live = text.Get()) live->SetTerm(term);
}

// Holds the model for the whole wait, so that a popup closed meanwhile does not free it under the check.
Tasks::Task<void> CheckLater(std::shared_ptr<NotEnoughtMemoryPopupViewModel> model, int delay) {
    co_await model->CheckEnoughSpaceAsync(delay);
}

}  // namespace

// The model is moved into the screen manager's call; on false the popup was never requested, so
// neither callback will run from it.
bool ShowActionActivationConfirmPopup(std::shared_ptr<ActionActivationConfirmPopupViewModel> model) {
    auto ui = Core::App::UIManager();
    if (!ui) return false;
    ui->ViewShow<ActionActivationConfirmPopupView, ActionActivationConfirmPopupViewModel>(
        "ActionActivationConfirmPopupView", std::move(model));
    return true;
}

void ActionActivationConfirmPopupViewModel::ProcessClickConfirm(bool remember) {
    // Runs a local copy, so a callback that itself clears the model's callbacks does not destroy
    // the function being executed.
    auto callback = confirmCallback;
    if (callback) callback(remember);
    // Cleared before hiding, so a second click or anything Hide triggers finds no confirm callback
    // left.
    ClearCallbacks();
    if (auto* view = BaseViewModel<>::View()) view->Hide();
}

void ActionActivationConfirmPopupView::ProcessClickConfirm() {
    // Without a toggle the answer counts as "do not remember".
    auto* toggle = rememberToggle.Get();
    if (auto model = Target()) model->ProcessClickConfirm(toggle != nullptr && toggle->IsOn());
}

void ActionActivationConfirmPopupView::OnEnable() {
    BasePopupView::OnEnable();
    // Switched off on each enable, so a tick from an earlier showing is not carried over to
    // another action.
    if (auto* toggle = rememberToggle.Get()) toggle->SetIsOn(false);
}

void ActionActivationConfirmPopupView::Draw(
    const std::shared_ptr<ActionActivationConfirmPopupViewModel>& model) {
    if (!model) return;
    SetTerm(titleText, model->titleText);
    SetTerm(bodyText, model->bodyText);
    SetTerm(rememberText, model->rememberText);
    SetTerm(confirmText, model->confirmText);
    // Only the blood part of the price reaches the text; other items in the price are not
    // mentioned.
    const auto blood =
        Gameplay::Player::InventoryItemPairArrayExtensions::TotalCount(model->price, BloodItemId);
    for (const auto& holder : localizationParams)
        if (auto* live = holder.Get()) live->SetParameterValue("price", std::to_string(blood));
}

void ActionActivationConfirmPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = confirmButton.Get()) button->OnClick().AddListener(_confirm);
}

void ActionActivationConfirmPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = confirmButton.Get()) button->OnClick().RemoveListener(_confirm);
}

// Reads the toggle itself and ignores the argument, so callers may pass any value. A missing
// toggle keeps the yes button disabled.
void ActionConfirmDialogPopupView::ProcessClickToggle(bool /*newValue*/) {
    auto* toggle = confirmToggle.Get();
    if (auto* button = yesButton.Get()) button->SetInteractable(toggle != nullptr && toggle->IsOn());
}

void ActionConfirmDialogPopupView::OnEnable() {
    DialogPopupView::OnEnable();
    if (auto* toggle = confirmToggle.Get()) toggle->SetIsOn(false);
    // Called directly because the toggle may already be off, in which case setting it need not
    // raise a change event, and the button must still start disabled.
    ProcessClickToggle(false);
}

void ActionConfirmDialogPopupView::OnSubscribe() {
    DialogPopupView::OnSubscribe();
    if (auto* toggle = confirmToggle.Get()) toggle->OnValueChanged().AddListener(_toggle);
}

void ActionConfirmDialogPopupView::OnUnsubscribe() {
    DialogPopupView::OnUnsubscribe();
    if (auto* toggle = confirmToggle.Get()) toggle->OnValueChanged().RemoveListener(_toggle);
}

// In megabytes, so SpaceRequired must use the same unit.
std::int64_t NotEnoughtMemoryPopupViewModel::SpaceAvailable() const {
    return Engine::Storage::FreeSpaceMegabytes();
}

Tasks::Task<void> NotEnoughtMemoryPopupViewModel::CheckEnoughSpaceAsync(int delay) {
    if (delay >= 1) co_await Tasks::Delay(std::chrono::milliseconds(delay), Tasks::DelayType::DeltaTime);
    // Redrawn before the test, so the popup shows the new free space if it stays open.
    if (auto* view = BaseViewModel<>::View()) view->Redraw();
    // Strictly less: with 500 required, 500 free keeps the popup open and 501 closes it.
    if (SpaceRequired < SpaceAvailable()) ProcessClickClose();
}

void NotEnoughtMemoryPopupViewModel::Clean() {
    Engine::Storage::OpenStorageSettings();
}

void NotEnoughtMemoryPopupViewModel::OnApplicationFocus(bool hasFocus) {
    // Focus usually returns after a visit to the storage settings; the short delay puts the check
    // after the return instead of inside the event.
    if (hasFocus) CheckEnoughSpaceAsync(100).Forget();
}

void NotEnoughtMemoryPopupViewModel::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) CheckEnoughSpaceAsync(100).Forget();
}

void NotEnoughtMemoryPopupView::OnCleanClicked() {
    Engine::Storage::OpenStorageSettings();
}

void NotEnoughtMemoryPopupView::Draw(const std::shared_ptr<NotEnoughtMemoryPopupViewModel>& model) {
    if (!model) return;
    const std::string spaceAvailable = std::to_string(Engine::Storage::FreeSpaceMegabytes());
    for (const auto& holder : localizationParams) {
        auto* live = holder.Get();
        // Unlike the other texts here, a missing holder is an error; holders before it in the list
        // have already been updated.
        if (live == nullptr)
            throw std::logic_error("NotEnoughtMemoryPopupView: a parameter holder is missing");
        live->SetParameterValue("space_available", spaceAvailable);
        live->SetParameterValue("space_required", std::to_string(model->SpaceRequired));
    }
}

void NotEnoughtMemoryPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The lambda captures the view, so the subscription must not outlive it.
    SubscribeButton(cleanButton.Get(), [this] { OnCleanClicked(); });
}

void NotEnoughtMemoryPopupView::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) StartCheck();
}

void NotEnoughtMemoryPopupView::OnApplicationPause(bool paused) {
    if (!paused) StartCheck();
}

void NotEnoughtMemoryPopupView::StartCheck() {
    // Does nothing without a model. Ownership moves into the waiting task, and Forget lets it run
    // without anyone awaiting it.
    if (auto model = Target()) CheckLater(std::move(model), 100).Forget();
}

}  // namespace UI::UIElements::Popups
