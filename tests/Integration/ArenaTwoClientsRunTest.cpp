// Two client programs against one double, as two players on two phones: both sign in as guests, tap the
// world map's Arena point and meet in one arena room (each one's log shows the other join); the one with
// the smaller vampire id walks up to the other and presses the HUD's fight button for him, which opens his
// profile to invite him, the other accepts in the profile the invitation opens, the server plays the fight,
// and both tap their result splash and come back to the map. Before the fight each says one line in the
// room's chat, and each sees the other's; each walks in the room, and each sees the other's remote player,
// wearing the other's clan entity model with the other's stored look (the first's hair, weapon and gold VIP
// crown), follow to where it stopped. After the fight the winner answers the rating prompt, both are taken
// back into the arena, and each leaves it through the room's exit door for the village.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Integration/ArenaConfigRoot.h"
#include "Integration/ClientProcess.h"
#include "Integration/OtherVampireAnswers.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

using namespace std::chrono_literals;
using IntegrationTests::ArenaForNewcomers;
using IntegrationTests::ClientProcess;
using IntegrationTests::Logs;
using IntegrationTests::Tail;

struct FloorPoint {
    float x = 0.0f;
    float z = 0.0f;
};

// The places "<prefix>(x, z)" of the client's lines, in order.
std::vector<FloorPoint> Places(const ClientProcess& client, const std::string& prefix) {
    std::vector<FloorPoint> places;
    for (const auto& line : client.Lines()) {
        const auto at = line.find(prefix);
        FloorPoint point;
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at + prefix.size(), "(%f, %f)", &point.x, &point.z) == 2)
            places.push_back(point);
    }
    return places;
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
    // The client program signs its picture uploads with its built-in text: the double checks against the
    // same.
    server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    // The public profile a player opens to invite or answer the other: a vampire of a sect.
    IntegrationTests::AnswerOtherVampires(server, GameShared::User::Data::RivuruvClan::Integrin,
                                          GameShared::User::Data::RivuruvSect::Pluto);
    TestSupport::TempDir firstData;
    TestSupport::TempDir secondData;
    const auto args = [&](const TestSupport::TempDir& data) {
        return std::vector<std::string>{"--host",  server.Address(), "--ca-file",      server.CaFile(),
                                        "--data",  data.String(),    "--build-number", "1",
                                        "--guest", "--arena",        "--play"};
    };
    // A new guest is a ghoul without a sect, and the arena shows vampires of a sect only: each one gets a
    // clan and a sect on the server once its login has loaded its own record (a record with a sect but no
    // portrait would make the gameplay start take a portrait, which needs a photo screen).
    using namespace GameShared::User::Data;
    const auto enter = [&](ClientProcess& client, RivuruvClan clan, RivuruvSect sect, const char* name,
                           bool dressed) {
        EXPECT_TRUE(client.ReadUntil("FlowState Core.AppFlow.GameplayState OnEnter", 90s)) << Tail(client);
        const auto accounts = CreatedAccounts(server);
        EXPECT_FALSE(accounts.empty());
        if (accounts.empty()) return std::int64_t{0};
        EXPECT_TRUE(server.SetProgressLook(accounts.back(), clan, RivuruvGender::Female, sect, name));
        if (dressed) {
            // The first has made his look: long hair and the second weapon, and a gold VIP crown.
            EXPECT_TRUE(server.EditProgress(accounts.back(), [](PlayerProgressDto& progress) {
                RivuruvCustomization look;
                for (const auto& [customization, modifier] :
                     {std::pair{"hair_long", "hair_long"}, std::pair{"weapon", "weapon_b"}}) {
                    CustomizationData record;
                    record.CustomizationId = customization;
                    record.ModifierId = modifier;
                    look.Customizations.push_back(record);
                }
                progress.Customization = look;
            }));
            EXPECT_TRUE(server.SetProgressVip(accounts.back(), VipCategory::Gold, 30, 0));
        }
        EXPECT_TRUE(client.ReadUntil("ArenaPlayer joins the arena as ", 90s)) << Tail(client);
        const auto& line = client.Lines().back();
        const std::int64_t id = std::stoll(line.substr(line.rfind(' ') + 1));
        EXPECT_TRUE(client.ReadUntil("ArenaPlayer joined the arena: true", 60s)) << Tail(client);
        return id;
    };
    // The first is in the room when the second comes: the first sees him join, the second finds the first
    // in the room's batch.
    ClientProcess first(args(firstData));
    const auto firstId = enter(first, RivuruvClan::Integrin, RivuruvSect::Pluto, "Alpha", true);
    ASSERT_TRUE(first.ReadUntil("OnlineRoomsManager state changed: InRoom", 60s)) << Tail(first);
    ClientProcess second(args(secondData));
    const auto secondId = enter(second, RivuruvClan::Aristo, RivuruvSect::Lyssa, "Beta", false);
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_NE(firstId, secondId);
    ASSERT_TRUE(first.ReadUntil("joined room", 60s)) << Tail(first);
    ASSERT_TRUE(first.ReadUntil("Player name: [Beta]", 10s)) << Tail(first);
    ASSERT_TRUE(second.ReadUntil("Player name: [Alpha]", 60s)) << Tail(second);
    const std::vector<std::int64_t> ids{firstId, secondId};
    // Each one's remote player of the other wears the other's look: the model of the other's clan entity.
    for (auto [client, otherId, clan] : {std::tuple{&first, secondId, RivuruvClan::Aristo},
                                         std::tuple{&second, firstId, RivuruvClan::Integrin}}) {
        const auto* entity = Gameplay::Customization::BloodlineCatalogue::ClanEntity(
            static_cast<int>(clan), static_cast<int>(RivuruvGender::Female));
        ASSERT_NE(entity, nullptr);
        EXPECT_TRUE(
            Logs(*client, "ArenaPlayer sees " + std::to_string(otherId) + " wear " + entity->name, 60s))
            << Tail(*client);
    }
    // The other's stored look reaches the model: the second sees the first's hair, weapon and VIP crown,
    // the first the second's defaults.
    EXPECT_TRUE(Logs(
        second, "ArenaPlayer sees " + std::to_string(firstId) + " show hair_long weapon_b vip_gold", 30s))
        << Tail(second);
    EXPECT_TRUE(
        Logs(first, "ArenaPlayer sees " + std::to_string(secondId) + " show hair_short weapon_a", 30s))
        << Tail(first);

    // The smaller vampire id walks up to the other and invites him with the fight button the HUD shows for
    // him, the other accepts; the fight starts on both phones.
    auto* inviter = ids[0] < ids[1] ? &first : &second;
    auto* invited = ids[0] < ids[1] ? &second : &first;
    const auto invitedId = std::to_string(std::max(ids[0], ids[1]));
    ASSERT_TRUE(inviter->ReadUntil("ArenaPlayer walks to " + invitedId, 30s)) << Tail(*inviter);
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
    // Before the fight each walked towards the room's centre, and the other one's log shows its remote
    // player arrive where it stopped: the position it sent is followed on the other phone.
    for (auto [client, own, other] :
         {std::tuple{&first, firstId, &second}, std::tuple{&second, secondId, &first}}) {
        const auto stood = Places(*client, "ArenaPlayer stands at ");
        ASSERT_FALSE(stood.empty()) << Tail(*client);
        const auto seen = Places(*other, "ArenaPlayer sees " + std::to_string(own) + " at ");
        ASSERT_FALSE(seen.empty()) << Tail(*other);
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                [&](const FloorPoint& p) {
                                    return std::hypot(p.x - stood.front().x, p.z - stood.front().z) < 0.75f;
                                }))
            << "stood at (" << stood.front().x << ", " << stood.front().z << "), last seen at ("
            << seen.back().x << ", " << seen.back().z << ")";
    }
    // The winner answers the rating prompt that follows a won fight, as a pleased player does.
    auto* winner = first.CountContaining("ArenaPlayer presses PvPSplashEndWin") > 0 ? &first : &second;
    ASSERT_TRUE(Logs(*winner, "ArenaPlayer rates the game 5", 30s)) << Tail(*winner);
    ASSERT_TRUE(Logs(*winner, "ArenaPlayer presses ThanksForFeedbackPopupView", 30s)) << Tail(*winner);
    // The way back from the fight takes each, admitted again, into the arena. There each walks to the room's
    // exit and uses it: the room is left and the trip goes on to the village. No screen is left over the
    // arena to hold the walk (the profile in which the invitation was accepted went with the fight).
    for (auto* client : {&first, &second})
        ASSERT_TRUE(Logs(*client, "OnlineRoomsManager state changed: InRoom", 90s, 2)) << Tail(*client);
    for (auto* client : {winner, winner == &first ? &second : &first}) {
        ASSERT_TRUE(Logs(*client, "ArenaPlayer uses RoomExit", 60s)) << Tail(*client);
        ASSERT_TRUE(Logs(*client, "OnlineRoomsManager state changed: LeavingRoom", 30s, 2)) << Tail(*client);
        ASSERT_TRUE(Logs(*client, "OnlineRoomsManager state changed: NotInRoom", 30s, 2)) << Tail(*client);
        ASSERT_TRUE(Logs(*client, "LocationManager LoadTargetLocation: location1", 60s, 2)) << Tail(*client);
    }
    // Before the fight each said one line through the HUD's chat button and popup; the double relayed it to
    // the room, and each one's log shows the other's line arrive as another player's.
    for (auto [client, own, other] :
         {std::tuple{&first, firstId, secondId}, std::tuple{&second, secondId, firstId}}) {
        EXPECT_EQ(client->CountContaining("ArenaPlayer says in the chat: Hello from " + std::to_string(own)),
                  1u)
            << Tail(*client);
        EXPECT_GE(client->CountContaining("new ChatMessage isMine: False senderProgressId: " +
                                          std::to_string(other)),
                  1u)
            << Tail(*client);
    }
    // Each one's portrait, taken once it has a sect, was accepted by the double.
    for (auto* client : {&first, &second})
        EXPECT_EQ(client->CountContaining("bad signature"), 0u) << Tail(*client);
    // The fight's music is the one of the opponent's character visual, which his look's entity names.
    for (auto* client : {&first, &second})
        EXPECT_EQ(client->CountContaining("BattleMusicId"), 0u) << Tail(*client);
    // Once each: the progress names the portrait then, and the refreshes of every later load see it.
    const auto uploads = server.ImageUploads();
    EXPECT_EQ(
        std::count_if(uploads.begin(), uploads.end(),
                      [](const TestServer::ImageUpload& upload) { return upload.Route == "uploadavatar"; }),
        2);
    const auto accounts = CreatedAccounts(server);
    ASSERT_EQ(accounts.size(), 2u);
    for (const auto& account : accounts) {
        const auto avatar = server.ProgressAvatarId(account);
        EXPECT_TRUE(avatar && !avatar->empty()) << account;
    }
    // The winner's answer to the prompt is kept in its progress; the loser was not asked.
    const auto& winnerAccount = winner == &first ? accounts[0] : accounts[1];
    const auto& loserAccount = winner == &first ? accounts[1] : accounts[0];
    EXPECT_EQ(server.ProgressUserGameRating(winnerAccount), std::optional<std::uint8_t>(5));
    EXPECT_EQ(server.ProgressUserGameRating(loserAccount), std::nullopt);
    const auto sends = server.ChatSends();
    EXPECT_EQ(sends.size(), 2u);
    for (const auto& send : sends) EXPECT_NE(send.find(" Hello from "), std::string::npos) << send;
    // The exit takes the scenes down quietly: no model is moved out of a holder that is going away.
    for (auto* client : {&first, &second}) {
        client->Signal(SIGTERM);
        client->ReadToEnd(20s);
        EXPECT_EQ(client->WaitForExit(20s), 0);
        EXPECT_EQ(client->CountContaining("is being destroyed"), 0u) << Tail(*client);
    }
    server.Stop();
}

}  // namespace
