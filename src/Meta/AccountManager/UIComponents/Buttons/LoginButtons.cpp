/*
 * Carries out the presses of the login and settings buttons, each in its Execute. Links and
 * contract addresses are looked up through Urls() at the moment of use, so a press after the
 * server's configuration has arrived works with its values and not with the defaults. The copying
 * buttons differ in where their value comes from and meet in CopyWithToast.
 */
#include "Meta/AccountManager/UIComponents/Buttons/LoginButtons.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Clipboard.h"
#include "Engine/Format.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/UIComponents/SelectLanguage/LanguageSelectPopup.h"
#include "Services/Logger/ILogManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIComponents::Buttons {

namespace {

constexpr std::size_t ShortWalletPart = 7;
constexpr float CopiedToastSeconds = 2.0f;

// A copy: the configuration hands its records out by value.
// The defaults, with a warning, while the server's configuration has not arrived.
GameShared::Static::Core::UrlsConfig Urls() {
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "LoginButtons", "urls", [](auto& config) { return config.ClientConfigUrls(); });
}

}  // namespace

std::string ShortWallet(const std::string& address) {
    // The short form is 7 + 3 + 7 = 17 characters long, so cutting starts at 18: a 42-character
    // address keeps its first 7 and last 7 and loses 28 in between.
    if (address.size() <= 2 * ShortWalletPart + 3) return address;
    return address.substr(0, ShortWalletPart) + "..." + address.substr(address.size() - ShortWalletPart);
}

void CopyWithToast(const std::string& value) {
    Engine::Clipboard::SetText(value);
    const std::string text =
        Engine::Format(::UI::UIElements::Popups::ToastPopupViewModel::CopiedLocalization(), value);
    Core::App::RequireUIManager()->ViewToast(
        std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(text, CopiedToastSeconds), false);
}

std::string OpenUrlButton::GetUrl() const {
    // The Google Play link wins over the general one; which of the two was taken does not change
    // how the name is read below.
    const std::string& name = linkGooglePlay.empty() ? link : linkGooglePlay;
    if (useLocalLinks) return name;
    return Urls().GetAttribute(name);
}

void OpenUrlButton::Execute() {
    // Before the server's configuration arrives (the start screen of a first run) the address is empty: the
    // press opens nothing.
    const std::string url = GetUrl();
    if (!url.empty()) Engine::SystemBrowser::OpenURL(url);
}

void OpenAdminPanelButton::Execute() {
    Core::App::RequireLogManager()->OpenAdminPanel();
}

void SendLogButton::Execute() {
    // Forget lets the upload run on by itself, so the press returns at once.
    Core::App::RequireLogManager()->SendLogAsync(true, true, true).Forget();
}

void ShowLanguageSelectButton::Execute() {
    SelectLanguage::ShowLanguageSelectPopup::Show();
}

std::string CopyContractAddress::GetContractAdress() const {
    const auto urls = Urls();
    switch (_contractType) {
        case ContractType::ContractNft:
            return urls.ContractNft;
        case ContractType::ContractNftEarn:
            return urls.ContractNftEarn;
        case ContractType::ContractZyl:
            return urls.ContractZyl;
    }
    // Reached when the editor data holds a number that is no enumerator, such as 3; the cast puts
    // that number into the message.
    throw std::out_of_range(
        Engine::Format("Unknown contract type: {0}", static_cast<std::int32_t>(_contractType)));
}

// The label is filled at each enabling, so a configuration that arrives while the button is shown
// reaches the label at the next one. Execute looks the address up afresh.
void CopyContractAddress::OnEnable() {
    ActionButton::OnEnable();
    const std::string address = GetContractAdress();
    if (auto* label = _contractAddressText.Get())
        label->SetParameterValue("wallet", ShortWallet(address), false);
}

void CopyContractAddress::Execute() {
    CopyWithToast(GetContractAdress());
}

void CopyNFTID::Execute() {
    CopyWithToast(AccountPrefsManager::NftID());
}

void CopyNFTEarnID::Execute() {
    auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
    // The player service may not exist yet on the login screens, and a player may own no earning
    // NFT; both leave the clipboard as it was.
    if (!player || player->EarnNfts.size() == 0) return;
    CopyWithToast(player->EarnNfts[0]);
}

}  // namespace Meta::AccountManager::UIComponents::Buttons
