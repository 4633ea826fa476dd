// Healing with blood through the whole facade against the loopback server: the heal stays when the
// server spends the blood, and is given back when the server refuses.

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/Properties/AppPlayerPropertiesEnvironment.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/FacadeFixture.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Core::Gameplay::Properties::AppPlayerPropertiesEnvironment;
using Core::Gameplay::Properties::PlayerPropertiesController;
using GameShared::RpcErrorCode;

// Runs the player properties controller over a wounded player, with the facade behind it and a
// scripted server answer to the blood command. SetUp hands the facade to the app and builds the
// controller. Each test then scripts the answer, connects, heals, and compares health and blood
// with the starting values.
class RestoreHealthCallTest : public FacadeFixture {
protected:
    void SetUp() override {
        FacadeFixture::SetUp();
        // The app reaches the facade it does not own.
        Core::App::SetNetworkManager(
            std::shared_ptr<Meta::NetworkManager::NetworkManager>(facade.get(), [](auto*) {}));
        // The player lacks 40 health but has only 25 blood, so the blood and not the maximum
        // limits a full heal.
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        player->SetCurrentHealth(60);
        player->Inventory().SetItem("currency_blooddrop", 25);
        properties = std::make_shared<PlayerPropertiesController>(PlayerPropertiesController::Dependencies{
            player, nullptr, std::make_shared<AppPlayerPropertiesEnvironment>(),
            std::make_shared<Core::UI::AppScreenOperations>()});
    }
    void TearDown() override {
        // The app's pointer has an empty deleter and does not keep the facade alive, so it is
        // cleared before the base fixture tears down.
        properties.reset();
        Core::App::SetNetworkManager(nullptr);
        FacadeFixture::TearDown();
    }
    int Blood() { return player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(); }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<PlayerPropertiesController> properties;
};

TEST_F(RestoreHealthCallTest, TheServerSpendsTheBloodAndTheHealStays) {
    server.OnCall("UseBloodCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Network::RpcCommands::UseBloodCommand::Response{});
    });
    ConnectFacade();
    // With a count of 0 the heal takes what the blood allows: all 25 drops, from 60 to 85 health.
    auto heal = properties->RestoreHealthAsync(0, false);
    ASSERT_TRUE(Done(heal));
    EXPECT_TRUE(heal.Result());
    EXPECT_EQ(player->CurrentHealth(), 85u);
    EXPECT_EQ(Blood(), 0);
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].CommandName, "UseBloodCommand");
    Network::RpcCommands::UseBloodCommand::Request request;
    request.CountToHeal = 25;
    // Comparing serialized bytes shows that the server was sent the resolved count of 25, not the
    // 0 passed in.
    EXPECT_EQ(calls[0].Request, Wire::Serialize(request));
}

TEST_F(RestoreHealthCallTest, ARefusalGivesTheHealAndTheBloodBack) {
    server.OnCall("UseBloodCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(RpcErrorCode::NotAllowed, "no blood");
    });
    ConnectFacade();
    auto heal = properties->RestoreHealthAsync(10, false);
    // No frame has run since the call, so the 10 health is added before any answer; the refusal
    // then takes it back to 60.
    EXPECT_EQ(player->CurrentHealth(), 70u) << "shown at once";
    ASSERT_TRUE(Done(heal));
    EXPECT_FALSE(heal.Result());
    EXPECT_EQ(player->CurrentHealth(), 60u);
    EXPECT_EQ(Blood(), 25);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "UseBloodAsync 10 catch exception"));
}

}  // namespace
}  // namespace IntegrationTests
