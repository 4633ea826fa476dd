// The clan stage in the client program against the loopback double: a new guest who finishes location1
// under --play meets the clan stage in the lobby, chooses the first free clan, names the character and
// confirms, and the double keeps clan, name and look; a run killed on the name step resumes at that step
// on the next start and finishes there.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "Integration/CheckedInConfigRoot.h"
#include "Integration/ClientProcess.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

using namespace std::chrono_literals;
using IntegrationTests::ClientProcess;

void ServeCheckedInWorld(TestServer::LoopbackServer& server) {
    server.Start();
    server.SetConfigRoot(IntegrationTests::CheckedInConfigRoot());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
}

std::vector<std::string> Args(const TestServer::LoopbackServer& server, const TestSupport::TempDir& data) {
    return {"--host", server.Address(), "--ca-file",  server.CaFile(), "--data",    data.String(),
            "--build-number", "1",      "--guest",    "--location",    "location1", "--play"};
}

// The name the client confirmed, from its "Client names the character <name>" line.
std::string ConfirmedName(const ClientProcess& client) {
    const std::string prefix = "Client names the character ";
    for (const auto& line : client.Lines())
        if (const auto at = line.find(prefix); at != std::string::npos) return line.substr(at + prefix.size());
    return {};
}

TEST(CharacterCreationRunTest, ANewGuestCreatesTheCharacterAfterTheFirstLocation) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    ClientProcess client(Args(server, data));
    ASSERT_TRUE(client.ReadUntil("Client chooses the clan", 300s)) << testing::PrintToString(client.Lines());
    ASSERT_TRUE(client.ReadUntil("Client names the character", 60s)) << testing::PrintToString(client.Lines());
    ASSERT_TRUE(client.ReadUntil("Client follows the story to", 120s)) << testing::PrintToString(client.Lines());
    const auto name = ConfirmedName(client);
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);

    // The only account of the run: the address of its progress calls.
    const auto calls = server.ProgressCalls();
    ASSERT_FALSE(calls.empty());
    const auto progress = server.ProgressOf(calls.front().substr(calls.front().rfind(' ') + 1));
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(name.substr(0, 3), "rnd");
    EXPECT_EQ(progress->Name.Str(), name);
    EXPECT_TRUE(progress->Clan.has_value());
    EXPECT_TRUE(progress->Customization.has_value()) << "the result step stored the look";
    EXPECT_GE(progress->Level, 2);
    server.Stop();
}

TEST(CharacterCreationRunTest, ARunKilledOnTheNameStepResumesThereOnTheNextStart) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    {
        ClientProcess client(Args(server, data));
        ASSERT_TRUE(client.ReadUntil("Client chooses the clan", 300s)) << testing::PrintToString(client.Lines());
        // The clan is stored and the name panel reached.
        ASSERT_TRUE(client.ReadUntil("UIManager ViewShow NameEnterPopupView", 60s))
            << testing::PrintToString(client.Lines());
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
    }
    ClientProcess client(Args(server, data));
    ASSERT_TRUE(client.ReadUntil("CharacterCreationWindow OnShow step: 1 stage: 1 customizationStepValue: 1", 300s))
        << testing::PrintToString(client.Lines());
    ASSERT_TRUE(client.ReadUntil("Client names the character", 60s)) << testing::PrintToString(client.Lines());
    EXPECT_EQ(client.CountContaining("Client chooses the clan"), 0u) << "the clan step is not shown again";
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    server.Stop();
}

}  // namespace
