// The facade's developer and temporary calls against the loopback server: each reaches the server under
// its own command name with the given values.

#include <functional>
#include <string>
#include <vector>

#include "Integration/ConnectedFacadeFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using Meta::NetworkManager::GameNetworkManager;
using DeveloperCallTest = ConnectedFacadeFixture;

struct DeveloperCall {
    std::string wireName;
    std::function<Tasks::Task<void>(GameNetworkManager&)> call;
    std::function<void(const TestServer::CallInfo&)> check;
};

TEST_F(DeveloperCallTest, EachCallReachesTheServerWithItsValues) {
    GameShared::User::Data::AdWatchedData ad;
    ad.UserId = "mediation-user";
    ad.AdId = "rewarded-1";
    const std::vector<DeveloperCall> cases = {
        {"CheatSetCurrencyCommand", [](GameNetworkManager& f) { return f.SetCurrency("blood", 4000000000u); },
         [](const TestServer::CallInfo& call) {
             const auto request = TestServer::RequestOf<Commands::CheatSetCurrencyCommand::Request>(call);
             EXPECT_EQ(request.CurrencyId, "blood");
             EXPECT_EQ(request.Amount, 4000000000u);
         }},
        {"TempSetHealthCommand", [](GameNetworkManager& f) { return f.Temp_SetHealth(35); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Commands::TempSetHealthCommand::Request>(call).Health, 35u);
         }},
        {"TempSetMaxHealthCommand", [](GameNetworkManager& f) { return f.Temp_SetMaxHealth(120); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Commands::TempSetMaxHealthCommand::Request>(call).MaxHealth, 120u);
         }},
        {"CheatAdWatchedCommand", [ad](GameNetworkManager& f) { return f.CheatWatchAd(ad); },
         [](const TestServer::CallInfo& call) {
             const auto request = TestServer::RequestOf<Commands::CheatAdWatchedCommand::Request>(call);
             EXPECT_EQ(request.AdWatchedData.UserId, "mediation-user");
             EXPECT_EQ(request.AdWatchedData.AdId, "rewarded-1");
         }},
    };
    for (const DeveloperCall& c : cases)
        server.OnCall(c.wireName, [](const TestServer::CallInfo&) {
            return TestServer::Reply(GameShared::EmptyResponse{});
        });
    ConnectFacade();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].wireName);
        auto task = cases[i].call(*facade);
        ASSERT_TRUE(Finish(task));
        EXPECT_FALSE(task.IsFaulted());
        const auto calls = server.Calls();
        ASSERT_EQ(calls.size(), i + 1);
        EXPECT_EQ(calls[i].CommandName, cases[i].wireName);
        cases[i].check(calls[i]);
    }
}

}  // namespace
}  // namespace IntegrationTests
