/*
 * Fills the popup's texts from its view model on each Draw; without a view model nothing changes,
 * and text elements that are not set are skipped.
 */
#include "Meta/AccountManager/HostOverridePopupViewModel.h"

#include "Engine/Format.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"

namespace Meta::AccountManager {

void HostOverridePopupView::Draw(const std::shared_ptr<HostOverridePopupViewModel>& viewModel) {
    if (!viewModel) return;
    if (_text) {
        // A missing translation leaves the key itself as the format.
        const std::string format =
            Engine::Localize::Translate(PopupLocalizationKey).value_or(PopupLocalizationKey);
        _text->SetText(Engine::Format(format, viewModel->Author()));
    }
    if (hostText) hostText->SetText(viewModel->Host());
    if (authorText) authorText->SetText(viewModel->Author());
}

}  // namespace Meta::AccountManager
