#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {

class UIManager;

// The open loading requests as a stack over the one view "LoadingPopupView": the newest request is on
// screen, closing it brings the previous one back, and the view hides when none is left. Main thread.
class LoadingManager {
public:
    static constexpr const char* LoadingPopupViewId = "LoadingPopupView";

    explicit LoadingManager(UIManager& uiManager) : _uiManager(uiManager) {}

    // Opens a request whose bar fills from 0 to 1 in 3 s, shows the view with it and returns it.
    std::shared_ptr<LoadingPopupViewModel> ShowLoading(std::string localizationKey,
                                                       LoadingPopupViewModel::BackgroundMode backgroundMode,
                                                       std::function<void()> closeCallback);
    // Closes the request (one that is not open changes nothing); the view then shows the newest request
    // still open, or hides when none is.
    void HideLoading(const std::shared_ptr<LoadingPopupViewModel>& loadingPopupViewModel);

    // Oldest first; the last one is on screen.
    const std::vector<std::shared_ptr<LoadingPopupViewModel>>& ActiveViewModels() const {
        return _activeViewModels;
    }

private:
    UIManager& _uiManager;
    std::vector<std::shared_ptr<LoadingPopupViewModel>> _activeViewModels;
};

}  // namespace UI::uGUIManager
