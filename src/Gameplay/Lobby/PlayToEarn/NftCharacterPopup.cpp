/*
 * Runs the claim of an NFT character: the model decides what may happen, and the view draws it and
 * forwards clicks. A click on claim leads to wallet linking or a confirmation dialog, then a price
 * check, the uploads and the start request, and from there to the session's shared polling. The
 * transfer status held by the claim environment ties these steps together; it outlives a closed
 * popup, so one bound later picks up from it.
 */
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Texture.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Lobby/PlayToEarn/NftTransferPolling.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace Gameplay::Lobby::PlayToEarn {

namespace {

using GameShared::Nft::Data::TransferStatus;
using ::UI::UIElements::PopupHeaderIconType;
using ::UI::UIElements::Popups::DialogPopupViewModel;
using ClaimState = CharacterClaimButtonState;

// Runs in the constructor's initialiser list, so no model exists without an EarnInfo and a claim
// environment; the other methods dereference both unchecked.
std::shared_ptr<INftClaimEnvironment> ClaimOf(const std::shared_ptr<PlayToEarn::EarnInfo>& earnInfo) {
    if (!earnInfo) throw std::invalid_argument("RivuruvNftCharacterPopupViewModel: the EarnInfo is required");
    auto claim = earnInfo->Environment().NftClaim();
    if (!claim)
        throw std::invalid_argument("RivuruvNftCharacterPopupViewModel: the claim environment is required");
    return claim;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

// Members are initialised in the order of their declaration, and EarnInfo is declared before
// _claim. Swapping the two declarations would hand ClaimOf an unconstructed pointer.
RivuruvNftCharacterPopupViewModel::RivuruvNftCharacterPopupViewModel(
    std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), EarnInfo(std::move(earnInfo)), _claim(ClaimOf(EarnInfo)) {
    ClaimPrice = _claim->ClaimPrice();
}

// A finished transfer wins over the temporary status: IsTransferred with InProgress still gives
// Done. With no transfer finished or running, an existing character gives Available and a missing
// one UnAvailable.
CharacterClaimButtonState RivuruvNftCharacterPopupViewModel::GetClaimState() const {
    const auto status = _claim->TempTransferStatus();
    if (_claim->IsTransferred() || status == TransferStatus::Transferred) return ClaimState::Done;
    if (status == TransferStatus::InProgress) return ClaimState::InProgress;
    return EarnInfo->IsCharacterCreated() ? ClaimState::Available : ClaimState::UnAvailable;
}

void RivuruvNftCharacterPopupViewModel::OnShow() {
    BasePopupViewModel::OnShow();
    ResumeTransferPolling();
}

void RivuruvNftCharacterPopupViewModel::OnBind() {
    BasePopupViewModel::OnBind();
    // The screen manager shows the view before it binds this model: being bound is this model's showing.
    ResumeTransferPolling();
}

// OnShow and OnBind can both come here for one showing. That adds a second wait but not a second
// loop, and CompleteTransfer copes with being reached twice.
void RivuruvNftCharacterPopupViewModel::ResumeTransferPolling() {
    if (_claim->TempTransferStatus() == TransferStatus::InProgress) CheckTransferStatusLoopAsync().Forget();
}

// Without a linked wallet the click only starts the linking. Nothing here continues the claim
// afterwards, so the player has to click again.
void RivuruvNftCharacterPopupViewModel::OnClaimButtonClicked() {
    if (EarnInfo->IsLogined())
        ShowClaimConfirmation();
    else
        ShowSelectImport();
}

void RivuruvNftCharacterPopupViewModel::OnElementButtonClicked() {
    _claim->OpenNftURL(EarnInfo->NftId());
}

void RivuruvNftCharacterPopupViewModel::OnBscScanButtonClicked() {
    EarnInfo->Environment().OpenBlockchainURL(EarnInfo->WalletAddress());
}

void RivuruvNftCharacterPopupViewModel::OnDownloadButtonClicked() {
    CreateAndSaveNftImageAsync().Forget();
}

void RivuruvNftCharacterPopupViewModel::OnShareButtonClicked() {
    auto& environment = EarnInfo->Environment();
    environment.Share(environment.Translate(EarnInfo::ShareTitle), _claim->GetNftURL(EarnInfo->NftId()));
}

void RivuruvNftCharacterPopupViewModel::ShowClaimConfirmation() {
    // The dialog's callback holds the model weakly: it doesn't keep a closed popup's model alive,
    // and a confirmation that comes after the model is gone does nothing.
    std::weak_ptr<RivuruvNftCharacterPopupViewModel> weak = weak_from_this();
    _claim->ShowDialog(ConfirmationViewId,
                       std::make_shared<DialogPopupViewModel>(
                           "", "", nullptr, nullptr, "",
                           [weak] {
                               if (auto self = weak.lock()) self->CheckPriceAndClaim();
                           },
                           "", true, false, PopupHeaderIconType::Info, false, false, false, false));
}

void RivuruvNftCharacterPopupViewModel::ShowSelectImport() {
    EarnInfo->Environment().LinkWalletConnect();
}

// The inventory is compared when the dialog is confirmed, not when it opens, so anything spent in
// between counts. Without a player the check fails too and leads to the no-currency dialog.
void RivuruvNftCharacterPopupViewModel::CheckPriceAndClaim() {
    const auto player = EarnInfo->PlayerInfo();
    if (player && player->Inventory().ContainsItems(ClaimPrice)) {
        ClaimAsync().Forget();
        return;
    }
    std::weak_ptr<RivuruvNftCharacterPopupViewModel> weak = weak_from_this();
    _claim->ShowDialog(NoCurrencyViewId,
                       std::make_shared<DialogPopupViewModel>(
                           DialogPopupViewModel::NoCurrencyTexts, nullptr, nullptr,
                           [weak] {
                               if (auto self = weak.lock()) self->ShowStore();
                           },
                           true, true, PopupHeaderIconType::Blood, false, false, false, false));
}

void RivuruvNftCharacterPopupViewModel::ShowStore() {
    _claim->OpenShop(
        Shop::ShopWindowRequest::At(::Core::Purchases::InAppShopCategory::HotOffers, "Claim", "Wallet"));
    ProcessClickClose();
}

Tasks::Task<void> RivuruvNftCharacterPopupViewModel::ClaimAsync() {
    // Keeps the model, and with it the claim reference below, alive across the awaits even if the
    // popup closes. The model must be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    auto self = shared_from_this();
    auto& claim = *_claim;
    auto loading = claim.ShowLoading();
    std::optional<INftClaimEnvironment::StartNftTransferResponse> started;
    try {
        // The requests are awaited one after the other, so an exception in any of them skips the
        // start request. The NFT card is set on each attempt, even when the avatar step is passed
        // over.
        auto progress = claim.ProgressAvatarIdAsync();
        if ((co_await progress).empty()) {
            co_await Tasks::NextFrame();
            auto avatar = claim.SetAvatarAsync();
            co_await avatar;
        }
        co_await Tasks::NextFrame();
        auto card = claim.SetNftCardAsync();
        co_await card;
        auto start = claim.StartNftClaimAsync();
        started = co_await start;
    } catch (const std::exception& error) {
        // Nothing was started: the popup stays as it was, without the overlay.
        claim.HideLoading(loading);
        Engine::Debug::LogError(std::string("RivuruvNftCharacterPopupViewModel ClaimAsync catch exception ") +
                                error.what());
        co_return;
    }
    // The overlay goes before the polling, which can last many intervals. An empty start answer
    // ends the method here, with the price and the status untouched.
    claim.HideLoading(loading);
    if (!started) co_return;

    claim.SetProgressId(started->NewPlayerId.Str());
    claim.FireEvent(Services::Analytics::AnalyticEventId::CharacterClaimStarted);
    if (const auto player = EarnInfo->PlayerInfo()) player->Inventory().RemoveItems(ClaimPrice);
    // Must precede the next two calls: the redraw takes the in-progress block from this status,
    // and CheckTransferStatusLoopAsync returns at once unless it is InProgress.
    claim.SetTempTransferStatus(TransferStatus::InProgress);
    Refresh();
    auto poll = CheckTransferStatusLoopAsync();
    co_await poll;
}

Tasks::Task<void> RivuruvNftCharacterPopupViewModel::CheckTransferStatusLoopAsync() {
    auto self = shared_from_this();
    if (_claim->TempTransferStatus() != TransferStatus::InProgress) co_return;
    try {
        auto transferred = _claim->TransferPolling().WaitUntilTransferredAsync();
        co_await transferred;
    } catch (const Tasks::OperationCanceledException&) {
        co_return;  // the play session ended
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            std::string("RivuruvNftCharacterPopupViewModel CheckTransferStatusLoopAsync catch exception ") +
            error.what());
        // The status is still InProgress, so the next OnShow or OnBind starts waiting again.
        co_return;
    }
    CompleteTransfer();
}

void RivuruvNftCharacterPopupViewModel::CompleteTransfer() {
    // Every popup waiting on the polling completes it; the first one does the work.
    if (_claim->TempTransferStatus() != TransferStatus::Transferred) {
        _claim->SetOwnershipTransferred();
        // This makes later callers skip the block: with two popups waiting, the first finds
        // InProgress and shows the toast, the second finds Transferred and only redraws.
        _claim->SetTempTransferStatus(TransferStatus::Transferred);
        auto& environment = EarnInfo->Environment();
        environment.ShowToast(environment.Translate(ClaimCompletedKey), ToastSeconds);
        _claim->FireEvent(Services::Analytics::AnalyticEventId::CharacterClaimСompleted);
    }
    Refresh();
}

Tasks::Task<void> RivuruvNftCharacterPopupViewModel::CreateAndSaveNftImageAsync() {
    auto self = shared_from_this();
    std::shared_ptr<Engine::Texture2D> texture;
    try {
        auto capture = _claim->CaptureNftPhotoAsync();
        texture = co_await capture;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            std::string("RivuruvNftCharacterPopupViewModel CreateAndSaveNftImageAsync catch exception ") +
            error.what());
        co_return;
    }
    auto& environment = EarnInfo->Environment();
    const auto player = EarnInfo->PlayerInfo();
    const std::string album = environment.Translate(EarnInfo::SaveAlbum);
    // The translated pattern gets the player's name as its first argument, empty without a player,
    // and the local time as its second.
    const std::string filename =
        Engine::Format(environment.Translate(EarnInfo::SaveFilename),
                       player ? player->LocalizedName() : std::string(), _claim->LocalNow());
    SaveImageToGallery(texture, album, filename);
    // Drops this coroutine's hold on the picture first, because CleanAssets releases only what
    // nothing references.
    texture.reset();
    environment.CleanAssets();
}

void RivuruvNftCharacterPopupViewModel::SaveImageToGallery(const std::shared_ptr<Engine::Texture2D>& texture,
                                                           const std::string& album,
                                                           const std::string& filename) {
    auto& environment = EarnInfo->Environment();
    try {
        // A missing picture becomes an exception so that it ends like a failed save, with a log
        // entry and the error toast.
        if (!texture) throw std::invalid_argument("no picture");
        _claim->SaveImageToGallery(*texture, album, filename);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            std::string("RivuruvNftCharacterPopupViewModel SaveImageToGallery catch exception ") +
            error.what());
        environment.ShowToast(EarnInfo->ToastSaveError(), ToastSeconds);
        return;
    }
    environment.ShowToast(EarnInfo->ToastSaveSuccess(), ToastSeconds);
}

