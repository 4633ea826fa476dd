// Two client programs against one double, as two vampires of one sect on two phones: both sign in as
// guests, find the world map's Coven point open and enter the coven through the unions popup it opens; the
// one with the smaller vampire id walks to the other, uses his union action and asks him for an alliance
// through his profile; the other accepts the request shown to it; both lists show the alliance, in the
// client and on the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "Integration/ClientProcess.h"
#include "Integration/OtherVampireAnswers.h"
#include "Integration/UnionsConfigRoot.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

using namespace std::chrono_literals;
using IntegrationTests::ClientProcess;
using IntegrationTests::Logs;
using IntegrationTests::Tail;
using namespace GameShared::User::Data;

TEST(CovenTwoClientsRunTest, TwoGuestsOfOneSectBecomeAlliesInTheCoven) {
    TestServer::LoopbackServer server;
    server.Start();
    server.SetConfigRoot(IntegrationTests::UnionsForNewcomers());
    // The portrait a guest takes once it has a sect is signed with the client's built-in text.
    server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
    TestServer::AnswerSignInCalls(server);
    // A vampire of a sect has passed the story up to the sect's hub: he does not resume in the basilica.
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f), {"location3"});
    // The public profile the union action opens: a vampire of the players' sect.
    IntegrationTests::AnswerOtherVampires(server, GameShared::User::Data::RivuruvClan::Integrin,
                                          GameShared::User::Data::RivuruvSect::Pluto);
    TestSupport::TempDir firstData;
    TestSupport::TempDir secondData;
    const auto args = [&](const TestSupport::TempDir& data) {
        return std::vector<std::string>{"--host",  server.Address(), "--ca-file",      server.CaFile(),
                                        "--data",  data.String(),    "--build-number", "1",
                                        "--guest", "--coven"};
    };
    // Alliances join vampires of one sect, and a player's own sect is the one his record had at the start
    // of his play: each guest's progress is made with the same sect, as a player who has made his
    // character would have it.
    std::vector<std::string> accounts;
    const auto enter = [&](RivuruvClan clan, const char* name, const TestSupport::TempDir& data) {
        server.SetNewProgressLook(clan, RivuruvGender::Female, RivuruvSect::Pluto, name);
        auto client = std::make_unique<ClientProcess>(args(data));
        EXPECT_TRUE(client->ReadUntil("FlowState Core.AppFlow.GameplayState OnEnter", 90s)) << Tail(*client);
        std::string account;
        for (const auto& call : server.ProgressCalls())
            if (call.rfind("CreateNewProgressCommand ", 0) == 0) account = call.substr(call.find(' ') + 1);
        EXPECT_FALSE(account.empty());
        accounts.push_back(account);
        // The map's coven point is open, and opens the unions popup whose button enters the coven.
        EXPECT_TRUE(client->ReadUntil("CovenPlayer taps the Coven point", 90s)) << Tail(*client);
        EXPECT_TRUE(client->ReadUntil("CovenPlayer presses OpenRoomButton", 60s)) << Tail(*client);
        EXPECT_TRUE(client->ReadUntil("CovenPlayer is in the coven as ", 60s)) << Tail(*client);
        const auto& line = client->Lines().back();
        return std::pair{std::move(client), std::stoll(line.substr(line.rfind(' ') + 1))};
    };
    auto [firstClient, firstId] = enter(RivuruvClan::Integrin, "Alpha", firstData);
    auto [secondClient, secondId] = enter(RivuruvClan::Aristo, "Beta", secondData);
    auto& first = *firstClient;
    auto& second = *secondClient;
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_NE(firstId, secondId);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(server.RoomMembers(1).size(), 2u);

    // The smaller vampire id asks through the other's union action and profile, the other accepts.
    const bool firstAsks = firstId < secondId;
    auto* asker = firstAsks ? &first : &second;
    auto* asked = firstAsks ? &second : &first;
    const auto askerId = std::to_string(std::min(firstId, secondId));
    const auto askedId = std::to_string(std::max(firstId, secondId));
    // His interact button offers the request until it is sent, then shows it as not available.
    ASSERT_TRUE(Logs(*asker, "CovenPlayer sees the Interact_Button_Union button of " + askedId, 60s))
        << Tail(*asker);
    ASSERT_TRUE(Logs(*asker, "CovenPlayer uses the union action of " + askedId, 60s)) << Tail(*asker);
    ASSERT_TRUE(Logs(*asker, "CovenPlayer asks " + askedId + " for an alliance", 30s)) << Tail(*asker);
    ASSERT_TRUE(Logs(*asker, "CovenPlayer confirms the request", 30s)) << Tail(*asker);
    ASSERT_TRUE(Logs(*asker, "CovenPlayer lists " + askedId + " as Outgoing", 30s)) << Tail(*asker);
    ASSERT_TRUE(
        Logs(*asker, "CovenPlayer sees the Interact_Button_Union_Unavailable button of " + askedId, 30s))
        << Tail(*asker);
    ASSERT_TRUE(Logs(*asked, "OnUnionUpdatedMessage RivuruvId: " + askerId + " Status: Incoming", 30s))
        << Tail(*asked);
    ASSERT_TRUE(Logs(*asked, "CovenPlayer lists " + askerId + " as Incoming", 30s)) << Tail(*asked);
    ASSERT_TRUE(Logs(*asked, "CovenPlayer accepts " + askerId, 60s)) << Tail(*asked);
    ASSERT_TRUE(Logs(*asker, "OnUnionUpdatedMessage RivuruvId: " + askedId + " Status: Approved", 30s))
        << Tail(*asker);
    // Both lists hold the alliance, and each one's unions popup shows the other on its active tab.
    for (auto [client, other] : {std::pair{asker, askedId}, std::pair{asked, askerId}}) {
        EXPECT_TRUE(Logs(*client, "CovenPlayer lists " + other + " as Active", 30s)) << Tail(*client);
        EXPECT_TRUE(Logs(*client, "CovenPlayer sees on the Active tab: " + other, 30s)) << Tail(*client);
    }
    const auto& askerAccount = firstAsks ? accounts[0] : accounts[1];
    const auto& askedAccount = firstAsks ? accounts[1] : accounts[0];
    EXPECT_EQ(server.ProgressUnions(askerAccount, 0), std::vector<std::int64_t>{std::stoll(askedId)});
    EXPECT_EQ(server.ProgressUnions(askedAccount, 0), std::vector<std::int64_t>{std::stoll(askerId)});
    for (const auto& account : accounts)
        for (int list : {1, 2}) EXPECT_TRUE(server.ProgressUnions(account, list).empty()) << account << list;
    // Only the smaller id asked; neither player's steps went wrong.
    EXPECT_EQ(asked->CountContaining("CovenPlayer asks "), 0u) << Tail(*asked);
    for (auto* client : {&first, &second}) {
        client->Signal(SIGTERM);
        client->ReadToEnd(20s);
        EXPECT_EQ(client->WaitForExit(20s), 0);
        for (const auto& line : client->Lines())
            EXPECT_FALSE(line.rfind("[Error]", 0) == 0 && line.find("CovenPlayer") != std::string::npos)
                << line;
    }
    server.Stop();
}

}  // namespace
