#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"

#include <memory>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::NetworkManager {

std::string AppPlayerProgressEnvironment::AccountReferrer() {
    return AccountManager::AccountPrefsManager::AccountReferrer();
}

void AppPlayerProgressEnvironment::SetAccountReferrer(const std::string& referrer) {
    AccountManager::AccountPrefsManager::SetAccountReferrer(referrer);
}

void AppPlayerProgressEnvironment::ShowToast(const std::string& term, float seconds) {
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("PlayerProgressHandler no UIManager for the toast " + term);
        return;
    }
    const std::string text = Core::App::LocalizationService()->GetTranslation(term).value_or(term);
    ui->ViewToast(std::make_shared<UI::UIElements::Popups::ToastPopupViewModel>(text, seconds), false);
}

void AppPlayerProgressEnvironment::ProcessOnWalletBanned() {
    auto account = Core::App::AccountManager();
    if (!account) {
        Engine::Debug::LogError("PlayerProgressHandler the wallet is banned and there is no account manager");
        return;
    }
    account->ProcessOnWalletBanned();
}

}  // namespace Meta::NetworkManager
