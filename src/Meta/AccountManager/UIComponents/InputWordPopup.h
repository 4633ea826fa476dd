#pragma once

// The popup in which the player types one recovery word ("InputWordPopupView"): one word cell, focused
// 100 ms after the popup is shown. Submitting hands the word on (OnFinish) and hides the popup a frame
// later; leaving the cell or closing the popup hands the typed text back (OnClose) and closes it. The
// word is a secret and is never logged. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIComponents {

class InputWordPopupView;

class InputWordPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<InputWordPopupView, InputWordPopupViewModel> {
public:
    static constexpr const char* ViewId = "InputWordPopupView";
    using WordCallback = std::function<void(std::int32_t wordIndex, const std::string& text)>;

    InputWordPopupViewModel(std::int32_t wordIndex, std::string text, WordCallback onFinish,
                            WordCallback onClose, Callback closeCallback);

    WordCallback OnFinish;
    WordCallback OnClose;
    std::int32_t WordIndex;
    std::string Text;

    void FinishInput(AccountKeyword* cell);
    Tasks::Task<void> FinishInputAsync(std::int32_t wordIndex, std::string text);
    void HideWord(AccountKeyword* cell);
    Tasks::Task<void> HideWordAsync();
    // OnClose with the cell's current text, then the base close.
    void ProcessClickClose() override;
    void ClearCallbacks() override;
};

class InputWordPopupView final
    : public Core::UI::ViewModel::BasePopupView<InputWordPopupView, InputWordPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<AccountKeyword> wordSlot;

    // The cell's current text.
    std::string Text() const;
    Tasks::Task<void> SetSelectedSlotAsync();
    void HideWord(AccountKeyword* cell);
    void FinishInput(AccountKeyword* cell);

protected:
    void OnShow() override;
    void OnHide() override;
    void Draw(const std::shared_ptr<InputWordPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Subscription _finished;
    Engine::Subscription _deselected;
};

}  // namespace Meta::AccountManager::UIComponents
