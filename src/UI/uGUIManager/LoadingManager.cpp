#include "UI/uGUIManager/LoadingManager.h"

#include <algorithm>
#include <utility>

#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"

namespace UI::uGUIManager {

std::shared_ptr<LoadingPopupViewModel> LoadingManager::ShowLoading(
    std::string localizationKey, LoadingPopupViewModel::BackgroundMode backgroundMode,
    std::function<void()> closeCallback) {
    auto model = std::make_shared<LoadingPopupViewModel>(std::move(localizationKey), backgroundMode,
                                                         std::move(closeCallback), 0.0f, 1.0f, 3.0f);
    _uiManager.ViewShow<LoadingPopupView, LoadingPopupViewModel>(LoadingPopupViewId, model);
    _activeViewModels.push_back(model);
    return model;
}

void LoadingManager::HideLoading(const std::shared_ptr<LoadingPopupViewModel>& loadingPopupViewModel) {
    auto it = std::find(_activeViewModels.begin(), _activeViewModels.end(), loadingPopupViewModel);
    if (it != _activeViewModels.end()) _activeViewModels.erase(it);
    if (_activeViewModels.empty()) {
        _uiManager.ViewHide<LoadingPopupView>(LoadingPopupViewId);
    } else {
        _uiManager.ViewShow<LoadingPopupView, LoadingPopupViewModel>(LoadingPopupViewId,
                                                                     _activeViewModels.back());
    }
}

}  // namespace UI::uGUIManager
