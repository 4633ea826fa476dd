#pragma once

// One-action buttons of the login and settings screens: open a link, the admin panel, send the log, open
// the language selection, and copy the token contract addresses or the player's NFT ids to the
// clipboard with the "text_copied" toast. Main thread.

#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "UI/UIElements/Buttons.h"

namespace Meta::AccountManager::UIComponents::Buttons {

// The first 7 characters, "...", and the last 7; an address of at most 17 characters stays as it is
// (nothing would be cut out of it).
std::string ShortWallet(const std::string& address);

// Puts value into the system clipboard and shows the "text_copied" toast with it for 2 s.
void CopyWithToast(const std::string& value);

class OpenUrlButton : public ::UI::UIElements::ActionButton {
public:
    // Editor data.
    bool useLocalLinks = false;
    std::string linkGooglePlay;
    std::string linkAppStore;
    std::string link;

    // linkGooglePlay when set, else link: the address itself with useLocalLinks, else the field of that
    // name in the "urls" client configuration (std::out_of_range for a name that is no field).
    std::string GetUrl() const;

protected:
    void Execute() override;
};

class OpenAdminPanelButton : public ::UI::UIElements::ActionButton {
protected:
    void Execute() override;
};

// Starts the log upload (notify, copy to the clipboard, check the last upload time) without waiting.
class SendLogButton : public ::UI::UIElements::ActionButton {
protected:
    void Execute() override;
};

class ShowLanguageSelectButton : public ::UI::UIElements::ActionButton {
protected:
    void Execute() override;
};

// Does nothing.
class ShowLocalizationKeysButton : public ::UI::UIElements::ActionButton {
protected:
    void Execute() override {}
};

// Shows the shortened contract address in its label (parameter "wallet") and copies the whole address.
class CopyContractAddress : public ::UI::UIElements::ActionButton {
public:
    enum class ContractType : std::int32_t { ContractNft = 0, ContractNftEarn = 1, ContractZyl = 2 };

    // Editor data.
    ContractType _contractType = ContractType::ContractNft;
    Engine::Ref<Engine::Localize> _contractAddressText;

    // The address of the type in the "urls" client configuration; std::out_of_range "Unknown contract
    // type: {0}" for a value outside the enumeration.
    std::string GetContractAdress() const;

protected:
    void OnEnable() override;
    void Execute() override;
};

// Copies the player's NFT id of the account save.
class CopyNFTID : public ::UI::UIElements::ActionButton {
protected:
    void Execute() override;
};

// Copies the player's first earning NFT; nothing without one.
class CopyNFTEarnID : public ::UI::UIElements::ActionButton {
protected:
    void Execute() override;
};

}  // namespace Meta::AccountManager::UIComponents::Buttons
