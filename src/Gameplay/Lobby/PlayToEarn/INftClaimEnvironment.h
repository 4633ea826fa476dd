#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Shop/ShopWindowRequest.h"
#include "Network/GameShared/Nft/Data/TransferStatus.h"
#include "Network/GameShared/Nft/Rpc/StartNftTransferResponse.h"
#include "Services/Analytics/AnalyticIds.h"
#include "Tasks/Task.h"

namespace Engine {
class Texture2D;
}
namespace Gameplay::Customization {
struct ClanConfig;
}
namespace UI::UIElements::Popups {
class DialogPopupViewModel;
}

namespace Gameplay::Lobby::PlayToEarn {

class NftTransferPolling;
class RivuruvNftCharacterPopupViewModel;

// What the NFT character claim reaches outside its popup: the account's transfer state and cached
// progress, the server's claim calls, the session's status polling, the loading overlay, dialogs, the
// shop, the tutorial, analytics, the photo and the gallery. AppNftClaimEnvironment is the running
// client's; tests give their own. Main thread.
class INftClaimEnvironment {
public:
    using TransferStatus = GameShared::Nft::Data::TransferStatus;
    using StartNftTransferResponse = GameShared::Nft::Rpc::StartNftTransferResponse;

    virtual ~INftClaimEnvironment() = default;

    // The in-memory claim status of the account preferences.
    virtual TransferStatus TempTransferStatus() const = 0;
    virtual void SetTempTransferStatus(TransferStatus status) = 0;
    // The cached progress is owned on the blockchain.
    virtual bool IsTransferred() const = 0;
    // A copy of the cached progress with that ProgressId, stored back.
    virtual void SetProgressId(const std::string& progressId) = 0;
    // A copy of the cached progress owned on the blockchain, stored back.
    virtual void SetOwnershipTransferred() = 0;
    // The price of the transfer from the static data; none without it.
    virtual std::vector<Items::InventoryItemPair> ClaimPrice() const = 0;
    // The player's power level; 0 outside gameplay.
    virtual std::uint32_t PowerLevel() const = 0;
    // The clan of that id; nullptr when unknown.
    virtual std::shared_ptr<Customization::ClanConfig> ClanByID(int id) const = 0;

    // The server's progress record's avatar id (GetProgress); server failures reach the caller.
    virtual Tasks::Task<std::string> ProgressAvatarIdAsync() = 0;
    virtual Tasks::Task<void> SetAvatarAsync() = 0;
    virtual Tasks::Task<void> SetNftCardAsync() = 0;
    // The start answer, or none when the server refused (logged by the call).
    virtual Tasks::Task<std::optional<StartNftTransferResponse>> StartNftClaimAsync() = 0;
    // The session's one status polling.
    virtual NftTransferPolling& TransferPolling() = 0;

    // The "loading" overlay over a transparent background; the handle closes it.
    virtual std::shared_ptr<void> ShowLoading() = 0;
    virtual void HideLoading(const std::shared_ptr<void>& loading) = 0;
    virtual void ShowDialog(const std::string& screenId,
                            std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) = 0;
    virtual void OpenShop(Shop::ShopWindowRequest request) = 0;
    // The transfer-done tutorial, when the tutorials allow it; its answer is not needed.
    virtual Tasks::Task<void> ShowTransferDoneTutorialAsync() = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId) = 0;

    // The character's NFT page: the store base without an id.
    virtual std::string GetNftURL(const std::string& nftId) const = 0;
    virtual void OpenNftURL(const std::string& nftId) = 0;
    // The NFT card photo of the player's own look; the caller owns it.
    virtual Tasks::Task<std::shared_ptr<Engine::Texture2D>> CaptureNftPhotoAsync() = 0;
    // The phone's gallery; its failures are thrown.
    virtual void SaveImageToGallery(const Engine::Texture2D& texture, const std::string& album,
                                    const std::string& filename) = 0;
    // The local date and time in the default formatting.
    virtual std::string LocalNow() const = 0;

    virtual void ShowNftCharacter(std::shared_ptr<RivuruvNftCharacterPopupViewModel> model) = 0;
};

}  // namespace Gameplay::Lobby::PlayToEarn
