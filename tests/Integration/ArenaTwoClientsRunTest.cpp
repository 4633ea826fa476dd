// Two client programs against one double, as two players on two phones: both sign in as guests, tap the
// world map's Arena point and meet in one arena room (each one's log shows the other join); the one with
// the smaller vampire id invites the other through his profile, the other accepts in the profile the
// invitation opens, the server plays the fight, and both tap their result splash and come back to the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Integration/ClientProcess.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

using namespace std::chrono_literals;
using IntegrationTests::ClientProcess;

// The checked-in root with the arena open to new players: no level or story lock on the rooms, an entry
// health the start health meets, and short PvP turns.
std::vector<std::uint8_t> ArenaForNewcomers() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    auto json = nlohmann::json::parse(in);
    json["11 UserStart"]["0 MaxHealth"] = json["11 UserStart"]["4 StartHealth"];
    json["15 Pvp"]["3 TimeToStepSeconds"] = 3.0;
    for (auto& config : json["18 ClientConfigs"])
        if (config["0 StaticId"] == "unlock_online_conditions")
            config["1 JsonData"]["$json"]["Pvp"] = {{"Level", 0}, {"LocationID", ""}, {"QuestID", ""}};
    const auto root =
        Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ConfigRootJson::ToMessagePack(json));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// The last lines the client wrote, one a line, for a failure's message.
std::string Tail(const ClientProcess& client) {
    const auto& lines = client.Lines();
    std::string text;
    for (std::size_t i = lines.size() > 80 ? lines.size() - 80 : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// The accounts that made their progress, in order.
std::vector<std::string> CreatedAccounts(const TestServer::LoopbackServer& server) {
    std::vector<std::string> accounts;
    const std::string prefix = "CreateNewProgressCommand ";
    for (const auto& call : server.ProgressCalls())
        if (call.rfind(prefix, 0) == 0) accounts.push_back(call.substr(prefix.size()));
    return accounts;
}

TEST(ArenaTwoClientsRunTest, TwoGuestsMeetInTheArenaFightAndComeBackToTheMap) {
    TestServer::LoopbackServer server;
    server.Start();
    server.SetConfigRoot(ArenaForNewcomers());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    TestSupport::TempDir firstData;
    TestSupport::TempDir secondData;
    const auto args = [&](const TestSupport::TempDir& data) {
        return std::vector<std::string>{"--host",  server.Address(), "--ca-file",      server.CaFile(),
                                        "--data",  data.String(),    "--build-number", "1",
                                        "--guest", "--arena",        "--play"};
    };
    ClientProcess first(args(firstData));
    ClientProcess second(args(secondData));

    // A new guest is a ghoul without a sect, and the arena shows vampires of a sect only: each one gets a
    // clan and a sect on the server once its login has loaded its own record (a record with a sect but no
    // portrait would make the gameplay start take a portrait, which needs a photo screen).
    for (auto* client : {&first, &second})
        ASSERT_TRUE(client->ReadUntil("FlowState Core.AppFlow.GameplayState OnEnter", 90s)) << Tail(*client);
    const auto accounts = CreatedAccounts(server);
    ASSERT_EQ(accounts.size(), 2u);
    using namespace GameShared::User::Data;
    ASSERT_TRUE(server.SetProgressLook(accounts[0], RivuruvClan::Integrin, RivuruvGender::Male,
                                       RivuruvSect::Pluto, "Alpha"));
    ASSERT_TRUE(server.SetProgressLook(accounts[1], RivuruvClan::Aristo, RivuruvGender::Female,
                                       RivuruvSect::Lyssa, "Beta"));

    std::vector<std::int64_t> ids;
    for (auto* client : {&first, &second}) {
        ASSERT_TRUE(client->ReadUntil("ArenaPlayer joins the arena as ", 90s)) << Tail(*client);
        const auto& line = client->Lines().back();
        ids.push_back(std::stoll(line.substr(line.rfind(' ') + 1)));
        ASSERT_TRUE(client->ReadUntil("ArenaPlayer joined the arena: true", 60s)) << Tail(*client);
    }
    ASSERT_NE(ids[0], ids[1]);
    // Each one adds the other to its room: from the join push (the one that was there first) or from the
    // room's batch (the one that came second).
    for (auto* client : {&first, &second})
        ASSERT_TRUE(client->ReadUntil("New player data.", 60s)) << Tail(*client);
    const auto named = [](const ClientProcess& client, const char* name) {
        return client.CountContaining(std::string("Player name: [") + name + "]") == 1u;
    };
    EXPECT_TRUE(named(first, "Alpha") != named(second, "Alpha"));
    EXPECT_TRUE(named(first, "Beta") != named(second, "Beta"));
    EXPECT_GE(first.CountContaining("joined room") + second.CountContaining("joined room"), 1u);

    // The smaller vampire id invites, the other accepts; the fight starts on both phones.
    auto* inviter = ids[0] < ids[1] ? &first : &second;
    auto* invited = ids[0] < ids[1] ? &second : &first;
    const auto invitedId = std::to_string(std::max(ids[0], ids[1]));
    ASSERT_TRUE(inviter->ReadUntil("ArenaPlayer invites " + invitedId, 30s)) << Tail(*inviter);
    ASSERT_TRUE(inviter->ReadUntil("ArenaPlayer confirms the invitation", 30s)) << Tail(*inviter);
    ASSERT_TRUE(
        invited->ReadUntil("Pvp invite received. Invitor: " + std::to_string(std::min(ids[0], ids[1])), 30s))
        << Tail(*invited);
    ASSERT_TRUE(invited->ReadUntil("ArenaPlayer accepts", 30s)) << Tail(*invited);
    for (auto* client : {&first, &second}) {
        ASSERT_TRUE(client->ReadUntil("OnlineRoomsManager state changed: InBattle", 30s)) << Tail(*client);
        // The fight ends with its splash, and the player goes back to the lobby's map.
        ASSERT_TRUE(client->ReadUntil("ArenaPlayer presses PvPSplashEnd", 120s)) << Tail(*client);
        ASSERT_TRUE(client->ReadUntil("OnlineRoomsManager state changed: LeavingRoom", 30s)) << Tail(*client);
        ASSERT_TRUE(client->ReadUntil("OnlineRoomsManager state changed: NotInRoom", 60s)) << Tail(*client);
    }
    EXPECT_TRUE(server.RunningFights().empty());
    for (auto* client : {&first, &second}) {
        client->Signal(SIGTERM);
        EXPECT_EQ(client->WaitForExit(20s), 0);
    }
    server.Stop();
}

}  // namespace
