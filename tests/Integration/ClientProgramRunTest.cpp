// The client program as scripts/run starts it, against the loopback double of this process with the
// checked-in configuration root: a guest run into the story location writes no error line but those the
// sign-in always writes, stays where it resumes when --location names that location, and quits within two
// seconds of a signal, also when the double has stopped answering anything, the closing handshake too;
// and a battle of its --play killed midway resumes on the next start; a story run writes exactly the allowed
// warning and error lines, and a signal on the way into the lobby ends the trip there.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Integration/CheckedInConfigRoot.h"
#include "Integration/ClientProcess.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Support/ChildProcess.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using IntegrationTests::ClientProcess;

// The error lines a first guest sign-in always writes: its PIN check finds no stored wallet secrets.
bool IsExpectedError(const std::string& line) {
    return line == "[Error] TryDecryptFromPin empty encriptedString!";
}

bool IsErrorLine(const std::string& line) {
    for (const char* type : {"[Error] ", "[Exception] ", "[Assert] "})
        if (line.rfind(type, 0) == 0) return true;
    return false;
}

// Starts the double serving the checked-in root, the sign-in and the location calls (the player at (1, 0,
// 2)).
void ServeCheckedInWorld(TestServer::LoopbackServer& server) {
    server.Start();
    server.SetConfigRoot(IntegrationTests::CheckedInConfigRoot());
    // As the local run's double: the creation stages' portraits are signed with the client's setting.
    server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
}

// The arguments of scripts/run's play: a new guest in the story location, played with --play.
std::vector<std::string> StoryRunArgs(const TestServer::LoopbackServer& server,
                                      const TestSupport::TempDir& data) {
    return {"--host",  server.Address(), "--ca-file",      server.CaFile(),
            "--data",  data.String(),    "--build-number", "1",
            "--guest", "--location",     "location1",      "--play"};
}

TEST(ClientProgramRunTest, AGuestRunStaysInItsStoryLocationWithoutErrorsAndQuitsWithinTwoSeconds) {
    struct Case {
        const char* name;
        bool hung;  // the double stops answering, the closing handshake included, before the signal
    };
    for (const Case& c : {Case{"answering double", false}, Case{"double that answers nothing", true}}) {
        SCOPED_TRACE(c.name);
        TestServer::LoopbackServer server;
        ServeCheckedInWorld(server);
        TestSupport::TempDir data;

        // A new guest resumes in the story location, which --location names too.
        ClientProcess client({"--host", server.Address(), "--ca-file", server.CaFile(), "--data",
                              data.String(), "--build-number", "1", "--guest", "--location", "location1"});
        ASSERT_TRUE(client.ReadUntil("Client is in location1 already", 90s))
            << testing::PrintToString(client.Lines());
        // A trip would have unloaded the location; let one start if it is going to.
        client.ReadUntil("LocationManager UnloadCurrentLocationAsync", 500ms);
        ASSERT_EQ(server.OpenLinkCount(), 1);
        if (c.hung) server.SetHung(true);

        const auto signalled = Clock::now();
        client.Signal(SIGTERM);
        const int status = client.WaitForExit(20s);
        const auto took = Clock::now() - signalled;
        server.SetHung(false);
        client.ReadToEnd(5s);
        EXPECT_EQ(status, 0);
        EXPECT_LT(took, 2s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";

        std::vector<std::string> errors;
        for (const auto& line : client.Lines())
            if (IsErrorLine(line) && !IsExpectedError(line)) errors.push_back(line);
        EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
        EXPECT_EQ(client.CountContaining("login_step=setup done"), 1u);
        EXPECT_EQ(client.CountContaining("LocationManager UnloadCurrentLocationAsync"), 0u);
        EXPECT_EQ(client.CountContaining("Client travels to"), 0u);
        server.Stop();
    }
}

// A location battle of the client as scripts/run plays it (--play), the process killed once a round of it
// is saved: the next start resumes that battle from the enemy's battle interaction, without the player
// walking up to the enemy again, and plays it to its end.
TEST(ClientProgramRunTest, ABattleKilledMidwayResumesOnTheNextStart) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    const auto args = StoryRunArgs(server, data);
    {
        ClientProcess client(args);
        ASSERT_TRUE(client.ReadUntil("LocationPlayer interacts with location1_hunter_1", 120s))
            << testing::PrintToString(client.Lines());
        // The set-up's save and two rounds' saves: the player model's local save follows each within a frame.
        for (int save = 0; save < 3; ++save)
            ASSERT_TRUE(client.ReadUntil("BattleInstance BattleStateData Saved", 60s))
                << testing::PrintToString(client.Lines());
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
    }
    ClientProcess client(args);
    ASSERT_TRUE(client.ReadUntil("LocationEvents BattleEnded", 120s))
        << testing::PrintToString(client.Lines());
    EXPECT_EQ(client.CountContaining("LocationPlayer interacts with"), 0u) << "the resume started the battle";
    EXPECT_EQ(server.KilledLocationEnemies(), std::vector<std::string>{"location1_hunter_1"});
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    std::vector<std::string> errors;
    for (const auto& line : client.Lines())
        if (IsErrorLine(line) && !IsExpectedError(line)) errors.push_back(line);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    server.Stop();
}

