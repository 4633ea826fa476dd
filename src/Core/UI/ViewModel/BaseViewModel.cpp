/*
 * Closing runs in two stages: a close click clears handlers, has the UI manager hide the view and
 * calls back; AfterHide later notifies its listeners and its own callback.
 */
#include "Core/UI/ViewModel/BaseViewModel.h"

#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::UI::ViewModel {

void BaseViewModel<void, void>::ProcessClickClose() {
    Engine::Debug::Log(Engine::Format("{0} {1}", Engine::TypeName(typeid(*this)), "ProcessClickClose"));
    // Taken out first because ClearCallbacks nulls the member, which would lose the callback
    // before the last line runs it.
    auto closeCallback = std::move(_closeCallback);
    _closeCallback = nullptr;
    ClearCallbacks();
    if (auto uiManager = Core::App::UIManager()) uiManager->ViewHide(View());
    if (closeCallback) closeCallback();
}

void BaseViewModel<void, void>::AfterHide() {
    onAfterHide.Invoke();
    auto callback = std::move(_afterHideCallback);
    _afterHideCallback = nullptr;
    if (callback) callback();
}

void BaseViewModel<void, void>::ClearCallbacks() {
    onRefresh.Clear();
    _closeCallback = nullptr;
}

}  // namespace Core::UI::ViewModel
