// The profile's play-to-earn tab in the whole client against the loopback server: with the wallet
// configuration offering it and the account's wallet-connection login linked, the tab shows the linked
// address, its rewards page lists the MEXC registration reward, whose card opens the MEXC id popup; an id
// that is no number is refused on the client, a number is claimed and the card shows the reward paid.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Wallet/UI/ZylRewardDrawers.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
namespace PlayToEarn = Gameplay::Lobby::PlayToEarn;
namespace Profile = Gameplay::Lobby::Profile;
namespace WalletUI = Gameplay::Wallet::UI;
using Services::Wallets::ZylTransactionState;

constexpr const char* LinkedWallet = "0x5a11e7c0ffee0000000000000000000000000042";

// The checked-in root with the play-to-earn tab and the MEXC reward offered.
std::vector<std::uint8_t> PlayToEarnRoot() {
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    for (auto& config : root.ClientConfigs)
        if (config.StaticId.Str() == "wallet")
            config.JsonData = Wire::Text(
                R"({"IsPlayToEarnAvailable": true, "IsRewardsEnabled": true, "IsWelcomeBonusEnabled": true,)"
                R"( "IsMexcEnabled": true, "IsGateEnabled": false, "IsRepeatableEnabled": true})");
    return Wire::Serialize(root, Wire::CompressedOptions);
}

class PlayToEarnRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e");
        // The account's sign-in answers a wallet of its own: its wallet-connection login is linked.
        server.SetAnswerAddress(std::string(LinkedWallet));
        server.SetConfigRoot(PlayToEarnRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    std::vector<std::string> Tail() const {
        auto lines = log->Lines();
        if (lines.size() > 25) lines.erase(lines.begin(), lines.end() - 25);
        return lines;
    }
    template <class View>
    View* WaitFor(const char* id) {
        View* view = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (view = Shown<View>(id)) != nullptr; }, 400))
            << id << "\n"
            << testing::PrintToString(log->Lines(Engine::LogType::Error)) << "\n"
            << testing::PrintToString(Tail());
        return view;
    }
    template <class TView, class TId>
    void TapTab(TView& view, TId id) {
        for (int i = 0; i < 10; ++i) Frame();
        for (auto& tab : view._tabSelectors)
            if (tab->_id == id) Tap(tab->_tabSelector->_button.Get());
    }
};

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
    EXPECT_EQ(mexc->_title->Term(), "account/zyl_reward_mexc");
    EXPECT_EQ(mexc->Target()->Transaction.ZylTransactionState.Value(), ZylTransactionState::ReadyToClaim);
    EXPECT_TRUE(mexc->claimStateObjects[0]->ActiveSelf());

    Tap(mexc->claimButton.Get());
    if (HasFatalFailure()) return;
    auto* popupMexc =
        WaitFor<WalletUI::ZylRewardMexcPopupView>(WalletUI::ZylRewardMexcPopupViewModel::ViewId);
    ASSERT_NE(popupMexc, nullptr);
    EXPECT_FALSE(popupMexc->submitButton->Interactable());
    // The popup listens once it has finished showing.
    ASSERT_TRUE(
        FramesUntil([&] { return popupMexc->inputField->OnValueChanged().ListenerCount() > 0; }, 100));

    // Not a number: refused on the client, nothing is sent.
    popupMexc->inputField->SetText("12a");
    Tap(popupMexc->submitButton.Get());
    ASSERT_NE(WaitFor<UI::UIElements::Popups::MessagePopupView>("GenericPopup"), nullptr);
    EXPECT_TRUE(server.ZylRewardTakes().empty());
    Shown<UI::UIElements::Popups::MessagePopupView>("GenericPopup")->Target()->ProcessClickClose();

    popupMexc->inputField->SetText(" 4242 ");
    for (int i = 0; i < 5; ++i) Frame();
    Tap(popupMexc->submitButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return !popupMexc->IsVisible(); }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(server.ZylRewardTakes(), (std::vector<std::string>{"1"}));
    ASSERT_TRUE(FramesUntil(
        [&] {
            return mexc->Target()->Transaction.ZylTransactionState.Value() == ZylTransactionState::Success;
        },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(mexc->successStateObjects[0]->ActiveSelf());
    EXPECT_FALSE(mexc->claimStateObjects[0]->ActiveSelf());
}

}  // namespace
}  // namespace IntegrationTests