std::vector<std::pair<Engine::Button*, RivuruvNftCharacterPopupView::Handler>>
RivuruvNftCharacterPopupView::Wiring() const {
    using M = RivuruvNftCharacterPopupViewModel;
    // Pairs buttons with pointers to model methods, not with a model, so the target can be looked
    // up at the click. A button that isn't assigned gives a null entry, which OnSubscribe skips.
    return {{_claimButton.Get(), &M::OnClaimButtonClicked},
            {_elementButton.Get(), &M::OnElementButtonClicked},
            {_bscScanButton.Get(), &M::OnBscScanButtonClicked},
            {_downloadButton.Get(), &M::OnDownloadButtonClicked},
            {_shareButton.Get(), &M::OnShareButtonClicked}};
}

// UnAvailable matches none of the conditions and hides all five containers. Available and
// InProgress show one container each, Done shows three.
void RivuruvNftCharacterPopupView::UpdateBlockState(CharacterClaimButtonState state) {
    SetActive(_claimButtonContainer, state == ClaimState::Available);
    SetActive(_inProgressButtonContainer, state == ClaimState::InProgress);
    SetActive(_infoBlockContainer, state == ClaimState::Done);
    SetActive(_chainsBlockContainer, state == ClaimState::Done);
    SetActive(_topButtonsContainer, state == ClaimState::Done);
}

