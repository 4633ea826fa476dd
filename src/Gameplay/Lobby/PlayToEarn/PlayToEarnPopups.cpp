/*
 * Turns clicks on the play-to-earn screens into calls on the environment and draws what the models
 * report. The tab popup builds one EarnInfo and the page models; the wallet and NFT pages keep
 * that EarnInfo, while the rewards page asks the environment itself for its list. Views add their
 * button listeners in OnSubscribe and take the same actions off in OnUnsubscribe. The rewards view
 * runs its list through FilterAndSortRewards at each redraw, so the order on screen follows the
 * current transaction states. Popups opened from a page get a fresh model with no close callback.
 */
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Lobby/PlayToEarn/INftClaimEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Utils/QRCodeUtils.h"

namespace Gameplay::Lobby::PlayToEarn {

namespace {

using Services::Wallets::ZylRewardTransactionPtr;
using Services::Wallets::ZylTransactionState;
using Tab = RivuruvPlayToEarnScreenType;

// Called from the constructors' initializer lists, so a null EarnInfo ends construction there; the
// click handlers dereference EarnInfo without a check and rely on this one. The who text names the
// refusing class in the message.
std::shared_ptr<PlayToEarn::EarnInfo> Required(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo,
                                               const char* who) {
    if (!earnInfo) throw std::invalid_argument(std::string(who) + ": the EarnInfo is required");
    return earnInfo;
}

// A Ref that yields null from Get() is passed over, so one absent panel does not stop the rest of
// the list from being switched.
void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// A page made once with the popup and shown under its screen id.
template <class TView, class TViewModel>
class PageProvider final : public ::Core::UI::ViewModel::BaseViewModelProvider<TView, TViewModel> {
public:
    // Takes a model that already exists: ViewModel() hands out this same instance at each call, so
    // a page keeps its model while the tabs change.
    explicit PageProvider(std::shared_ptr<TViewModel> model) : _model(std::move(model)) {}
    std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _model; }
    std::string View() override { return TViewModel::ViewId; }

private:
    std::shared_ptr<TViewModel> _model;
};

}  // namespace

std::vector<ZylRewardTransactionPtr> FilterAndSortRewards(std::vector<ZylRewardTransactionPtr> rewards,
                                                          RewardsFilterState state) {
    // The predicate drops a null entry before it can read the state; after that, whatever is not
    // Success goes, ReadyToClaim included.
    if (state == RewardsFilterState::Claimed)
        std::erase_if(rewards, [](const ZylRewardTransactionPtr& entry) {
            return !entry || entry->Transaction.ZylTransactionState.Value() != ZylTransactionState::Success;
        });
    // Needed for the All filter, which skips the step above: key dereferences each entry, so nulls
    // must be gone before the sort.
    std::erase(rewards, nullptr);
    // Folds state and date into one sort value: a ready entry gets the greatest DateTime whatever
    // its own date, an undated one the least, and the rest their Timestamp.
    const auto key = [](const ZylRewardTransactionPtr& entry) {
        const auto& transaction = entry->Transaction;
        if (transaction.ZylTransactionState.Value() == ZylTransactionState::ReadyToClaim)
            return Wire::DateTime::max();
        return transaction.Timestamp.value_or(Wire::DateTime::min());
    };
    // Descending and stable. Entries dated 10 and 20, one without a date and a ready one dated 5
    // get the keys 10, 20, min and max, so they come out as ready, 20, 10, undated. Two ready
    // entries tie at max and keep their incoming order, even if one is newer.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [&](const auto& left, const auto& right) { return key(left) > key(right); });
    return rewards;
}

RivuruvWalletPopupViewModel::RivuruvWalletPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo,
                                                         Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      EarnInfo(Required(std::move(earnInfo), "RivuruvWalletPopupViewModel")) {}

// Reads both token amounts at the click and passes plain numbers, so the FAQ popup needs no
// environment and shows the values as they stood when it was opened.
void RivuruvWalletPopupViewModel::ProcessClickFAQ() {
    auto& environment = EarnInfo->Environment();
    environment.ShowWalletFAQ(std::make_shared<RivuruvWalletFAQPopupViewModel>(
        environment.TokensForFreeGold(), environment.TokensForFreePlatinum(), nullptr));
}

