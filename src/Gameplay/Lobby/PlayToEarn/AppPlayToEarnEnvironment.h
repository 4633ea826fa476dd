#pragma once

#include "Gameplay/Lobby/PlayToEarn/IPlayToEarnEnvironment.h"

namespace Gameplay::Lobby::PlayToEarn {

// The play-to-earn pages' environment of the running client: the app's authentication, account
// preferences, game network and wallet manager, the play session's player, the screen manager and the
// session's claim environment. Addresses from the server open only when https://.
class AppPlayToEarnEnvironment final : public IPlayToEarnEnvironment {
public:
    // std::invalid_argument without the claim environment.
    explicit AppPlayToEarnEnvironment(std::shared_ptr<INftClaimEnvironment> nftClaim);

    std::shared_ptr<Player::PlayerInfo> PlayerInfo() const override;
    bool IsLogined() const override;
    Engine::Subscription SubscribeLoginStateChanged(std::function<void()> handler) override;
    void LinkWalletConnect() override;
    std::string WalletAddress() const override;
    std::string NftId() const override;
    float TokensForFreeGold() const override;
    float TokensForFreePlatinum() const override;
    std::vector<Services::Wallets::ZylRewardTransactionPtr> AvailableRewards() const override;
    std::string Translate(const std::string& term) const override;
    std::string CopiedText() const override;
    void CopyToClipboard(const std::string& text) override;
    void ShowToast(const std::string& text, float seconds) override;
    void Share(const std::string& title, const std::string& text) override;
    void OpenBlockchainURL(const std::string& wallet) override;
    std::string GetNftEarnURL(const std::string& nftId) const override;
    void OpenNftEarnURL(const std::string& nftId) override;
    void OpenBuyNftEarnURL() override;
    void OpenConfiguredUrl(const std::string& field) override;
    void ShowWalletFAQ(std::shared_ptr<RivuruvWalletFAQPopupViewModel> model) override;
    void ShowWalletQR(std::shared_ptr<RivuruvWalletQRPopupViewModel> model) override;
    void ShowNftEarnCreated(std::shared_ptr<RivuruvNftEarnCreatedPopupViewModel> model) override;
    void ShowNftEarnGuest(std::shared_ptr<RivuruvNftEarnGuestPopupViewModel> model) override;
    void ShowInfo(const std::string& title, const std::string& text, const std::string& button) override;
    void CleanAssets() override;
    std::shared_ptr<INftClaimEnvironment> NftClaim() const override { return _nftClaim; }

private:
    std::shared_ptr<INftClaimEnvironment> _nftClaim;
};

}  // namespace Gameplay::Lobby::PlayToEarn