Tasks::Task<void> RivuruvNftCharacterPopupView::ShowDoneAsync() {
    auto model = Target();
    if (!model) co_return;
    auto tutorial = model->Claim().ShowTransferDoneTutorialAsync();
    co_await tutorial;
}

void RivuruvNftCharacterPopupView::OnHide() {
    if (auto* viewer = _characterUIViewer.Get()) viewer->Clean();
    _doneStateShown = false;
    BasePopupView::OnHide();
}

void RivuruvNftCharacterPopupView::Draw(const std::shared_ptr<RivuruvNftCharacterPopupViewModel>& model) {
    if (!model) return;
    const auto& earn = *model->EarnInfo;
    const auto player = earn.PlayerInfo();
    // Without a look the clan drawer is bound to null and the entity name emptied, while the
    // character viewer is left as it was.
    const auto& look = player ? player->TryCustomizationInfo() : nullptr;
    if (auto* clan = _clanDrawer.Get()) clan->Bind(look ? model->Claim().ClanByID(look->ClanId()) : nullptr);
    if (auto* viewer = _characterUIViewer.Get(); viewer && look) viewer->Bind(look);
    if (auto* text = _entityName.Get()) {
        const auto* entity = look ? look->SelectedEntity() : nullptr;
        text->SetText(entity ? earn.Environment().Translate(entity->name) : std::string());
    }
    if (auto* text = _power.Get()) text->SetText(std::to_string(model->Claim().PowerLevel()));

    const std::string nftId = earn.NftId();
    if (auto* title = _nftIdLocalize.Get())
        title->SetTerm(earn.IsNftCreated() ? _titleWithIdKey : _titleWithoutIdKey);
    if (earn.IsNftCreated())
        for (const auto& holder : _nftIdParamsManagers)
            if (auto* live = holder.Get()) live->SetParameterValue("nft_id", nftId);

    const auto state = model->GetClaimState();
    UpdateBlockState(state);
    if (state == ClaimState::Done) {
        // Draw can run many times in the Done state, and the flag limits it to one start of the
        // tutorial. It is set before the call, so a redraw during the tutorial starts no second
        // one. Any other state clears it: Done, Done, InProgress, Done gives two starts.
        if (!_doneStateShown) {
            _doneStateShown = true;
            ShowDoneAsync().Forget();
        }
    } else {
        _doneStateShown = false;
    }
    SetActive(_bscScanButtonContainer, earn.IsLogined());
}

void RivuruvNftCharacterPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    for (const auto& [button, handler] : Wiring()) {
        if (!button) continue;
        // The method pointer is copied because the loop's pairs live in a temporary vector. The
        // model is looked up on each click, so a rebound view calls its current model and an
        // unbound one does nothing.
        Engine::Action<> action([this, handler = handler] {
            if (auto model = Target()) (model.get()->*handler)();
        });
        button->OnClick().AddListener(action);
        _wired.emplace_back(button, std::move(action));
    }
}

void RivuruvNftCharacterPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    // The stored action is the one given to AddListener, which lets RemoveListener be called with
    // its match. Buttons that no longer exist are passed over.
    for (auto& [button, action] : _wired)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(action);
    _wired.clear();
}

// The amount comes from the static data, not from the model's ClaimPrice, and counts blood items
// only: entries of 300 and 200 give 500, shown as -500. If the configuration is missing at any
// level, the amount is 0.
void ClaimConfirmDialogPopupView::Draw(
    const std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel>& target) {
    ActionConfirmDialogPopupView::Draw(target);
    auto global = Core::App::GlobalConfig();
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    const auto common = statics ? statics->Get<GameShared::Static::Core::CommonStatic>() : nullptr;
    const auto blood =
        common ? Items::ItemPairArrayExtensions::TotalCount(common->PriceForNftTransfer.Items, BloodItemId)
               : 0;
    if (auto* text = claimPrice.Get()) text->SetText(Engine::Format(ClaimPriceFormat, blood));
}

}  // namespace Gameplay::Lobby::PlayToEarn
