#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UI/uGUIManager/LoadingPopupViewModel.h"

namespace UI::uGUIManager {

class UIManager;

// The ids under which callers file loading requests.
struct LoadingIds {
    static constexpr const char* DungeonLoading = "dungeon_loading";
    static constexpr const char* LocationLoading = "location_loading";
    static constexpr const char* SearchForRoomLoading = "search_for_room";
};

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
    // The same, filed under loadingId; a request still filed under it is closed first (with a warning).
    std::shared_ptr<LoadingPopupViewModel> ShowLoading(const std::string& loadingId,
                                                       std::string localizationKey,
                                                       LoadingPopupViewModel::BackgroundMode backgroundMode,
                                                       std::function<void()> closeCallback);
    // Closes the request (one that is not open changes nothing); the view then shows the newest request
    // still open, or hides when none is.
    void HideLoading(const std::shared_ptr<LoadingPopupViewModel>& loadingPopupViewModel);
    // Closes the request filed under id; an id not filed only logs a warning.
    void HideLoading(const std::string& id);
    // Forgets every open request and hides the view; the ids stay filed, no close callback runs.
    void ForceHideLoading();

    // Oldest first; the last one is on screen.
    const std::vector<std::shared_ptr<LoadingPopupViewModel>>& ActiveViewModels() const {
        return _activeViewModels;
    }
    bool IsFiled(const std::string& id) const { return _viewModelById.contains(id); }

private:
    void ShowView(const std::shared_ptr<LoadingPopupViewModel>& model);
    void HideView();

    UIManager& _uiManager;
    std::vector<std::shared_ptr<LoadingPopupViewModel>> _activeViewModels;
    std::map<std::string, std::shared_ptr<LoadingPopupViewModel>> _viewModelById;
};

}  // namespace UI::uGUIManager
