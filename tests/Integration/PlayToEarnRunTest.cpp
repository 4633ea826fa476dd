// The profile's play-to-earn tab in the whole client against the loopback server: with the wallet
// configuration offering it and the account's wallet-connection login linked, the tab shows the linked
// address, its rewards page lists the MEXC registration reward, whose card opens the MEXC id popup; an id
// that is no number is refused on the client, a number is claimed and the card shows the reward paid. The
// NFT page opens the character claim, which uploads the avatar and the NFT card (photographed with the
// player's look in the photo screen's character viewer), starts the transfer and polls its status until the
// server reports it transferred.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Gameplay/Wallet/UI/ZylRewardDrawers.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Services/Wallets/IWalletManager.h"
#include "Support/ConfigRootJson.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "server/NftClaimAnswers.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
namespace PlayToEarn = Gameplay::Lobby::PlayToEarn;
namespace Profile = Gameplay::Lobby::Profile;
namespace WalletUI = Gameplay::Wallet::UI;
using Services::Wallets::ZylTransactionState;

// One constant serves as the address the double answers at sign-in, the text expected on the
// wallet page and the key under which the claim test gives currency. If the three differed, the
// gift would go to an account the client isn't signed in with.
constexpr const char* LinkedWallet = "0x5a11e7c0ffee0000000000000000000000000042";

// The checked-in root with the play-to-earn tab and the MEXC reward offered.
std::vector<std::uint8_t> PlayToEarnRoot() {
    // The checked-in bytes are compressed, so reading needs the compressed options, and the result
    // is written back with the same ones. The bytes returned can be decoded again, which
    // PromoExchangeRunTest does to add its own changes on top.
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    // The wallet config's JSON is replaced as a whole, not merged: a key that isn't in the new
    // text is gone afterwards. Configs with other ids pass through unchanged, and a root with no
    // "wallet" entry comes back without these switches and without a failure here.
    for (auto& config : root.ClientConfigs)
        if (config.StaticId.Str() == "wallet")
            config.JsonData = Wire::Text(
                R"({"IsPlayToEarnAvailable": true, "IsRewardsEnabled": true, "IsWelcomeBonusEnabled": true,)"
                R"( "IsMexcEnabled": true, "IsGateEnabled": false, "IsRepeatableEnabled": true})");
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// Starts the client with the play-to-earn tab on offer and gives the tests their steps through the
// screens. A derived fixture changes the run through BeforeStart, while the client isn't started
// yet, or AfterStart, once it is. The helpers that return a view report a timeout as a non-fatal
// failure and a null pointer, so a test has to assert the pointer before using it.
class PlayToEarnRunTest : public AppRunFixture {
protected:
    // The order matters: the double gets its address, root and scripted answers before StartApp,
    // so the client can't ask for something that isn't set yet. BeforeStart comes last of the
    // preparations and may therefore override them.
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e");
        // The account's sign-in answers a wallet of its own: its wallet-connection login is linked.
        server.SetAnswerAddress(std::string(LinkedWallet));
        server.SetConfigRoot(PlayToEarnRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        BeforeStart();
        StartApp(3, true);
        AfterStart();
        // The guest player is made after AfterStart, so configs that an override adds there are in
        // place before this component exists.
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    // Both hooks are empty here, so an override needn't call the base. BeforeStart must do without
    // the running client's services; AfterStart may use them. A fatal assertion in AfterStart ends
    // only that method: SetUp still runs to its end, and googletest then skips the test body.
    virtual void BeforeStart() {}
    virtual void AfterStart() {}

    // Trims from the front, so the newest lines stay: of 40 lines the first 15 are erased, while
    // 25 or fewer are returned as they are.
    std::vector<std::string> Tail() const {
        auto lines = log->Lines();
        if (lines.size() > 25) lines.erase(lines.begin(), lines.end() - 25);
        return lines;
    }
    // Looks for the view again on each poll, up to the limit of 400, and keeps the pointer in the
    // captured variable, so the one that ended the wait is the one returned. A timeout leaves
    // null. HasFatalFailure doesn't notice that, as the check is an EXPECT; an ASSERT can't be
    // used in a function that returns a value.
    template <class View>
    View* WaitFor(const char* id) {
        View* view = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (view = Shown<View>(id)) != nullptr; }, 400))
            << id << "\n"
            << testing::PrintToString(log->Lines(Engine::LogType::Error)) << "\n"
            << testing::PrintToString(Tail());
        return view;
    }
    // The lobby's profile on its play-to-earn tab.
    PlayToEarn::RivuruvPlayToEarnPopupView* OpenPlayToEarnTab() {
        TravelFromTheFirstLocationToTheLobby();
        // A fatal assertion inside the travel helper ends only the helper, so its failure has to
        // be asked for here; otherwise the steps below would run without the lobby.
        if (HasFatalFailure()) return nullptr;
        // The null test comes first because the panel may not exist yet in the early polls. The
        // change to the profile is requested only after the panel has reported itself initialized
        // and on the map.
        EXPECT_TRUE(FramesUntil(
            [] {
                auto* panel = GameplayServices::Instance()->NavigationPanel();
                return panel && panel->Initialized() && panel->ScreenType() == LobbyScreenType::Map;
            },
            400));
        GameplayServices::Instance()->NavigationPanel()->SetNavigationScreen(LobbyScreenType::Profile);
        auto* profile = WaitFor<Profile::ProfilePopupView>(Profile::ProfilePopupViewModel::ViewId);
        if (!profile) return nullptr;
        TapTab(*profile, Profile::ProfileScreenType::PlayToEarnTab);
        if (HasFatalFailure()) return nullptr;
        return WaitFor<PlayToEarn::RivuruvPlayToEarnPopupView>(
            PlayToEarn::RivuruvPlayToEarnPopupViewModel::ViewId);
    }
    // Works for any view whose tab selectors carry an id and a button, here both the profile
    // screen and the play-to-earn popup inside it. An id that matches no tab taps nothing and
    // records no failure; the caller's wait for the page then shows it.
    template <class TView, class TId>
    void TapTab(TView& view, TId id) {
        // A view can be visible before its buttons listen, and a tap in that time would be lost;
        // these frames let it finish showing.
        for (int i = 0; i < 10; ++i) Frame();
        for (auto& tab : view._tabSelectors)
            if (tab->_id == id) Tap(tab->_tabSelector->_button.Get());
    }
};

