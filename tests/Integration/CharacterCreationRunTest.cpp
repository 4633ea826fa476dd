// The clan stage in the client program against the loopback double: a new guest who finishes location1
// under --play meets the clan stage in the lobby, names the character, chooses the first free clan and
// confirms, and the double keeps clan, name, look and the new portrait; a run killed on the clan step
// resumes at that step on the next start and finishes there.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "Integration/CreationRunSupport.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootJson.h"

namespace {

using namespace std::chrono_literals;
using namespace IntegrationTests::CreationRuns;
using IntegrationTests::ClientProcess;
namespace Commands = Network::RpcCommands;

TEST(CharacterCreationRunTest, ANewGuestCreatesTheCharacterAfterTheFirstLocation) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    ClientProcess client(Args(server, data));
    ASSERT_TRUE(ReadsInOrder(client, {{"Client names the character", 300s},
                                      {"Client chooses the clan", 60s},
                                      {"Client closes ClanSelectionCompletePopupView", 60s},
                                      {"Client follows the story to", 120s}}));
    const auto name = After(client, "Client names the character ");
    const auto clan = After(client, "Client chooses the clan ");
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);

    const auto address = OnlyAccount(server);
    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(name.substr(0, 3), "rnd");
    EXPECT_EQ(progress->Name.Str(), name);
    ASSERT_TRUE(progress->Clan.has_value());
    EXPECT_EQ(std::to_string(static_cast<int>(*progress->Clan)), clan) << "the clan the client chose";
    ASSERT_TRUE(progress->Customization.has_value()) << "the result step stored the look";
    EXPECT_FALSE(progress->Customization->Customizations.empty());
    EXPECT_EQ(progress->Level, 2);
    EXPECT_FALSE(progress->Sect.has_value()) << "no sect before its stage";

    // The name was checked before it was set.
    std::vector<std::string> checked;
    for (const auto& request : Requests<Commands::CheckNameCommand::Request>(server, "CheckNameCommand"))
        checked.push_back(request.Name.Str());
    EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end())
        << testing::PrintToString(checked);
    const auto named = Requests<Commands::SetNameCommand::Request>(server, "SetNameCommand");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].Name.Str(), name);
    EXPECT_TRUE(Requests<Commands::SetSectCommand::Request>(server, "SetSectCommand").empty());

    // The finished stage uploaded one new portrait, which the progress now names; a guest's NFT card is
    // not due, so no card went up.
    std::vector<std::string> routes;
    std::string portrait;
    for (const auto& upload : server.ImageUploads()) {
        routes.push_back(upload.Route);
        if (upload.Route == "uploadavatar") portrait = upload.Hash;
    }
    EXPECT_EQ(routes, std::vector<std::string>{"uploadavatar"});
    EXPECT_EQ(server.ProgressAvatarId(address), portrait);
    server.Stop();
}

TEST(CharacterCreationRunTest, TheClanScreenListsTheStartingEquipmentOfTheChosenClan) {
    // The checked-in world, whose welcome reward gives the first free clan a sword besides its gold.
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    auto json = nlohmann::json::parse(in);
    for (auto& reward : json["55 ClanSpecificRewards"])
        if (reward["0 StaticId"] == "clan_welcome") reward["1 RewardByClan"][1][0].push_back({"sword:1", 1});
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    server.SetConfigRoot(Wire::Serialize(
        Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ConfigRootJson::ToMessagePack(json)),
        Wire::CompressedOptions));
    TestSupport::TempDir data;
    ClientProcess client(Args(server, data));
    ASSERT_TRUE(ReadsInOrder(client, {{"Client names the character", 300s},
                                      {"Client sees the clan's equipment", 60s},
                                      {"Client chooses the clan 1", 10s}}));
    EXPECT_EQ(client.CountContaining("Client sees the clan's equipment sword"), 1u);
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    server.Stop();
}

TEST(CharacterCreationRunTest, ARunKilledOnTheClanStepResumesThereOnTheNextStart) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    {
        // The clan is never stored: the clan step cannot move on before the kill.
        server.OnCall("SetClanAndGenderCommand", [](const TestServer::CallInfo&) {
            TestServer::Answer answer;
            answer.NoAnswer = true;
            return answer;
        });
        ClientProcess client(Args(server, data));
        // The name is stored and the clan chosen.
        ASSERT_TRUE(
            ReadsInOrder(client, {{"Client names the character", 300s}, {"Client chooses the clan", 60s}}));
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
        server.OnCall("SetClanAndGenderCommand", {});
    }
    const auto named = Requests<Commands::SetNameCommand::Request>(server, "SetNameCommand");
    ASSERT_EQ(named.size(), 1u);
    // The next start resumes where the player left: in the lobby, which opens the stage again.
    auto args = Args(server, data);
    const auto location = std::find(args.begin(), args.end(), "--location");
    ASSERT_NE(location, args.end());
    args.erase(location, location + 2);
    ClientProcess client(args);
    ASSERT_TRUE(ReadsInOrder(
        client, {{"CharacterCreationWindow OnShow step: 1 stage: 1 customizationStepValue: 1", 300s},
                 {"Client chooses the clan", 60s},
                 {"CustomizationController StartCreation Complete", 120s}}));
    EXPECT_EQ(client.CountContaining("Client names the character"), 0u) << "the name step is not shown again";
    const auto clan = After(client, "Client chooses the clan ");
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);

    EXPECT_EQ(Requests<Commands::SetNameCommand::Request>(server, "SetNameCommand").size(), 1u);
    const auto progress = server.ProgressOf(OnlyAccount(server));
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->Name.Str(), named[0].Name.Str());
    ASSERT_TRUE(progress->Clan.has_value());
    EXPECT_EQ(std::to_string(static_cast<int>(*progress->Clan)), clan) << "the clan the resumed step chose";
    EXPECT_TRUE(progress->Customization.has_value()) << "the resumed stage ended with its result step";
    EXPECT_EQ(progress->Level, 2);
    server.Stop();
}

}  // namespace
