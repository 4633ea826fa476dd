/*
 * Ties one loading overlay to a scope: the constructor shows it, and the stored view model marks
 * it as still up until Hide or the destructor takes it down.
 */
#include "Utils/TaskExtensions.h"

#include <stdexcept>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Utils::Extensions::Detail {

LoadingScope::LoadingScope(std::string localizationKey,
                           UI::uGUIManager::LoadingPopupViewModel::BackgroundMode backgroundMode,
                           std::function<void()> closeCallback)
    : _uiManager(Core::App::UIManager()) {
    if (!_uiManager) throw std::logic_error("ShowLoadingWhileExecuting: App::UIManager() is not set");
    _viewModel = _uiManager->LoadingManager().ShowLoading(std::move(localizationKey), backgroundMode,
                                                          std::move(closeCallback));
}

LoadingScope::~LoadingScope() {
    if (!_viewModel) return;
    // An exception leaving a destructor would terminate the program, so it is logged instead.
    try {
        Hide();
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
}

void LoadingScope::Hide() {
    if (!_viewModel) return;
    // Cleared before the call, so if HideLoading throws, the destructor finds nothing left and
    // does not try again.
    auto viewModel = std::move(_viewModel);
    _viewModel.reset();
    _uiManager->LoadingManager().HideLoading(viewModel);
}

}  // namespace Utils::Extensions::Detail