void RivuruvWalletPopupViewModel::ProcessClickWalletConnect() {
    EarnInfo->Environment().LinkWalletConnect();
}

// Holds the address in a local so that the clipboard and the toast get the same one; CopiedText()
// is the format the address is put into.
void RivuruvWalletPopupViewModel::ProcessClickCopy() {
    auto& environment = EarnInfo->Environment();
    const auto address = EarnInfo->WalletAddress();
    environment.CopyToClipboard(address);
    environment.ShowToast(Engine::Format(environment.CopiedText(), address), 2.0f);
}

void RivuruvWalletPopupViewModel::ProcessClickQR() {
    EarnInfo->Environment().ShowWalletQR(
        std::make_shared<RivuruvWalletQRPopupViewModel>(EarnInfo->SharedEnvironment(), nullptr));
}

// The address is read at the click, not when the page was drawn, so a wallet linked in between is
// the one opened.
void RivuruvWalletPopupViewModel::ProcessClickBNB() {
    EarnInfo->Environment().OpenBlockchainURL(EarnInfo->WalletAddress());
}

void RivuruvWalletPopupViewModel::ProcessClickGateIo() {
    EarnInfo->Environment().OpenConfiguredUrl("TopUpGateIO");
}

void RivuruvWalletPopupViewModel::ProcessClickMexc() {
    EarnInfo->Environment().OpenConfiguredUrl("TopUpMexc");
}

RivuruvNftPopupViewModel::RivuruvNftPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo,
                                                   Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      EarnInfo(Required(std::move(earnInfo), "RivuruvNftPopupViewModel")) {}

void RivuruvNftPopupViewModel::ProcessClickNftEarnGuest() {
    EarnInfo->Environment().ShowNftEarnGuest(
        std::make_shared<RivuruvNftEarnGuestPopupViewModel>(EarnInfo, nullptr));
}

void RivuruvNftPopupViewModel::ProcessClickNftEarnCreated() {
    EarnInfo->Environment().ShowNftEarnCreated(
        std::make_shared<RivuruvNftEarnCreatedPopupViewModel>(EarnInfo, nullptr));
}

// NftClaim() may give nothing, and then the click does nothing; otherwise the popup is shown
// through the claim environment, over the same EarnInfo as this page.
void RivuruvNftPopupViewModel::ProcessClickNftCharacterCreated() {
    auto claim = EarnInfo->Environment().NftClaim();
    if (!claim) return;
    claim->ShowNftCharacter(std::make_shared<RivuruvNftCharacterPopupViewModel>(EarnInfo, nullptr));
}

