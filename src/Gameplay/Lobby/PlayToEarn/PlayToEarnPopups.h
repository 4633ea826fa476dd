/*
 * Declares each screen as a view model, which holds the data and the click handlers, and a view,
 * which holds references to the prefab's objects. A click runs an action of the view, which looks
 * up the current model through Target() and calls its handler; with no model the click is dropped.
 * The handlers go on to the environment through EarnInfo, and Draw reads the same models back onto
 * the screen. The rewards filter is the exception: it is kept in the view and its clicks reach no
 * model handler.
 */
#pragma once

// The play-to-earn tab of the profile ("RivuruvPlayToEarnPopupView"): a tabbed popup over the wallet page
// (link state, address, copy, QR, FAQ, explorer and top-up links), the NFT page (the character and the earn
// NFTs with their two popups) and the token rewards page (all or claimed, ready ones first, then newest).
// All pages of one popup share one EarnInfo. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Generic/MultitabPopup.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Lobby/PlayToEarn/EarnInfo.h"
#include "Gameplay/Wallet/UI/ZylRewardDrawers.h"

namespace Gameplay::Lobby::PlayToEarn {

// Keys that tie each tab to its page in the popup's constructor, which also gives Wallet to the
// base class as the starting value.
enum class RivuruvPlayToEarnScreenType : std::int32_t { Wallet = 0, Nft = 1, Rewards = 2 };

// Declared ahead because each model names its view as a template argument of its base, while the
// inline code of the views further down needs the complete models.
class RivuruvPlayToEarnPopupView;
class RivuruvWalletPopupView;
class RivuruvWalletFAQPopupView;
class RivuruvWalletQRPopupView;
class RivuruvNftPopupView;
class RivuruvNftEarnCreatedPopupView;
class RivuruvNftEarnGuestPopupView;
class RivuruvRewardsPopupView;

// Model of the wallet page. It stores no wallet data of its own: login state and address are asked
// from EarnInfo at each draw or click.
class RivuruvWalletPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvWalletPopupView, RivuruvWalletPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvWalletPopupView";
    // std::invalid_argument without the EarnInfo.
    RivuruvWalletPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback);
    // The field has the same name as its type and hides it inside the class, which is why the type
    // is written PlayToEarn::EarnInfo. The handlers count on it being set.
    std::shared_ptr<PlayToEarn::EarnInfo> EarnInfo;

    // The view calls these through member pointers listed in its Wiring(), so they must all keep
    // the form void() with no arguments.
    void ProcessClickFAQ();
    void ProcessClickWalletConnect();
    void ProcessClickCopy();
    void ProcessClickQR();
    void ProcessClickBNB();
    void ProcessClickGateIo();
    void ProcessClickMexc();
};

// Model of the NFT page; each handler opens one further popup, whose model is made at the click
// and shares this EarnInfo.
class RivuruvNftPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvNftPopupView, RivuruvNftPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvNftPopupView";
    // std::invalid_argument without the EarnInfo.
    RivuruvNftPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback);
    std::shared_ptr<PlayToEarn::EarnInfo> EarnInfo;

    void ProcessClickNftEarnGuest();
    void ProcessClickNftEarnCreated();
    // The NFT character popup with a new model.
    void ProcessClickNftCharacterCreated();
};

// Opened by ProcessClickNftEarnCreated. Its links rest on two different values: the NFT id for the
// element and share buttons, the wallet address for the explorer.
class RivuruvNftEarnCreatedPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvNftEarnCreatedPopupView,
                                                       RivuruvNftEarnCreatedPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvNftEarnCreatedPopupView";
    // std::invalid_argument without the EarnInfo.
    RivuruvNftEarnCreatedPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo,
                                        Callback closeCallback);
    std::shared_ptr<PlayToEarn::EarnInfo> EarnInfo;

    void ProcessClickElement();
    void ProcessClickBscScan();
    void ProcessClickShare();
};

// Opened by ProcessClickNftEarnGuest. The element and explorer handlers do the same as those of
// the created popup but are separate code, so a change to one has to be made in both.
class RivuruvNftEarnGuestPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvNftEarnGuestPopupView,
                                                       RivuruvNftEarnGuestPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvNftEarnGuestPopupView";
    // std::invalid_argument without the EarnInfo.
    RivuruvNftEarnGuestPopupViewModel(std::shared_ptr<PlayToEarn::EarnInfo> earnInfo, Callback closeCallback);
    std::shared_ptr<PlayToEarn::EarnInfo> EarnInfo;

    void ProcessClickReadMore();
    void ProcessClickElement();
    void ProcessClickBscScan();
    void ProcessClickWeb();
};

