#include "Meta/AccountManager/AccountManager.h"

#include <stdexcept>

#include "Core/App.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager {

void AccountManager::ShowNetworkErrorPopup(const std::string& key) {
    _isInternetErrorShown = true;
    OnInternetErrorShown.Invoke(true);
    auto ui = Core::App::UIManager();
    if (!ui) throw std::logic_error("AccountManager ShowNetworkErrorPopup: there is no UIManager");
    ui->ViewShow<NetworkErrorPopupView, NetworkErrorPopupViewModel>(ConnectionErrorPopupId,
                                        std::make_shared<NetworkErrorPopupViewModel>(key, false));
}

void AccountManager::HideNetworkErrorPopup() {
    if (!_isInternetErrorShown) return;
    _isInternetErrorShown = false;
    if (auto ui = Core::App::UIManager()) ui->ViewHide<NetworkErrorPopupView>(ConnectionErrorPopupId);
    OnInternetErrorShown.Invoke(false);
}

}  // namespace Meta::AccountManager