RivuruvNftEarnCreatedPopupViewModel::RivuruvNftEarnCreatedPopupViewModel(
    std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      EarnInfo(Required(std::move(earnInfo), "RivuruvNftEarnCreatedPopupViewModel")) {}

void RivuruvNftEarnCreatedPopupViewModel::ProcessClickElement() {
    EarnInfo->Environment().OpenNftEarnURL(EarnInfo->NftEarnId().value_or(""));
}

// Uses the wallet address, not the NFT id, which is why Draw shows this button's container only
// while IsLogined() is true.
void RivuruvNftEarnCreatedPopupViewModel::ProcessClickBscScan() {
    EarnInfo->Environment().OpenBlockchainURL(EarnInfo->WalletAddress());
}

// Only the title goes through Translate; the link is built from the NFT id, with an empty string
// standing in when there is no id.
void RivuruvNftEarnCreatedPopupViewModel::ProcessClickShare() {
    auto& environment = EarnInfo->Environment();
    environment.Share(environment.Translate(EarnInfo::ShareTitle),
                      environment.GetNftEarnURL(EarnInfo->NftEarnId().value_or("")));
}

RivuruvNftEarnGuestPopupViewModel::RivuruvNftEarnGuestPopupViewModel(
    std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      EarnInfo(Required(std::move(earnInfo), "RivuruvNftEarnGuestPopupViewModel")) {}

void RivuruvNftEarnGuestPopupViewModel::ProcessClickReadMore() {
    EarnInfo->Environment().ShowInfo(EarnInfo::InfoNftEarnTitle, EarnInfo::InfoNftEarnText,
                                     EarnInfo::InfoNftEarnButton);
}

void RivuruvNftEarnGuestPopupViewModel::ProcessClickElement() {
    EarnInfo->Environment().OpenNftEarnURL(EarnInfo->NftEarnId().value_or(""));
}

void RivuruvNftEarnGuestPopupViewModel::ProcessClickBscScan() {
    EarnInfo->Environment().OpenBlockchainURL(EarnInfo->WalletAddress());
}

void RivuruvNftEarnGuestPopupViewModel::ProcessClickWeb() {
    EarnInfo->Environment().OpenBuyNftEarnURL();
}

RivuruvWalletFAQPopupViewModel::RivuruvWalletFAQPopupViewModel(float tokensForFreeGold,
                                                               float tokensForFreePlatinum,
                                                               Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      TokenLevels(Wallet::UI::VipTokenLevels(tokensForFreeGold, tokensForFreePlatinum)) {}

// The environment is checked before WalletAddress() is called, as that getter goes through it with
// no check of its own. The address is encoded once: if it changes later, WalletAddress() gives the
// new one while the texture still holds the old.
RivuruvWalletQRPopupViewModel::RivuruvWalletQRPopupViewModel(
    std::shared_ptr<IPlayToEarnEnvironment> environment, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), _environment(std::move(environment)) {
    if (!_environment)
        throw std::invalid_argument("RivuruvWalletQRPopupViewModel: the environment is required");
    _walletQR = std::shared_ptr<Engine::Texture2D>(Utils::QRCodeUtils::CreateQRCode(WalletAddress()));
}

// The model's hold on the texture is dropped before CleanAssets() runs, so the clean-up does not
// find it still referenced from here. WalletQR() gives null afterwards, while WalletAddress() can
// still be asked because _environment is kept.
void RivuruvWalletQRPopupViewModel::Dispose() {
    BasePopupViewModel::Dispose();
    _walletQR.reset();
    _environment->CleanAssets();
}

// Checks the environment alone; ScreensEnvironment is a public field that the tab popup fills in
// right after construction.
RivuruvRewardsPopupViewModel::RivuruvRewardsPopupViewModel(
    std::shared_ptr<IPlayToEarnEnvironment> environment, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), _environment(std::move(environment)) {
    if (!_environment)
        throw std::invalid_argument("RivuruvRewardsPopupViewModel: the environment is required");
}

// The environment goes to both EarnInfo and the rewards model, so it is copied, while screens has
// one taker and is moved. The page models are all built here, ahead of the user opening their
// tabs, and get no close callback of their own.
RivuruvPlayToEarnPopupViewModel::RivuruvPlayToEarnPopupViewModel(
    std::shared_ptr<IPlayToEarnEnvironment> environment,
    std::shared_ptr<Wallet::UI::IZylRewardScreensEnvironment> screens, Callback closeCallback)
    : BaseMultitabPopupViewModel(Tab::Wallet, std::move(closeCallback)),
      _earnInfo(std::make_shared<PlayToEarn::EarnInfo>(environment)) {
    auto rewards = std::make_shared<RivuruvRewardsPopupViewModel>(environment, nullptr);
    rewards->ScreensEnvironment = std::move(screens);
    Initialize({
        std::make_shared<TabProvider>(
            Tab::Wallet, std::make_shared<PageProvider<RivuruvWalletPopupView, RivuruvWalletPopupViewModel>>(
                             std::make_shared<RivuruvWalletPopupViewModel>(_earnInfo, nullptr))),
        std::make_shared<TabProvider>(
            Tab::Nft, std::make_shared<PageProvider<RivuruvNftPopupView, RivuruvNftPopupViewModel>>(
                          std::make_shared<RivuruvNftPopupViewModel>(_earnInfo, nullptr))),
        std::make_shared<TabProvider>(
            Tab::Rewards,
            std::make_shared<PageProvider<RivuruvRewardsPopupView, RivuruvRewardsPopupViewModel>>(rewards)),
    });
}

// The base is disposed first, while _earnInfo is still set; afterwards EarnInfo() returns null.
// The wallet and NFT models hold their own shared pointers, so the object itself lives on until
// they let go too.
void RivuruvPlayToEarnPopupViewModel::Dispose() {
    BaseMultitabPopupViewModel::Dispose();
    _earnInfo.reset();
}

DefaultRivuruvPlayToEarnPopupViewModelProvider::DefaultRivuruvPlayToEarnPopupViewModelProvider(
    std::shared_ptr<IPlayToEarnEnvironment> environment,
    std::shared_ptr<Wallet::UI::IZylRewardScreensEnvironment> screens)
    : _environment(std::move(environment)), _screens(std::move(screens)) {
    if (!_environment || !_screens)
        throw std::invalid_argument(
            "DefaultRivuruvPlayToEarnPopupViewModelProvider: the environments are required");
}

std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>>
DefaultRivuruvPlayToEarnPopupViewModelProvider::ViewModel() {
    // Asked again by each show and hide of the tab: the same popup until the profile is made again.
    if (!_model) _model = std::make_shared<RivuruvPlayToEarnPopupViewModel>(_environment, _screens, nullptr);
    return _model;
}

// Reads the references at the moment of the call, so the raw pointers are meant for immediate use.
// A button that is not there comes out as null and is left for the caller to skip.
std::vector<std::pair<Engine::Button*, RivuruvWalletPopupView::Handler>> RivuruvWalletPopupView::Wiring()
    const {
    using M = RivuruvWalletPopupViewModel;
    return {{_buttonFAQ.Get(), &M::ProcessClickFAQ},
            {_buttonWalletConnect.Get(), &M::ProcessClickWalletConnect},
            {_buttonCopy.Get(), &M::ProcessClickCopy},
            {_buttonQR.Get(), &M::ProcessClickQR},
            {_buttonBNB.Get(), &M::ProcessClickBNB},
            {_buttonGateIo.Get(), &M::ProcessClickGateIo},
            {_buttonMexc.Get(), &M::ProcessClickMexc}};
}

void RivuruvWalletPopupView::Draw(const std::shared_ptr<RivuruvWalletPopupViewModel>& model) {
    if (!model) return;
    const bool connected = model->EarnInfo->IsLogined();
    SetActive(_connectedContainer, connected);
    SetActive(_notConnectedContainer, !connected);
    if (auto* text = _address.Get()) text->SetText(connected ? model->EarnInfo->WalletAddress() : "");
}

// The buttons are wired even without a model, since each action looks up Target() when clicked;
// the login subscription needs the model at once and is left out without one.
void RivuruvWalletPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    for (const auto& [button, handler] : Wiring()) {
        if (!button) continue;
        // Built once, given to the event and then moved into _wired, because OnUnsubscribe must
        // pass this same action; a second Forward call would make a different one.
        auto action = Forward(handler);
        button->OnClick().AddListener(action);
        _wired.emplace_back(button, std::move(action));
    }
    if (auto model = Target())
        _loginChanged = model->EarnInfo->Environment().SubscribeLoginStateChanged([this] { Redraw(); });
}

// Undoes OnSubscribe from what was stored, not from Wiring(), so a button whose field was changed
// in the meantime still loses its listener.
void RivuruvWalletPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    for (auto& [button, action] : _wired)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(action);
    // Without this a later show would append to the old pairs, and the next hide would go through
    // stale ones again.
    _wired.clear();
    _loginChanged.Unsubscribe();
}

void RivuruvWalletFAQPopupView::Draw(const std::shared_ptr<RivuruvWalletFAQPopupViewModel>& model) {
    if (model) Wallet::UI::ShowVipTokenLevels(levelsZYL, model->TokenLevels);
}

void RivuruvWalletQRPopupView::Draw(const std::shared_ptr<RivuruvWalletQRPopupViewModel>& model) {
    if (!model) return;
    if (auto* image = _walletQR.Get()) image->SetTexture(model->WalletQR());
}

void RivuruvNftPopupView::OnHide() {
    if (auto* viewer = _characterUIViewer.Get()) viewer->Clean();
    BasePopupView::OnHide();
}

void RivuruvNftPopupView::Draw(const std::shared_ptr<RivuruvNftPopupViewModel>& model) {
    if (!model) return;
    const auto player = model->EarnInfo->PlayerInfo();
    // Bind needs the viewer, the player and the customization data; when one is missing the viewer
    // is left as it was and the panels below are still set.
    if (auto* viewer = _characterUIViewer.Get(); viewer && player && player->TryCustomizationInfo())
        viewer->Bind(player->TryCustomizationInfo());
    // Character and earn NFT are separate questions, each with its own pair of panel groups: a
    // player with a character but no earn NFT sees _characterCreatedPanels together with
    // _nftEarnGuestPanels.
    const bool created = model->EarnInfo->IsCharacterCreated();
    SetAllActive(_characterGuestPanels, !created);
    SetAllActive(_characterCreatedPanels, created);
    const bool earn = model->EarnInfo->HaveNftEarn();
    SetAllActive(_nftEarnGuestPanels, !earn);
    SetAllActive(_nftEarnCreatedPanels, earn);
}

void RivuruvNftPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = _nftEarnGuestButton.Get()) button->OnClick().AddListener(_earnGuest);
    if (auto* button = _nftEarnCreatedButton.Get()) button->OnClick().AddListener(_earnCreated);
    if (auto* button = _nftCharacterCreatedButton.Get()) button->OnClick().AddListener(_characterCreated);
}

