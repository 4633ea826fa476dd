// The token rewards in the whole client against the loopback server: the wallet's NFT synchronisation
// lets rewards be offered, the welcome reward of a vampire with a sect is claimed once (a second claim is
// refused with its message), the rate comes from the server and a finished transfer credits the balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Core/App.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Nft/Message/ZylTransferFinishedMessage.h"
#include "Services/Wallets/ITransactionsService.h"
#include "Services/Wallets/IWalletManager.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using GameShared::Nft::Data::ZylReward;
using Services::Wallets::ZylTransactionState;

constexpr const char* Device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

class WalletRewardsRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        auto root = ConfigRootJson::CheckedInRoot();
        root.Common.ZylForFirstLevel = 5.0f;
        root.Common.BloodPriceForZylFirstLevel = 0;
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder(root).Compressed());
        server.SetZylRate(0.0125);
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, std::nullopt);
    }
    void Play() {
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        PlayIn("location1");
    }
};

TEST_F(WalletRewardsRunTest, TheWelcomeRewardIsClaimedOnceAndATransferCreditsTheBalance) {
    Play();
    if (HasFatalFailure()) return;
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    StopApp();
    ASSERT_TRUE(server.EditProgress(*address, [](GameShared::User::Data::PlayerProgressDto& progress) {
        progress.Sect = GameShared::User::Data::RivuruvSect::Pluto;
    }));
    Play();
    if (HasFatalFailure()) return;

    auto wallet = Core::App::WalletManager();
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(wallet->IsWalletSynchronized()) << "the server answered the NFT synchronisation";
    auto* transactions = wallet->TransactionsService();
    ASSERT_NE(transactions, nullptr);
    // Without a wallet-connection login only the welcome reward is offered.
    const auto offered = transactions->AvailableRewards();
    ASSERT_EQ(offered.size(), 1u) << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(offered[0]->ZylReward, ZylReward::FirstLevel);
    EXPECT_FLOAT_EQ(offered[0]->Transaction.ZylAmount, 5.0f);

    auto rate = transactions->GetRate();
    Await(rate);
    EXPECT_DOUBLE_EQ(rate.Result(), 0.0125);

    auto claim = transactions->TakeReward(ZylReward::FirstLevel, std::nullopt, std::nullopt, std::nullopt);
    Await(claim);
    EXPECT_TRUE(claim.Result());
    EXPECT_EQ(server.ZylRewardTakes(), (std::vector<std::string>{"0"}));
    auto refresh = transactions->RefreshTransactions();
    Await(refresh);
    EXPECT_EQ(offered[0]->Transaction.ZylTransactionState.Value(), ZylTransactionState::InProgress)
        << "the server's progress lists the claim in progress";

    // A claim of a reward in progress is refused by the server and told with its message.
    auto again = transactions->TakeReward(ZylReward::FirstLevel, std::nullopt, std::nullopt, std::nullopt);
    Await(again);
    EXPECT_FALSE(again.Result());
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<UI::UIElements::Popups::MessagePopupView>("GenericPopup") != nullptr; }, 100));
    EXPECT_EQ(server.ZylRewardTakes().size(), 2u);

    // A finished transfer adds its amount to the balance, once.
    auto player = GameplayServices::PlayerInfo();
    const double before = player->ZylTokens.Value();
    GameShared::ZylTransferFinishedMessage finished;
    finished.Header = GameShared::MessageHeader(GameShared::MessageId::ZylTransferFinishedMessage);
    finished.Amount = 1.5;
    ASSERT_EQ(server.Push(TestServer::PushFrame(finished)), 1);
    ASSERT_TRUE(FramesUntil([&] { return player->ZylTokens.Value() > before; }, 200));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_DOUBLE_EQ(player->ZylTokens.Value(), before + 1.5);
    EXPECT_TRUE(log->Contains("TransactionsService OnZylTransferFinishedMessage"));
}

}  // namespace
}  // namespace IntegrationTests
