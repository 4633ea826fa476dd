/*
 * Opens two stock popups through the manager's typed view calls, each under its registered string
 * id.
 */
#include <memory>
#include <utility>

#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace UI::uGUIManager {

using UI::UIElements::Popups::InfoPopupView;
using UI::UIElements::Popups::InfoPopupViewModel;
using UI::UIElements::Popups::ToastPopupView;
using UI::UIElements::Popups::ToastPopupViewModel;

void UIManager::ViewToast(std::shared_ptr<ToastPopupViewModel> viewModel, bool queued) {
    // Both branches move viewModel away, so nothing after the if may use it.
    if (queued)
        ViewShowQueued<ToastPopupView, ToastPopupViewModel>("ToastPopup", std::move(viewModel));
    else
        ViewShow<ToastPopupView, ToastPopupViewModel>("ToastPopup", std::move(viewModel));
}

void UIManager::ViewSoon() {
    // The title, text and button caption are translation terms, and the model is created afresh
    // for each call.
    ViewShow<InfoPopupView, InfoPopupViewModel>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(
                         "popup/coming_soon_popup_title", "popup/coming_soon_popup_text", nullptr,
                         "popup/coming_soon_popup_ok", UI::UIElements::PopupHeaderIconType::Info, false,
                         false, false, 1000, true));
}

}  // namespace UI::uGUIManager