// Must mirror OnSubscribe button for button: a listener left behind would be joined by a second
// one at the next show, and one click would then open two popups.
void RivuruvNftPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = _nftEarnGuestButton.Get()) button->OnClick().RemoveListener(_earnGuest);
    if (auto* button = _nftEarnCreatedButton.Get()) button->OnClick().RemoveListener(_earnCreated);
    if (auto* button = _nftCharacterCreatedButton.Get()) button->OnClick().RemoveListener(_characterCreated);
}

void RivuruvNftEarnCreatedPopupView::Draw(const std::shared_ptr<RivuruvNftEarnCreatedPopupViewModel>& model) {
    if (!model) return;
    const auto id = model->EarnInfo->NftEarnId().value_or("");
    for (const auto& text : nftEarnIdTexts)
        if (auto* live = text.Get()) live->SetParameterValue("nft_id", id);
    SetActive(_bscScanButtonContainer, model->EarnInfo->IsLogined());
}

void RivuruvNftEarnCreatedPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = _elementButton.Get()) button->OnClick().AddListener(_element);
    if (auto* button = _bscScanButton.Get()) button->OnClick().AddListener(_bscScan);
    if (auto* button = _shareButton.Get()) button->OnClick().AddListener(_share);
}

void RivuruvNftEarnCreatedPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = _elementButton.Get()) button->OnClick().RemoveListener(_element);
    if (auto* button = _bscScanButton.Get()) button->OnClick().RemoveListener(_bscScan);
    if (auto* button = _shareButton.Get()) button->OnClick().RemoveListener(_share);
}

