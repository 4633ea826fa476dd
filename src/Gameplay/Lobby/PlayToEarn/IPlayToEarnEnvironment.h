#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Services/Wallets/ZylRewardTransaction.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Lobby::PlayToEarn {

class RivuruvWalletFAQPopupViewModel;
class RivuruvWalletQRPopupViewModel;
class RivuruvNftEarnCreatedPopupViewModel;
class RivuruvNftEarnGuestPopupViewModel;
class INftClaimEnvironment;

// What the play-to-earn pages reach outside themselves: the account's facts, the wallet link, the
// reward list, the server's addresses and the system's clipboard, toast, share sheet and browser.
// AppPlayToEarnEnvironment is the running client's; tests give their own. Main thread.
class IPlayToEarnEnvironment {
public:
    virtual ~IPlayToEarnEnvironment() = default;

    // The running gameplay's player; none outside gameplay.
    virtual std::shared_ptr<Player::PlayerInfo> PlayerInfo() const = 0;
    // An external wallet is linked as the wallet-connection login.
    virtual bool IsLogined() const = 0;
    // Raised when a login method is linked or unlinked.
    virtual Engine::Subscription SubscribeLoginStateChanged(std::function<void()> handler) = 0;
    // Starts linking the wallet-connection login; nothing awaits it.
    virtual void LinkWalletConnect() = 0;
    virtual std::string WalletAddress() const = 0;
    virtual std::string NftId() const = 0;
    virtual float TokensForFreeGold() const = 0;
    virtual float TokensForFreePlatinum() const = 0;
    // The reward service's entries, in its order.
    virtual std::vector<Services::Wallets::ZylRewardTransactionPtr> AvailableRewards() const = 0;

    virtual std::string Translate(const std::string& term) const = 0;
    // "text_copied" translated, a format of one placeholder.
    virtual std::string CopiedText() const = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void ShowToast(const std::string& text, float seconds) = 0;
    virtual void Share(const std::string& title, const std::string& text) = 0;

    virtual void OpenBlockchainURL(const std::string& wallet) = 0;
    virtual std::string GetNftEarnURL(const std::string& nftId) const = 0;
    virtual void OpenNftEarnURL(const std::string& nftId) = 0;
    virtual void OpenBuyNftEarnURL() = 0;
    // The field of the "urls" configuration (TopUpGateIO, TopUpMexc) in the system browser.
    virtual void OpenConfiguredUrl(const std::string& field) = 0;

    virtual void ShowWalletFAQ(std::shared_ptr<RivuruvWalletFAQPopupViewModel> model) = 0;
    virtual void ShowWalletQR(std::shared_ptr<RivuruvWalletQRPopupViewModel> model) = 0;
    virtual void ShowNftEarnCreated(std::shared_ptr<RivuruvNftEarnCreatedPopupViewModel> model) = 0;
    virtual void ShowNftEarnGuest(std::shared_ptr<RivuruvNftEarnGuestPopupViewModel> model) = 0;
    // "InfoPopup" with those terms.
    virtual void ShowInfo(const std::string& title, const std::string& text, const std::string& button) = 0;
    // Releases the assets nothing references any more.
    virtual void CleanAssets() = 0;
    // The NFT character claim's surroundings; one for the play session.
    virtual std::shared_ptr<INftClaimEnvironment> NftClaim() const = 0;
};

}  // namespace Gameplay::Lobby::PlayToEarn
