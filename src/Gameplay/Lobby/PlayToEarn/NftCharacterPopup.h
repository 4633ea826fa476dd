#pragma once

// The NFT character popup ("RivuruvNftCharacterPopupView"), opened from the NFT page: the character with
// its clan, entity and power, its NFT id once it has one, and the claim by its state: the claim button
// (confirm, price check, avatar and NFT card upload, start), the in-progress marker while the session's
// status polling runs, the finished blocks with the NFT page, block explorer, gallery save and share.
// Also the claim's confirmation dialog ("ClaimNftPopupView"). Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/PlayToEarn/EarnInfo.h"
#include "Gameplay/Lobby/PlayToEarn/INftClaimEnvironment.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"

namespace Gameplay::Lobby::PlayToEarn {

enum class CharacterClaimButtonState : std::int32_t {
    UnAvailable = 0,
    Available = 1,
    InProgress = 2,
    Done = 3
};

class RivuruvNftCharacterPopupView;

class RivuruvNftCharacterPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvNftCharacterPopupView,
                                                       RivuruvNftCharacterPopupViewModel>,
      public std::enable_shared_from_this<RivuruvNftCharacterPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvNftCharacterPopupView";
    static constexpr const char* ConfirmationViewId = "ClaimNftPopupView";
    static constexpr const char* NoCurrencyViewId = "GenericDialog";
    static constexpr const char* ClaimCompletedKey = "account/claim_completed";
    static constexpr float ToastSeconds = 5.0f;

    // The price converted once from the static data. std::invalid_argument without the EarnInfo or
    // without its environment's claim environment.
    RivuruvNftCharacterPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback);

    std::shared_ptr<PlayToEarn::EarnInfo> EarnInfo;
    std::vector<Items::InventoryItemPair> ClaimPrice;

    CharacterClaimButtonState ClaimButtonState() const { return GetClaimState(); }
    CharacterClaimButtonState GetClaimState() const;
    // Both resume the polling when a transfer is in progress.
    void OnShow() override;
    void OnBind() override;

    void OnClaimButtonClicked();
    void OnInProgressButtonClicked() {}
    void OnElementButtonClicked();
    void OnBscScanButtonClicked();
    void OnDownloadButtonClicked();
    void OnShareButtonClicked();

    void ShowClaimConfirmation();
    void ShowSelectImport();
    void CheckPriceAndClaim();
    void ShowStore();
    // Overlay, avatar when the progress has none, NFT card, start; then the price is taken and the
    // session's polling awaited. A failure before the start answer closes the overlay and is logged;
    // nothing else changes.
    Tasks::Task<void> ClaimAsync();
    // Waits on the session's polling while the transfer is in progress. A failing status request is
    // logged and leaves the transfer in progress.
    Tasks::Task<void> CheckTransferStatusLoopAsync();
    // Once per transfer: the owned progress, Transferred, the toast and the analytics event; always
    // redraws.
    void CompleteTransfer();
    Tasks::Task<void> CreateAndSaveNftImageAsync();
    void SaveImageToGallery(const std::shared_ptr<Engine::Texture2D>& texture, const std::string& album,
                            const std::string& filename);

    INftClaimEnvironment& Claim() const { return *_claim; }

private:
    void ResumeTransferPolling();

    std::shared_ptr<INftClaimEnvironment> _claim;
};

class RivuruvNftCharacterPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvNftCharacterPopupView,
                                                  RivuruvNftCharacterPopupViewModel> {
public:
    Engine::Ref<Customization::CharacterUIViewer> _characterUIViewer;
    Engine::Ref<Customization::UI::ClanDrawer> _clanDrawer;
    Engine::Ref<Engine::Text> _entityName, _power;
    Engine::Ref<Engine::GameObject> _claimButtonContainer, _inProgressButtonContainer, _infoBlockContainer,
        _chainsBlockContainer, _topButtonsContainer, _bscScanButtonContainer;
    Engine::Ref<Engine::Button> _claimButton, _inProgressButton, _elementButton, _bscScanButton,
        _downloadButton, _shareButton;
    Engine::Ref<Engine::Localize> _nftIdLocalize;
    std::vector<Engine::Ref<Engine::Localize>> _nftIdParamsManagers;
    std::string _titleWithIdKey, _titleWithoutIdKey;

    void UpdateBlockState(CharacterClaimButtonState state);
    Tasks::Task<void> ShowDoneAsync();
    bool DoneStateShown() const { return _doneStateShown; }

protected:
    void OnHide() override;
    void Draw(const std::shared_ptr<RivuruvNftCharacterPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    using Handler = void (RivuruvNftCharacterPopupViewModel::*)();
    std::vector<std::pair<Engine::Button*, Handler>> Wiring() const;

    bool _doneStateShown = false;
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Action<>>> _wired;
};

// The claim's confirmation: the standard confirm-toggle dialog and the blood price of the transfer.
class ClaimConfirmDialogPopupView final : public ::UI::UIElements::Popups::ActionConfirmDialogPopupView {
public:
    static constexpr const char* ClaimPriceFormat = "-{0}";
    static constexpr const char* BloodItemId = "currency_blooddrop";

    Engine::Ref<Engine::Text> claimPrice;

protected:
    void Draw(const std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel>& target) override;
};

}  // namespace Gameplay::Lobby::PlayToEarn