// The login state is read only when drawn and this view makes no login subscription, so a change
// while the popup is open shows at the next Draw.
void RivuruvNftEarnGuestPopupView::Draw(const std::shared_ptr<RivuruvNftEarnGuestPopupViewModel>& model) {
    if (model) SetActive(_bscScanButtonContainer, model->EarnInfo->IsLogined());
}

void RivuruvNftEarnGuestPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = _readMoreButton.Get()) button->OnClick().AddListener(_readMore);
    if (auto* button = _elementButton.Get()) button->OnClick().AddListener(_element);
    if (auto* button = _bscScanButton.Get()) button->OnClick().AddListener(_bscScan);
    if (auto* button = _webButton.Get()) button->OnClick().AddListener(_web);
}

void RivuruvNftEarnGuestPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = _readMoreButton.Get()) button->OnClick().RemoveListener(_readMore);
    if (auto* button = _elementButton.Get()) button->OnClick().RemoveListener(_element);
    if (auto* button = _bscScanButton.Get()) button->OnClick().RemoveListener(_bscScan);
    if (auto* button = _webButton.Get()) button->OnClick().RemoveListener(_web);
}

void RivuruvRewardsPopupView::Draw(const std::shared_ptr<RivuruvRewardsPopupViewModel>& model) {
    if (!model) return;
    if (auto* collection = _rewardCardsCollection.Get()) {
        collection->environment = model->ScreensEnvironment;
        // The callback ignores which card called and rebuilds the whole list, since a changed
        // state can move a card or take it out of the filter.
        collection->Init([this](Wallet::UI::WalletRewardCardView&) { RedrawCards(); });
    }
    RedrawCards();
}

void RivuruvRewardsPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    for (auto* button : {_allRewardsButton.Get(), _allRewardsInactiveButton.Get()})
        if (button) button->OnClick().AddListener(_all);
    for (auto* button : {_claimedRewardsButton.Get(), _claimedRewardsInactiveButton.Get()})
        if (button) button->OnClick().AddListener(_claimed);
    // OnUnsubscribe does not reset _currentState, so the filter picked last time is applied again
    // when the page comes back.
    ApplyFilterState(_currentState);
}

void RivuruvRewardsPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    for (auto* button : {_allRewardsButton.Get(), _allRewardsInactiveButton.Get()})
        if (button) button->OnClick().RemoveListener(_all);
    for (auto* button : {_claimedRewardsButton.Get(), _claimedRewardsInactiveButton.Get()})
        if (button) button->OnClick().RemoveListener(_claimed);
}

void RivuruvRewardsPopupView::OnAllRewardsButtonClicked() {
    if (_currentState == RewardsFilterState::All) return;
    // Must be set before ApplyFilterState, because the redraw inside it reads the field and not
    // the argument.
    _currentState = RewardsFilterState::All;
    ApplyFilterState(_currentState);
}

void RivuruvRewardsPopupView::OnClaimedRewardsButtonClicked() {
    if (_currentState == RewardsFilterState::Claimed) return;
    _currentState = RewardsFilterState::Claimed;
    ApplyFilterState(_currentState);
}

// Shows one container of each pair. For Claimed, the active claimed and the inactive all
// containers are on and the other two off.
void RivuruvRewardsPopupView::ApplyFilterState(RewardsFilterState state) {
    SetActive(_allRewardsButtonContainer, state == RewardsFilterState::All);
    SetActive(_allRewardsInactiveButtonContainer, state != RewardsFilterState::All);
    SetActive(_claimedRewardsButtonContainer, state == RewardsFilterState::Claimed);
    SetActive(_claimedRewardsInactiveButtonContainer, state != RewardsFilterState::Claimed);
    RedrawCards();
}

// Asks for the list anew each time, so an entry dated 5 that stood first while ready falls behind
// those dated 20 and 10 once it is Success.
void RivuruvRewardsPopupView::RedrawCards() {
    auto model = Target();
    if (!model) return;
    // A new vector is made instead of refilling the old one, so a list the collection already
    // holds is not changed under it.
    _shown = std::make_shared<std::vector<ZylRewardTransactionPtr>>(
        FilterAndSortRewards(model->AvailableRewards(), _currentState));
    if (auto* collection = _rewardCardsCollection.Get()) collection->Bind(_shown);
    // Done after Bind so that it applies to the new cards: 0 is the left edge and 1 the top. Each
    // redraw jumps back there, also one started by a card.
    if (auto* scroll = _scroll.Get()) {
        scroll->SetHorizontalNormalizedPosition(0.0f);
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

}  // namespace Gameplay::Lobby::PlayToEarn