// Holds finished texts only, so it keeps no environment and has nothing to refuse at construction.
class RivuruvWalletFAQPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvWalletFAQPopupView,
                                                       RivuruvWalletFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvWalletFAQPopupView";
    RivuruvWalletFAQPopupViewModel(float tokensForFreeGold, float tokensForFreePlatinum,
                                   Callback closeCallback);
    // Filled from the two token amounts by VipTokenLevels; the size must fit what that function
    // returns.
    std::array<std::string, 4> TokenLevels;
};

// Holds the QR texture while the popup is in use, hence its own Dispose. Each opening from the
// wallet page makes a new model and encodes again.
class RivuruvWalletQRPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvWalletQRPopupView,
                                                       RivuruvWalletQRPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvWalletQRPopupView";
    // Encodes the wallet address; std::invalid_argument without the environment.
    RivuruvWalletQRPopupViewModel(std::shared_ptr<IPlayToEarnEnvironment> environment,
                                  Callback closeCallback);
    // A reference to the model's own pointer, so it turns null in the caller's hands once Dispose
    // has run; copy it to keep the texture.
    const std::shared_ptr<Engine::Texture2D>& WalletQR() const { return _walletQR; }
    std::string WalletAddress() const { return _environment->WalletAddress(); }
    // Destroys the texture and releases the unused assets.
    void Dispose() override;

private:
    std::shared_ptr<IPlayToEarnEnvironment> _environment;
    std::shared_ptr<Engine::Texture2D> _walletQR;
};

// Works from the environment directly and takes no EarnInfo, unlike the wallet and NFT pages.
class RivuruvRewardsPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<RivuruvRewardsPopupView,
                                                       RivuruvRewardsPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvRewardsPopupView";
    RivuruvRewardsPopupViewModel(std::shared_ptr<IPlayToEarnEnvironment> environment, Callback closeCallback);
    // Returned by value, so the view may filter and sort the vector freely; the transactions
    // behind the pointers are shared, and their states can change later.
    std::vector<Services::Wallets::ZylRewardTransactionPtr> AvailableRewards() const {
        return _environment->AvailableRewards();
    }
    // The cards' screen environment, given to the collection.
    std::shared_ptr<Wallet::UI::IZylRewardScreensEnvironment> ScreensEnvironment;

private:
    std::shared_ptr<IPlayToEarnEnvironment> _environment;
};

// All keeps each entry that is not null; an entry that is ready but not yet claimed is therefore
// seen under All and not under Claimed.
enum class RewardsFilterState : std::int32_t { All = 0, Claimed = 1 };

// The entries the filter keeps (Claimed: exactly Success), ready ones first, then newest first, entries
// without a date last; equal keys keep the service's order.
std::vector<Services::Wallets::ZylRewardTransactionPtr> FilterAndSortRewards(
    std::vector<Services::Wallets::ZylRewardTransactionPtr> rewards, RewardsFilterState state);

// Owns the set-up of the three tabs and a share in their EarnInfo; switching between the pages is
// left to the base class.
class RivuruvPlayToEarnPopupViewModel final
    : public ::Core::UI::Generic::BaseMultitabPopupViewModel<
          RivuruvPlayToEarnPopupView, RivuruvPlayToEarnPopupViewModel, RivuruvPlayToEarnScreenType> {
public:
    static constexpr const char* ViewId = "RivuruvPlayToEarnPopupView";
    // One EarnInfo for the wallet, NFT and rewards pages, made in that order.
    RivuruvPlayToEarnPopupViewModel(std::shared_ptr<IPlayToEarnEnvironment> environment,
                                    std::shared_ptr<Wallet::UI::IZylRewardScreensEnvironment> screens,
                                    Callback closeCallback);
    void Dispose() override;
    // Null once Dispose has run, so a caller that may outlive the popup has to check.
    const std::shared_ptr<PlayToEarn::EarnInfo>& EarnInfo() const { return _earnInfo; }

private:
    std::shared_ptr<PlayToEarn::EarnInfo> _earnInfo;
};

class RivuruvPlayToEarnPopupView final
    : public ::Core::UI::Generic::BaseMultitabPopupView<
          RivuruvPlayToEarnPopupView, RivuruvPlayToEarnPopupViewModel, RivuruvPlayToEarnScreenType> {};

