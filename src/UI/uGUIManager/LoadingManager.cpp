/*
 * Keeps the loadings in progress in a list, newest last, and shows them through a single popup
 * view. Loadings can also be started under an id, which maps to the model so that the caller need
 * not hold it. Hiding one loading brings the newest remaining one into view, and the popup closes
 * when none is left.
 */
#include "UI/uGUIManager/LoadingManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Debug.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"

namespace UI::uGUIManager {

void LoadingManager::ShowView(const std::shared_ptr<LoadingPopupViewModel>& model) {
    _uiManager.ViewShow<LoadingPopupView, LoadingPopupViewModel>(LoadingPopupViewId, model);
}

void LoadingManager::HideView() {
    _uiManager.ViewHide<LoadingPopupView, LoadingPopupViewModel>(LoadingPopupViewId);
}

std::shared_ptr<LoadingPopupViewModel> LoadingManager::ShowLoading(
    std::string localizationKey, LoadingPopupViewModel::BackgroundMode backgroundMode,
    std::function<void()> closeCallback) {
    auto model = std::make_shared<LoadingPopupViewModel>(std::move(localizationKey), backgroundMode,
                                                         std::move(closeCallback), 0.0f, 1.0f, 3.0f);
    ShowView(model);
    _activeViewModels.push_back(model);
    return model;
}

std::shared_ptr<LoadingPopupViewModel> LoadingManager::ShowLoading(
    const std::string& loadingId, std::string localizationKey,
    LoadingPopupViewModel::BackgroundMode backgroundMode, std::function<void()> closeCallback) {
    if (_viewModelById.contains(loadingId)) {
        Engine::Debug::LogWarning("LoadingManager ShowLoading id: " + loadingId + " already shown");
        // The older loading under this id is hidden first, so that it does not stay in the list
        // with no id leading to it.
        HideLoading(loadingId);
    }
    auto model = ShowLoading(std::move(localizationKey), backgroundMode, std::move(closeCallback));
    _viewModelById[loadingId] = model;
    return model;
}

void LoadingManager::HideLoading(const std::shared_ptr<LoadingPopupViewModel>& loadingPopupViewModel) {
    auto it = std::find(_activeViewModels.begin(), _activeViewModels.end(), loadingPopupViewModel);
    // An unknown model removes nothing, but the view is still brought in line with the list.
    if (it != _activeViewModels.end()) _activeViewModels.erase(it);
    if (_activeViewModels.empty()) {
        HideView();
    } else {
        // With A, B and C active, hiding C shows B, while hiding A shows C again.
        ShowView(_activeViewModels.back());
    }
}

void LoadingManager::HideLoading(const std::string& id) {
    auto it = _viewModelById.find(id);
    if (it == _viewModelById.end()) {
        Engine::Debug::LogWarning("LoadingManager HideLoading id: " + id + " not found");
        return;
    }
    // The model is moved out because erasing the entry destroys the pointer it held, and the call
    // below still needs it.
    auto model = std::move(it->second);
    _viewModelById.erase(it);
    HideLoading(model);
}

void LoadingManager::ForceHideLoading() {
    // Drops every active loading at once, so no older one comes back into view.
    _activeViewModels.clear();
    HideView();
}

}  // namespace UI::uGUIManager
