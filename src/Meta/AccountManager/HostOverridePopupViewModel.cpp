#include "Meta/AccountManager/HostOverridePopupViewModel.h"

#include "Engine/UI/Text.h"

namespace Meta::AccountManager {

void HostOverridePopupView::Draw(const std::shared_ptr<HostOverridePopupViewModel>& viewModel) {
    if (!viewModel) return;
    if (hostText) hostText->SetText(viewModel->HostOverride().Host);
    if (authorText) authorText->SetText(viewModel->HostOverride().Author);
}

}  // namespace Meta::AccountManager
