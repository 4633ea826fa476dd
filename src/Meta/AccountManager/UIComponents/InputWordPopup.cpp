/*
 * Edits one word in a popup and reports it back through the model's callbacks. The view forwards
 * its slot's submit and deselect events to the model it is bound to: submitting leads to OnFinish,
 * deselecting or closing to OnClose. Both routes wait a frame before the popup goes away, and
 * first check that the view still shows the same model.
 */
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Engine/UI/EventSystem.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIComponents {

namespace {

void ClearSelection() {
    if (auto* system = Engine::EventSystem::Current()) system->SetSelectedGameObject(nullptr);
}

}  // namespace

InputWordPopupViewModel::InputWordPopupViewModel(std::int32_t wordIndex, std::string text,
                                                 WordCallback onFinish, WordCallback onClose,
                                                 Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      OnFinish(std::move(onFinish)),
      OnClose(std::move(onClose)),
      WordIndex(wordIndex),
      Text(std::move(text)) {}

void InputWordPopupViewModel::FinishInput(AccountKeyword* cell) {
    if (cell == nullptr) return;
    // Index and text are copied out of the cell, so the task does not depend on it after the wait.
    FinishInputAsync(cell->wordIndex(), cell->text()).Forget();
}

Tasks::Task<void> InputWordPopupViewModel::FinishInputAsync(std::int32_t wordIndex, std::string text) {
    // The bound view keeps the model alive; once it shows another model (or is gone) this one is left alone.
    Engine::Ref<InputWordPopupView> view(View());
    // Calls a copy, so the callback stays valid while it runs even if the member is cleared or
    // replaced.
    if (auto onFinish = OnFinish) onFinish(wordIndex, text);
    // Cleared before the wait, so a deselect that comes with the submit finds no OnClose and
    // cannot report the word a second time or end the screen's move to the next word.
    ClearCallbacks();
    co_await Tasks::NextFrame();
    auto* live = view.Get();
    if (live == nullptr || live->Target().get() != this) co_return;
    if (auto ui = Core::App::UIManager()) ui->ViewHide(live);
}

void InputWordPopupViewModel::HideWord(AccountKeyword*) {
    HideWordAsync().Forget();
}

Tasks::Task<void> InputWordPopupViewModel::HideWordAsync() {
    Engine::Ref<InputWordPopupView> view(View());
    // The wait gives a submit in the same frame time to clear the callbacks before this close
    // runs.
    co_await Tasks::NextFrame();
    auto* live = view.Get();
    if (live == nullptr || live->Target().get() != this) co_return;
    ProcessClickClose();
}

void InputWordPopupViewModel::ProcessClickClose() {
    auto* view = View();
    // Text holds the word from when the popup opened, so the view's current text is preferred;
    // without a view the original word is reported.
    const std::string text = view != nullptr ? view->Text() : Text;
    if (auto onClose = OnClose) onClose(WordIndex, text);
    BasePopupViewModel::ProcessClickClose();
}

void InputWordPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    OnFinish = nullptr;
    OnClose = nullptr;
}

std::string InputWordPopupView::Text() const {
    const auto* slot = wordSlot.Get();
    return slot != nullptr ? slot->text() : std::string();
}

void InputWordPopupView::Draw(const std::shared_ptr<InputWordPopupViewModel>& model) {
    ClearSelection();
    auto* slot = wordSlot.Get();
    if (slot == nullptr || !model) return;
    // The slot is reused from word to word, so it is reset before it is initialized and bound to
    // the new index.
    slot->Deinitialize();
    slot->Initialize();
    slot->Bind(model->WordIndex);
    slot->SetWord(model->Text, true);
}

void InputWordPopupView::OnShow() {
    BasePopupView::OnShow();
    SetSelectedSlotAsync().Forget();
}

Tasks::Task<void> InputWordPopupView::SetSelectedSlotAsync() {
    Engine::Ref<InputWordPopupView> self(this);
    // The slot is selected with a delay, and the popup may be hidden or destroyed by then. The
    // null check has to come first, because IsVisible reads this object.
    co_await Tasks::Delay(std::chrono::milliseconds(100));
    if (self.Get() == nullptr || !IsVisible()) co_return;
    if (auto* slot = wordSlot.Get()) slot->SetSelected();
}

void InputWordPopupView::OnHide() {
    BasePopupView::OnHide();
    // Releases the slot until the next Draw initializes it again.
    if (auto* slot = wordSlot.Get()) slot->Deinitialize();
    ClearSelection();
}

void InputWordPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* slot = wordSlot.Get()) {
        _finished = slot->OnInputFinished.Subscribe([this](AccountKeyword* cell) { FinishInput(cell); });
        _deselected = slot->OnInputDeselected.Subscribe([this](AccountKeyword* cell) { HideWord(cell); });
    }
}

void InputWordPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    _finished.Unsubscribe();
    _deselected.Unsubscribe();
}

void InputWordPopupView::HideWord(AccountKeyword* cell) {
    // The target is looked up when the event arrives, so it goes to the model shown at that
    // moment, or nowhere if there is none.
    if (auto model = Target()) model->HideWord(cell);
}

void InputWordPopupView::FinishInput(AccountKeyword* cell) {
    if (auto model = Target()) model->FinishInput(cell);
}

}  // namespace Meta::AccountManager::UIComponents
