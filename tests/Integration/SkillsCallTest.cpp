// Skills and equipment calls through the whole network manager against the loopback server.

#include <optional>
#include <vector>

#include "Integration/FacadeFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::Config::SkillId;

class SkillsCallTest : public FacadeFixture {};

TEST_F(SkillsCallTest, ABoosterGivesTheServersSkillsInOrder) {
    Records::OpenBoosterResponse answer;
    answer.Result = std::vector<SkillId>{{"mist", 2}, {"fang", 1}};
    server.OnCall("OpenBoosterCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();
    EXPECT_EQ(Finish(facade->OpenBoosterAsync()), (std::vector<SkillId>{{"mist", 2}, {"fang", 1}}));
}

TEST_F(SkillsCallTest, TheDeveloperEquipmentCallSendsOneSideAndMayGetNoNewId) {
    server.OnCall("CheatModifyEquipmentCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Records::CheatModifyEquipmentResponse{});
    });
    ConnectFacade();
    EXPECT_EQ(Finish(facade->CheatAddEquipmentAsync({"sword", 3})), std::nullopt);
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 1u);
    const auto sent = TestServer::RequestOf<Records::CheatModifyEquipmentRequest>(calls[0]);
    ASSERT_TRUE(sent.EquipmentToAdd.has_value());
    EXPECT_EQ(sent.EquipmentToAdd->StaticId, "sword");
    EXPECT_EQ(sent.EquipmentToAdd->Level, 3);
    EXPECT_FALSE(sent.EquipmentToRemove.has_value());
}

TEST_F(SkillsCallTest, AnUpgradeGivesTheLevelTheServerSent) {
    Records::TryUpgradeEquipmentResponse answer;
    answer.NewEquipmentLevel = 4;
    server.OnCall("TryUpgradeEquipmentCommand", [answer](const TestServer::CallInfo& call) {
        const auto sent = TestServer::RequestOf<Records::TryUpgradeEquipmentRequest>(call);
        EXPECT_EQ(sent.EquipmentId, 12u);
        EXPECT_TRUE(sent.UseFuse);
        EXPECT_FALSE(sent.UseTutorial);
        return TestServer::Reply(answer);
    });
    ConnectFacade();
    EXPECT_EQ(Finish(facade->TryUpgradeEquipmentAsync(12, false, true)), 4);
}

}  // namespace
}  // namespace IntegrationTests
