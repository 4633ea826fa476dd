/*
 * Opens the conversation popup with a new view-model for each request and closes it again by the
 * same view id, so one dialog's place and pending work are not carried into the next.
 */
#include "Gameplay/Location/Dialog/UI/DialogPopupScreens.h"

#include <utility>

#include "Core/App.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupViewModel.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::Dialog {

DialogPopupScreens::DialogPopupScreens(
    DialogsViewOptionsClientConfig viewConfig,
    std::shared_ptr<Services::Localization::ILocalizationService> localization)
    : _viewConfig(viewConfig), _localization(std::move(localization)) {}

void DialogPopupScreens::ShowDialogPopup(DialogPopupRequest request) {
    auto viewModel =
        std::make_shared<LocationDialogPopupViewModel>(std::move(request), _viewConfig, _localization);
    Core::App::RequireUIManager()->ViewShow<LocationDialogPopupView, LocationDialogPopupViewModel>(
        LocationDialogPopupViewModel::ViewId, std::move(viewModel));
}

void DialogPopupScreens::HideDialogPopup() {
    // Showing requires a screen manager, while hiding puts up with its absence and does nothing,
    // so a late hide is no error.
    if (auto ui = Core::App::UIManager())
        ui->ViewHide<LocationDialogPopupView>(LocationDialogPopupViewModel::ViewId);
}

}  // namespace Gameplay::Location::Dialog
