/*
 * Binds the model's look to the character viewer when the popup is drawn, and cleans the viewer
 * again when the popup hides.
 */
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"

namespace Gameplay::Customization::UI {

void ClanSelectionCompletePopupView::Draw(const std::shared_ptr<ClanSelectionCompletePopupViewModel>& model) {
    if (!model) return;
    if (auto* viewer = characterUIViewer.Get()) viewer->Bind(model->CustomizationInfo());
}

void ClanSelectionCompletePopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
}

}  // namespace Gameplay::Customization::UI
