// The client program started again after the story road: a guest plays the road as scripts/run does (the
// first location, the harbour's two parts and the creation stages on the way) to its end and quits; the
// next start on the same data folder resumes in the third story location, the basilica, which the server
// holds a saved position of, loads it without an error line and plays it to its altar, whose finish takes
// the player to the lobby.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "Integration/CheckedInConfigRoot.h"
#include "Integration/ClientProcess.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

using namespace std::chrono_literals;
using IntegrationTests::ClientProcess;

// The error lines but those a run always writes: a first guest sign-in's PIN check finds no stored wallet
// secrets, and the location state logs whatever ends its entry, the quit's cancellation of its wait too.
bool IsErrorLine(const std::string& line) {
    if (line == "[Error] TryDecryptFromPin empty encriptedString!" ||
        line == "[Error] Gameplay.GameplayFlow.LocationState OnEnter catch error The operation was canceled.")
        return false;
    for (const char* type : {"[Error] ", "[Exception] ", "[Assert] "})
        if (line.rfind(type, 0) == 0) return true;
    return false;
}

std::vector<std::string> ErrorLines(const ClientProcess& client) {
    std::vector<std::string> errors;
    for (const auto& line : client.Lines())
        if (IsErrorLine(line)) errors.push_back(line);
    return errors;
}

TEST(StoryRestartRunTest, AStartAfterTheStoryRoadResumesInTheBasilicaAndPlaysItToTheLobby) {
    TestServer::LoopbackServer server;
    server.Start();
    server.SetConfigRoot(IntegrationTests::CheckedInConfigRoot());
    server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
    TestServer::AnswerSignInCalls(server);
    // Every location's progress holds a saved position, as the server keeps one for each visited place.
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    TestSupport::TempDir data;
    const std::vector<std::string> common{"--host",  server.Address(), "--ca-file",      server.CaFile(),
                                          "--data",  data.String(),    "--build-number", "1",
                                          "--guest", "--play"};
    {
        auto args = common;
        args.insert(args.end(), {"--location", "location1"});
        ClientProcess client(args);
        ASSERT_TRUE(client.ReadUntil("Client has played the open story locations", 480s))
            << testing::PrintToString(client.Lines());
        EXPECT_EQ(client.CountContaining("LocationTransitionedAsync location2_01 => "), 1u)
            << "the pier was played";
        client.Signal(SIGTERM);
        EXPECT_EQ(client.WaitForExit(20s), 0);
        client.ReadToEnd(5s);
        EXPECT_EQ(ErrorLines(client), std::vector<std::string>{});
    }

    ClientProcess client(common);
    ASSERT_TRUE(client.ReadUntil(" => location3", 120s)) << testing::PrintToString(client.Lines());
    ASSERT_TRUE(
        client.ReadUntil(std::string("LocationPlayer interacts with ") + TestServer::BasilicaAltarId, 120s))
        << testing::PrintToString(client.Lines());
    ASSERT_TRUE(client.ReadUntil("LocationTransitionedAsync location3 => ", 60s))
        << testing::PrintToString(client.Lines());
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    client.ReadToEnd(5s);
    EXPECT_EQ(ErrorLines(client), std::vector<std::string>{});
    // The reliquary and the candles were taken on the way, each reported.
    for (const char* item : {TestServer::BasilicaReliquaryId, TestServer::BasilicaCandlesId})
        EXPECT_EQ(client.CountContaining(std::string("LocationPlayer interacts with ") + item), 1u) << item;
    EXPECT_EQ(client.CountContaining("failed to load"), 0u);
    server.Stop();
}

}  // namespace