// The profile's play-to-earn tab: a new popup without close callback each time it is asked.
class DefaultRivuruvPlayToEarnPopupViewModelProvider final
    : public ::Core::UI::ViewModel::BaseViewModelProvider<RivuruvPlayToEarnPopupView,
                                                          RivuruvPlayToEarnPopupViewModel> {
public:
    // std::invalid_argument if either environment is null, so a missing screens environment is
    // caught here and not in the rewards model, which does not check it.
    DefaultRivuruvPlayToEarnPopupViewModelProvider(
        std::shared_ptr<IPlayToEarnEnvironment> environment,
        std::shared_ptr<Wallet::UI::IZylRewardScreensEnvironment> screens);
    std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;
    std::string View() override { return RivuruvPlayToEarnPopupViewModel::ViewId; }

private:
    std::shared_ptr<IPlayToEarnEnvironment> _environment;
    std::shared_ptr<Wallet::UI::IZylRewardScreensEnvironment> _screens;
    // Null until ViewModel() is first called, then the one popup that this provider gives out.
    std::shared_ptr<RivuruvPlayToEarnPopupViewModel> _model;
};

// View of the wallet page, and the one view here that subscribes to login changes, so it redraws
// itself when a wallet is linked while the page is open.
class RivuruvWalletPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvWalletPopupView, RivuruvWalletPopupViewModel> {
public:
    // Wiring() pairs each of these with its handler; a button missing from the prefab is skipped
    // without an error.
    Engine::Ref<Engine::Button> _buttonFAQ, _buttonWalletConnect, _buttonCopy, _buttonQR, _buttonBNB,
        _buttonMexc, _buttonGateIo;
    // Draw shows one of these two containers and hides the other according to IsLogined().
    Engine::Ref<Engine::GameObject> _connectedContainer;
    Engine::Ref<Engine::GameObject> _notConnectedContainer;
    Engine::Ref<Engine::Text> _address;

protected:
    void Draw(const std::shared_ptr<RivuruvWalletPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    using Handler = void (RivuruvWalletPopupViewModel::*)();
    // Each button with the handler of the same name on the model.
    std::vector<std::pair<Engine::Button*, Handler>> Wiring() const;
    // The model is looked up at the click, not when the listener is added, so a view that got
    // another model calls the new one. The get() is needed because std::shared_ptr has no ->*
    // operator.
    Engine::Action<> Forward(Handler handler) {
        return [this, handler] {
            if (auto model = Target()) (model.get()->*handler)();
        };
    }

    // Filled by OnSubscribe and emptied by OnUnsubscribe. It holds Refs and not the raw pointers
    // of Wiring(), so that a button can be checked again before its listener is removed.
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Action<>>> _wired;
    // Ended in OnUnsubscribe, as its callback captures this and must not run after the view is
    // gone.
    Engine::Subscription _loginChanged;
};

class RivuruvWalletFAQPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvWalletFAQPopupView, RivuruvWalletFAQPopupViewModel> {
public:
    std::vector<Engine::Ref<Engine::Localize>> levelsZYL;

protected:
    void Draw(const std::shared_ptr<RivuruvWalletFAQPopupViewModel>& model) override;
};

class RivuruvWalletQRPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvWalletQRPopupView, RivuruvWalletQRPopupViewModel> {
public:
    Engine::Ref<Engine::RawImage> _walletQR;

protected:
    void Draw(const std::shared_ptr<RivuruvWalletQRPopupViewModel>& model) override;
};

// View of the NFT page. It overrides OnHide because the character viewer has content to clear when
// the page goes; the next Draw binds it again.
class RivuruvNftPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvNftPopupView, RivuruvNftPopupViewModel> {
public:
    Engine::Ref<Customization::CharacterUIViewer> _characterUIViewer;
    Engine::Ref<Engine::Button> _nftCharacterGuestButton, _nftCharacterCreatedButton, _nftEarnGuestButton,
        _nftEarnCreatedButton;
    // Draw turns on one group of each pair and turns off the other, guest first. An object listed
    // in both groups of a pair would end with the state of the created one, which is set last.
    std::vector<Engine::Ref<Engine::GameObject>> _characterGuestPanels, _characterCreatedPanels,
        _nftEarnGuestPanels, _nftEarnCreatedPanels;

protected:
    void OnHide() override;
    void Draw(const std::shared_ptr<RivuruvNftPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // The actions are members so that AddListener and RemoveListener get the same object. They
    // capture this, so the view must stay at its address while subscribed.
    Engine::Action<> _earnGuest{[this] {
        if (auto model = Target()) model->ProcessClickNftEarnGuest();
    }};
    Engine::Action<> _earnCreated{[this] {
        if (auto model = Target()) model->ProcessClickNftEarnCreated();
    }};
    Engine::Action<> _characterCreated{[this] {
        if (auto model = Target()) model->ProcessClickNftCharacterCreated();
    }};
};

class RivuruvNftEarnCreatedPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvNftEarnCreatedPopupView,
                                                  RivuruvNftEarnCreatedPopupViewModel> {
public:
    Engine::Ref<Engine::Button> _elementButton, _bscScanButton, _shareButton;
    Engine::Ref<Engine::GameObject> _bscScanButtonContainer;
    // Draw sets only the nft_id parameter of these labels, so the wording around the id stays with
    // the translation.
    std::vector<Engine::Ref<Engine::Localize>> nftEarnIdTexts;

protected:
    void Draw(const std::shared_ptr<RivuruvNftEarnCreatedPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _element{[this] {
        if (auto model = Target()) model->ProcessClickElement();
    }};
    Engine::Action<> _bscScan{[this] {
        if (auto model = Target()) model->ProcessClickBscScan();
    }};
    Engine::Action<> _share{[this] {
        if (auto model = Target()) model->ProcessClickShare();
    }};
};

class RivuruvNftEarnGuestPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvNftEarnGuestPopupView,
                                                  RivuruvNftEarnGuestPopupViewModel> {
public:
    Engine::Ref<Engine::Button> _readMoreButton, _elementButton, _bscScanButton, _webButton;
    // Switched as a whole instead of the button alone, so whatever else sits in the container is
    // hidden with it when there is no login.
    Engine::Ref<Engine::GameObject> _bscScanButtonContainer;

protected:
    void Draw(const std::shared_ptr<RivuruvNftEarnGuestPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _readMore{[this] {
        if (auto model = Target()) model->ProcessClickReadMore();
    }};
    Engine::Action<> _element{[this] {
        if (auto model = Target()) model->ProcessClickElement();
    }};
    Engine::Action<> _bscScan{[this] {
        if (auto model = Target()) model->ProcessClickBscScan();
    }};
    Engine::Action<> _web{[this] {
        if (auto model = Target()) model->ProcessClickWeb();
    }};
};

// View of the rewards page. The filter lives here and not in the model, so a new model is shown
// under the filter last picked in this view.
class RivuruvRewardsPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<RivuruvRewardsPopupView, RivuruvRewardsPopupViewModel> {
public:
    Engine::Ref<Wallet::UI::WalletRewardCardsCollection> _rewardCardsCollection;
    Engine::Ref<Engine::Button> _allRewardsButton, _allRewardsInactiveButton, _claimedRewardsButton,
        _claimedRewardsInactiveButton;
    // ApplyFilterState keeps one container of each pair visible: with All, the active all and the
    // inactive claimed ones show.
    Engine::Ref<Engine::GameObject> _allRewardsButtonContainer, _allRewardsInactiveButtonContainer,
        _claimedRewardsButtonContainer, _claimedRewardsInactiveButtonContainer;
    // May be absent: the cards are still redrawn then, and only the jump back to the start is left
    // out.
    Engine::Ref<Engine::ScrollRect> _scroll;

    RewardsFilterState CurrentState() const { return _currentState; }
    // Calling this while All is already in use changes nothing, so neither the cards nor the
    // scroll position are touched.
    void OnAllRewardsButtonClicked();
    void OnClaimedRewardsButtonClicked();

protected:
    void Draw(const std::shared_ptr<RivuruvRewardsPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void ApplyFilterState(RewardsFilterState state);
    // Does nothing without a model, so ApplyFilterState can run from OnSubscribe and still set the
    // containers when no model is there.
    void RedrawCards();

    // Changed only by the two click methods and read at each redraw, so both the containers and
    // the cards follow from it.
    RewardsFilterState _currentState = RewardsFilterState::All;
    // The bound list: the collection keeps what it was given.
    std::shared_ptr<std::vector<Services::Wallets::ZylRewardTransactionPtr>> _shown;
    // Needs no model check of its own, unlike the actions of the other views, since RedrawCards
    // makes one.
    Engine::Action<> _all{[this] { OnAllRewardsButtonClicked(); }};
    Engine::Action<> _claimed{[this] { OnClaimedRewardsButtonClicked(); }};
};

// Shows the default sprite of its image; the other platform's icon is never shown on this one.
class PlatformSpecificIcon final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> targetImage;
    std::shared_ptr<Engine::Sprite> defaultIcon;
    std::shared_ptr<Engine::Sprite> iOsIcon;

protected:
    // Runs at each enabling, so a sprite set in the meantime is replaced by defaultIcon again;
    // without a target image nothing happens.
    void OnEnable() override {
        if (auto* image = targetImage.Get()) image->SetSprite(defaultIcon);
    }
};

}  // namespace Gameplay::Lobby::PlayToEarn