// The warning and error lines a run of scripts/run may write, each with why; a line matches an entry equal
// to it, or starting with it when the entry is a prefix.
struct AllowedLine {
    const char* text;
    bool prefix;
    const char* reason;
};
constexpr AllowedLine AllowedLines[] = {
    {"[Error] TryDecryptFromPin empty encriptedString!", false,
     "a first guest sign-in's PIN check finds no stored wallet secrets"},
    {"[Warning] LoadingManager ShowLoading id: location_loading already shown", false,
     "a location load files its overlay under the location loading's id, which the force hide at its end "
     "keeps "
     "filed: every later location load of the session (the story road's harbour) finds it"},
};

bool IsWarningOrError(const std::string& line) {
    return line.rfind("[Warning] ", 0) == 0 || IsErrorLine(line);
}

const AllowedLine* AllowedEntryOf(const std::string& line) {
    for (const auto& allowed : AllowedLines)
        if (allowed.prefix ? line.rfind(allowed.text, 0) == 0 : line == allowed.text) return &allowed;
    return nullptr;
}

// The run scripts/run makes (a new guest plays the story location: the elder's talk, the hunter's battle,
// the main quest's popup, the finish into the lobby, then the story road through the harbour's two parts
// back to the lobby) writes no warning or error line but the allowed ones, and each allowed one does turn
// up (an entry no run needs is dropped from the list).
TEST(ClientProgramRunTest, AStoryRunWritesOnlyTheAllowedWarningsAndErrors) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    ClientProcess client(StoryRunArgs(server, data));
    ASSERT_TRUE(client.ReadUntil("LocationPlayer answers", 120s)) << testing::PrintToString(client.Lines());
    ASSERT_TRUE(client.ReadUntil("LocationEvents BattleEnded", 120s))
        << testing::PrintToString(client.Lines());
    // The battle shown in real time: every attack's clip raised "TakeDamage" before the attack's time limit.
    EXPECT_GT(client.CountContaining("[BATTLE] Show turn finished "), 0u);
    EXPECT_EQ(client.CountContaining("[BATTLE] No TakeDamage within the attack's time limit"), 0u)
        << testing::PrintToString(client.Lines());
    ASSERT_TRUE(client.ReadUntil("LocationPlayer presses QuestCompletedPopupView", 60s))
        << testing::PrintToString(client.Lines());
    // The finish into the lobby, and the story road on through the harbour back to it.
    ASSERT_TRUE(client.ReadUntil("Client has played the open story locations", 180s))
        << testing::PrintToString(client.Lines());
    client.ReadUntil("a line no run writes", 3s);
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    client.ReadToEnd(5s);

    std::vector<std::string> unexpected;
    std::vector<const AllowedLine*> seen;
    for (const auto& line : client.Lines()) {
        if (!IsWarningOrError(line)) continue;
        if (const auto* allowed = AllowedEntryOf(line))
            seen.push_back(allowed);
        else
            unexpected.push_back(line);
    }
    EXPECT_TRUE(unexpected.empty()) << testing::PrintToString(unexpected);
    for (const auto& allowed : AllowedLines)
        EXPECT_NE(std::find(seen.begin(), seen.end(), &allowed), seen.end())
            << "not written by the run: " << allowed.text << " (" << allowed.reason << ")";
    server.Stop();
}

// A signal while the clan stage's end takes the portrait on the way into the lobby: the quit hooks run, the
// scenes go and what was under way ends there. Nothing runs on after the quit to ask the gone app for its
// parts (the singleton's quit warning) or to carry the trip into the lobby on without it.
TEST(ClientProgramRunTest, AQuitOnTheWayIntoTheLobbyRunsNothingOfTheTripAfterIt) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    ClientProcess client(StoryRunArgs(server, data));
    ASSERT_TRUE(client.ReadUntil("PortraitPhotoScreen Initialize", 180s))
        << testing::PrintToString(client.Lines());
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    client.ReadToEnd(5s);

    std::vector<std::string> unexpected;
    for (const auto& line : client.Lines()) {
        if (!IsWarningOrError(line) || AllowedEntryOf(line)) continue;
        // The location state logs whatever ends its entry, the teardown's cancellation of its wait too.
        if (line ==
            "[Error] Gameplay.GameplayFlow.LocationState OnEnter catch error The operation was canceled.")
            continue;
        unexpected.push_back(line);
    }
    EXPECT_TRUE(unexpected.empty()) << testing::PrintToString(unexpected);
    EXPECT_EQ(client.CountContaining("UIManager ViewShow MapWindow"), 0u)
        << "the trip went on after the quit";
    server.Stop();
}

}  // namespace