// The steps of OpenPlayToEarnTab are spelled out here because the wallet's synchronisation is
// awaited between the arrival in the lobby and the opening of the profile. The address and the
// reward state are thus read after the server's answer.
TEST_F(PlayToEarnRunTest, TheTabShowsTheLinkedWalletAndItsRewardsCardClaimsTheMexcReward) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil(
        [] {
            auto* panel = GameplayServices::Instance()->NavigationPanel();
            return panel && panel->Initialized() && panel->ScreenType() == LobbyScreenType::Map;
        },
        400));
    auto wallet = Core::App::WalletManager();
    ASSERT_NE(wallet, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return wallet->IsWalletSynchronized(); }, 200))
        << "the server answers the NFT synchronisation";

    GameplayServices::Instance()->NavigationPanel()->SetNavigationScreen(LobbyScreenType::Profile);
    auto* profile = WaitFor<Profile::ProfilePopupView>(Profile::ProfilePopupViewModel::ViewId);
    ASSERT_NE(profile, nullptr);
    TapTab(*profile, Profile::ProfileScreenType::PlayToEarnTab);
    if (HasFatalFailure()) return;
    auto* popup =
        WaitFor<PlayToEarn::RivuruvPlayToEarnPopupView>(PlayToEarn::RivuruvPlayToEarnPopupViewModel::ViewId);
    ASSERT_NE(popup, nullptr);
    // No tab is tapped for this page: it is the one the popup opens on.
    auto* walletPage =
        WaitFor<PlayToEarn::RivuruvWalletPopupView>(PlayToEarn::RivuruvWalletPopupViewModel::ViewId);
    ASSERT_NE(walletPage, nullptr);
    EXPECT_TRUE(walletPage->_connectedContainer->ActiveSelf());
    EXPECT_EQ(walletPage->_address->GetText(), LinkedWallet);

    TapTab(*popup, PlayToEarn::RivuruvPlayToEarnScreenType::Rewards);
    if (HasFatalFailure()) return;
    auto* rewards =
        WaitFor<PlayToEarn::RivuruvRewardsPopupView>(PlayToEarn::RivuruvRewardsPopupViewModel::ViewId);
    ASSERT_NE(rewards, nullptr);
    WalletUI::WalletRewardCardView* mexc = nullptr;
    // The cards are searched anew on each poll, since the collection may still be empty when the
    // page appears. The cast skips drawers of other kinds, and the Target test has to stand before
    // the reward comparison because a card may not be bound to its model yet.
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (auto* drawer : rewards->_rewardCardsCollection->Items())
                if (auto* card = dynamic_cast<WalletUI::WalletRewardCardView*>(drawer);
                    card && card->Target() &&
                    card->Target()->ZylReward == GameShared::Nft::Data::ZylReward::RegisterMexc)
                    mexc = card;
            return mexc != nullptr;
        },
        100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // The term is the key of the text and not its translation, so the check doesn't depend on the
    // language.
    EXPECT_EQ(mexc->_title->Term(), "account/zyl_reward_mexc");
    // Model and view are checked separately: the state could be right while the card still shows
    // the objects of another state.
    EXPECT_EQ(mexc->Target()->Transaction.ZylTransactionState.Value(), ZylTransactionState::ReadyToClaim);
    EXPECT_TRUE(mexc->claimStateObjects[0]->ActiveSelf());

    Tap(mexc->claimButton.Get());
    if (HasFatalFailure()) return;
    auto* popupMexc =
        WaitFor<WalletUI::ZylRewardMexcPopupView>(WalletUI::ZylRewardMexcPopupViewModel::ViewId);
    ASSERT_NE(popupMexc, nullptr);
    // With the field empty the button is disabled. Any check of the text itself comes with the
    // tap, as "12a" below gets as far as the message popup.
    EXPECT_FALSE(popupMexc->submitButton->Interactable());
    // The popup listens once it has finished showing.
    ASSERT_TRUE(
        FramesUntil([&] { return popupMexc->inputField->OnValueChanged().ListenerCount() > 0; }, 100));

    // Not a number: refused on the client, nothing is sent.
    popupMexc->inputField->SetText("12a");
    Tap(popupMexc->submitButton.Get());
    ASSERT_NE(WaitFor<UI::UIElements::Popups::MessagePopupView>("GenericPopup"), nullptr);
    // Read after the message popup has appeared, when the client has already decided about the
    // input; an earlier look at the list could pass simply because nothing had happened yet.
    EXPECT_TRUE(server.ZylRewardTakes().empty());
    // Closes the message through its model. The id popup stays open beneath it, so the same
    // pointer and input field serve for the second try.
    Shown<UI::UIElements::Popups::MessagePopupView>("GenericPopup")->Target()->ProcessClickClose();

    // The number stands between spaces, which must not make it count as invalid the way the letter
    // in "12a" does.
    popupMexc->inputField->SetText(" 4242 ");
    for (int i = 0; i < 5; ++i) Frame();
    Tap(popupMexc->submitButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return !popupMexc->IsVisible(); }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // Compares the whole list, so a request left over from the refused try or a second one from
    // the same tap would fail as an extra entry.
    EXPECT_EQ(server.ZylRewardTakes(), (std::vector<std::string>{"1"}));
    // The popup's closing doesn't yet prove that the card has changed, so the state is awaited on
    // its own. The card found earlier is used again: it has to be updated in place.
    ASSERT_TRUE(FramesUntil(
        [&] {
            return mexc->Target()->Transaction.ZylTransactionState.Value() == ZylTransactionState::Success;
        },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(mexc->successStateObjects[0]->ActiveSelf());
    EXPECT_FALSE(mexc->claimStateObjects[0]->ActiveSelf());
}

// The shop's blood category lists the MEXC registration as a promo-exchange product.
class PromoExchangeRunTest : public PlayToEarnRunTest {
protected:
    // The same id stands in the category's product list, in the "Promo" section and in the config
    // built in AfterStart. The three have to agree for the shop to have a product to show.
    static constexpr const char* Promo = "promo_register_mexc";

    void BeforeStart() override {
        // Starts from the base fixture's root and not from the checked-in one, so the wallet
        // switches remain in force.
        auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(PlayToEarnRoot(),
                                                                            Wire::CompressedOptions);
        for (auto& config : root.ClientConfigs) {
            if (config.StaticId.Str() != "purchases") continue;
            // Unlike the wallet config, this one is parsed and edited, so the other categories and
            // products survive.
            auto purchases = nlohmann::json::parse(config.JsonData.Str());
            // The product goes to the front of category 1: a list of "a", "b" becomes
            // "promo_register_mexc", "a", "b". Other categories keep their lists.
            for (auto& category : purchases["Categories"])
                if (category["Id"] == 1) category["Products"].insert(category["Products"].begin(), Promo);
            // The nested braces make an array holding one object with the two keys Id and
            // IsAvailable. With one pair of braces fewer, the json library would read the pairs
            // differently. An existing "Promo" section is replaced.
            purchases["Promo"] = nlohmann::json::array({{{"Id", Promo}, {"IsAvailable", true}}});
            config.JsonData = Wire::Text(purchases.dump());
        }
        // Replaces the root that SetUp has just set, which works because the client hasn't been
        // started yet.
        server.SetConfigRoot(Wire::Serialize(root, Wire::CompressedOptions));
    }
    // The global config can be asked for its module only once the client runs, so this part can't
    // move to BeforeStart. The reward type given here ties the product to the registration reward,
    // whose popup the join button must open.
    void AfterStart() override {
        auto module =
            Core::App::GlobalConfig()->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>();
        ASSERT_NE(module, nullptr);
        auto promo = std::make_shared<Gameplay::Shop::Configs::PromoExchangeConfig>();
        promo->_id = Promo;
        promo->_uncollectedName = "shop/promo_mexc";
        promo->_collectedName = "shop/promo_mexc_done";
        promo->_icon = "icon_currency_blooddrop";
        promo->_zylRewardType = GameShared::Nft::Data::ZylReward::RegisterMexc;
        module->SetPromoExchangeConfigs({promo});
    }
};

TEST_F(PromoExchangeRunTest, TheExchangePopupsJoinOpensTheMexcPopupAndClosesItself) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    auto wallet = Core::App::WalletManager();
    // The manager is fetched once, before the wait. The null test in the condition turns a missing
    // one into a timeout with a failure instead of a crash.
    ASSERT_TRUE(FramesUntil([&] { return wallet && wallet->IsWalletSynchronized(); }, 400));
    auto* panel = Shown<Gameplay::Lobby::Navigation::NavigationPanel>("NavigationPanel");
    ASSERT_NE(panel, nullptr);
    auto* shopButton = panel->GetTransform()->Find("OpenShopButton");
    ASSERT_NE(shopButton, nullptr);
    Tap(shopButton->GetGameObject()->GetComponent<Engine::Button>());
    using Gameplay::ShopWindow::InAppShopPopupView;
    auto* shop = WaitFor<InAppShopPopupView>(Gameplay::ShopWindow::InAppShopPopupViewModel::ViewId);
    ASSERT_NE(shop, nullptr);
    Engine::Button* promoButton = nullptr;
    // The shop lists products of several kinds; the cast picks out the exchange card. A card
    // without buttons yields null, which the assertion below reports before anything is tapped.
    for (auto* card : shop->drawer->itemsDrawer->Items())
        if (auto* selector = dynamic_cast<Gameplay::Shop::UI::PromoExchangeProductSelectorDrawer*>(card))
            promoButton = selector->_buttons.empty() ? nullptr : selector->_buttons.front().Get();
    ASSERT_NE(promoButton, nullptr) << "the blood category lists the exchange";
    Tap(promoButton);
    if (HasFatalFailure()) return;
    using Gameplay::Shop::UI::InAppPromoExchangePopupView;
    auto* exchange = WaitFor<InAppPromoExchangePopupView>(InAppPromoExchangePopupView::ScreenId);
    ASSERT_NE(exchange, nullptr);

    Tap(exchange->joinButton.Get());
    if (HasFatalFailure()) return;
    ASSERT_NE(WaitFor<WalletUI::ZylRewardMexcPopupView>(WalletUI::ZylRewardMexcPopupViewModel::ViewId),
              nullptr);
    EXPECT_TRUE(FramesUntil([&] { return !exchange->IsVisible(); }, 20))
        << "the exchange popup closed itself";
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

// With the client's own image service: its photos are uploaded to the double's image routes.
class NftClaimRunTest : public PlayToEarnRunTest {
protected:
    // The double gets the secret from the client's own upload settings, so both sides hold the
    // same value. The real image manager is registered here because the choice of service has to
    // be made before the client starts.
    void BeforeStart() override {
        server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
        Meta::ServicesFactory::SetConstructed<Meta::ImageManager::IImageManager,
                                              Meta::ImageManager::ImageManager>();
    }
};

TEST_F(NftClaimRunTest, TheNftPageClaimsTheCharacterAndPollsUntilTheServerReportsItTransferred) {
    // The 2 is the number of status answers that still say "in progress" before the transfer is
    // reported. The answers are set up before the claim is tapped, so the first status request
    // already meets them.
    const auto claims = TestServer::AnswerNftClaimCalls(server, 2);
    auto* popup = OpenPlayToEarnTab();
    ASSERT_NE(popup, nullptr);
    using GameShared::Nft::Data::TransferStatus;
    using Meta::AccountManager::AccountPrefsManager;

    // The claim's price in blood, given on the server and loaded as a refreshed progress; the character
    // stands made (its creation is another screen's).
    const auto common =
        Core::App::GlobalConfig()->StaticConfigs()->Get<GameShared::Static::Core::CommonStatic>();
    ASSERT_NE(common, nullptr);
    // The price may consist of several items. Just the blood drops are added up, for the price
    // label and the balance check further down.
    std::uint32_t blood = 0;
    for (const auto& item : common->PriceForNftTransfer.Items)
        if (item.Id.Str() == "currency_blooddrop") blood += item.Count;
    // Gives the price items of every kind, not just the blood, since the claim is offered only to
    // a player who can pay. The gift is entered on the server, so the client learns of it through
    // the refresh that follows.
    for (const auto& item : common->PriceForNftTransfer.Items)
        ASSERT_TRUE(server.GiveProgressCurrency(LinkedWallet, item.Id.Str(), item.Count));
    auto refresh = AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    Await(refresh);
    auto player = GameplayServices::PlayerInfo();
    ASSERT_NE(player, nullptr);
    player->SetCharacterCreated(true);
    // Taken after the refresh, so it includes the gift. With 700 held here and a price of 500, 200
    // must be left after the claim.
    const auto heldBefore = player->Inventory().GetItemOrCreate("currency_blooddrop")->Count();

    TapTab(*popup, PlayToEarn::RivuruvPlayToEarnScreenType::Nft);
    if (HasFatalFailure()) return;
    auto* nftPage = WaitFor<PlayToEarn::RivuruvNftPopupView>(PlayToEarn::RivuruvNftPopupViewModel::ViewId);
    ASSERT_NE(nftPage, nullptr);
    nftPage->Redraw();
    Tap(nftPage->_nftCharacterCreatedButton.Get());
    if (HasFatalFailure()) return;
    auto* character = WaitFor<PlayToEarn::RivuruvNftCharacterPopupView>(
        PlayToEarn::RivuruvNftCharacterPopupViewModel::ViewId);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->Target()->ClaimButtonState(), PlayToEarn::CharacterClaimButtonState::Available);
    EXPECT_TRUE(character->_claimButtonContainer->ActiveSelf());
    EXPECT_TRUE(character->_bscScanButtonContainer->ActiveSelf()) << "the wallet is linked";

    Tap(character->_claimButton.Get());
    if (HasFatalFailure()) return;
    auto* confirm = WaitFor<PlayToEarn::ClaimConfirmDialogPopupView>(
        PlayToEarn::RivuruvNftCharacterPopupViewModel::ConfirmationViewId);
    ASSERT_NE(confirm, nullptr);
    // The price is shown as a deduction: 500 drops read "-500".
    EXPECT_EQ(confirm->claimPrice->GetText(), "-" + std::to_string(blood));
    EXPECT_FALSE(confirm->yesButton->Interactable()) << "the yes waits for the confirmation toggle";
    // A toggle set before the dialog listens would change without anyone noticing, and the yes
    // button would stay disabled.
    ASSERT_TRUE(
        FramesUntil([&] { return confirm->confirmToggle->OnValueChanged().ListenerCount() > 0; }, 100));
    confirm->confirmToggle->SetIsOn(true);
    Tap(confirm->yesButton.Get());
    if (HasFatalFailure()) return;

    // While the NFT card is photographed, the photo screen's viewer shows the player's own look, animated
    // even unseen; the viewer is cleaned with the photo.
    Gameplay::Wallet::NftPhotoScreen* photoScreen = nullptr;
    // Both flags keep their value once true. The photo is a passing state: by the time the wait
    // ends the viewer has been cleaned, so what it showed can be observed only during the wait.
    bool lookShownForThePhoto = false;
    bool animatedUnseen = false;
    // The condition does two jobs: on each poll it looks at the photo screen, then it reports
    // whether the transfer has started. The limit is higher than elsewhere because the photos,
    // both uploads and the start of the transfer fall into this one wait.
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Made on the first photo of its kind.
            if (!photoScreen)
                photoScreen = Core::App::UIManager()->GetUiElement<Gameplay::Wallet::NftPhotoScreen>(
                    "NftPhotoScreen", false, nullptr, -1);
            if (photoScreen && photoScreen->IsVisible() && photoScreen->characterUIViewer) {
                auto* preview = photoScreen->characterUIViewer->Preview();
                lookShownForThePhoto =
                    lookShownForThePhoto ||
                    (preview && preview->CustomizationInfo() == player->TryCustomizationInfo());
                auto* animator = photoScreen->ShownAnimator();
                animatedUnseen =
                    animatedUnseen ||
                    (animator && animator->CullingMode() == Engine::AnimatorCullingMode::AlwaysAnimate);
            }
            return AccountPrefsManager::TempTransferStatus() == TransferStatus::InProgress;
        },
        1200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_NE(photoScreen, nullptr);
    EXPECT_TRUE(lookShownForThePhoto);
    EXPECT_TRUE(animatedUnseen);
    EXPECT_FALSE(photoScreen->characterUIViewer->IsInitialized()) << "cleaned after the photo";
    EXPECT_EQ(claims->Starts(), 1);
    EXPECT_EQ(AccountPrefsManager::NftID(), TestServer::NftClaimRecord::NewPlayerId);
    std::vector<std::string> routes;
    // The routes are compared as an ordered list, so a wrong order, a missing upload or a third
    // one fails.
    for (const auto& upload : server.ImageUploads()) routes.push_back(upload.Route);
    EXPECT_EQ(routes, (std::vector<std::string>{"uploadavatar", "upload"}))
        << "a progress without an avatar gets one before the NFT card";
    // The price is unsigned; the cast keeps the subtraction in signed arithmetic.
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(),
              heldBefore - static_cast<std::int32_t>(blood));
    // The status changes first and the popup redraws after it, so the container gets a few frames
    // to follow.
    ASSERT_TRUE(FramesUntil([&] { return character->_inProgressButtonContainer->ActiveSelf(); }, 20));

    // Two answers in progress, then transferred: three requests 2 s apart.
    ASSERT_TRUE(FramesUntil(
        [] { return AccountPrefsManager::TempTransferStatus() == TransferStatus::Transferred; }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(claims->StatusCallsAfterStart(), 3);
    EXPECT_TRUE(AccountPrefsManager::IsTransferred());
    EXPECT_TRUE(character->_topButtonsContainer->ActiveSelf());
    EXPECT_FALSE(character->_inProgressButtonContainer->ActiveSelf());
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(claims->StatusCallsAfterStart(), 3) << "the polling ended with the transfer";
}

}  // namespace
}  // namespace IntegrationTests
