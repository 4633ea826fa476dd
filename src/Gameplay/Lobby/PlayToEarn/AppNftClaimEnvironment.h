#pragma once

#include <memory>

#include "Gameplay/Lobby/PlayToEarn/INftClaimEnvironment.h"

namespace Gameplay::Lobby::PlayToEarn {

// The claim's surroundings in the running client: the account preferences, the game network, the screen
// manager, the play session's services, the image service and a gallery folder of the app's own data
// (the headless client has no phone gallery). Addresses from the server open only when https://.
class AppNftClaimEnvironment final : public INftClaimEnvironment {
public:
    // The play session's polling; std::invalid_argument without it.
    explicit AppNftClaimEnvironment(std::shared_ptr<NftTransferPolling> polling);

    // Checks the status of the account's transfer on the game server.
    static Tasks::Task<TransferStatus> CheckTransferStatusAsync();
    // The folder of the saved pictures: "Gallery" under the app's persistent data.
    static std::string GalleryFolder();

    TransferStatus TempTransferStatus() const override;
    void SetTempTransferStatus(TransferStatus status) override;
    bool IsTransferred() const override;
    void SetProgressId(const std::string& progressId) override;
    void SetOwnershipTransferred() override;
    std::vector<Items::InventoryItemPair> ClaimPrice() const override;
    std::uint32_t PowerLevel() const override;
    std::shared_ptr<Customization::ClanConfig> ClanByID(int id) const override;
    Tasks::Task<std::string> ProgressAvatarIdAsync() override;
    Tasks::Task<void> SetAvatarAsync() override;
    Tasks::Task<void> SetNftCardAsync() override;
    Tasks::Task<std::optional<StartNftTransferResponse>> StartNftClaimAsync() override;
    NftTransferPolling& TransferPolling() override { return *_polling; }
    std::shared_ptr<void> ShowLoading() override;
    void HideLoading(const std::shared_ptr<void>& loading) override;
    void ShowDialog(const std::string& screenId,
                    std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) override;
    void OpenShop(Shop::ShopWindowRequest request) override;
    Tasks::Task<void> ShowTransferDoneTutorialAsync() override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId) override;
    std::string GetNftURL(const std::string& nftId) const override;
    void OpenNftURL(const std::string& nftId) override;
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CaptureNftPhotoAsync() override;
    void SaveImageToGallery(const Engine::Texture2D& texture, const std::string& album,
                            const std::string& filename) override;
    std::string LocalNow() const override;
    void ShowNftCharacter(std::shared_ptr<RivuruvNftCharacterPopupViewModel> model) override;

private:
    std::shared_ptr<NftTransferPolling> _polling;
};

// The address when it is an https:// one; otherwise one warning line naming who asked, and false.
bool IsSecureAddress(const std::string& address, const std::string& who);

}  // namespace Gameplay::Lobby::PlayToEarn
