// The sect stage in the client program against the loopback double: a new guest under --play makes the
// character after location1, follows the story road through the quay and the pier, and back in the lobby
// meets the sect stage that the pier's end opens: the first sect the player can pay is chosen and
// confirmed, the double keeps sect and look at the sect stage's level with a new portrait, and the
// sect-selected popup is closed.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "Integration/CreationRunSupport.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace {

using namespace std::chrono_literals;
using namespace IntegrationTests::CreationRuns;
using IntegrationTests::ClientProcess;

TEST(SectStageRunTest, ThePiersEndOpensTheSectStageWhichStoresTheChosenSectWithTheLook) {
    TestServer::LoopbackServer server;
    ServeCheckedInWorld(server);
    TestSupport::TempDir data;
    ClientProcess client(Args(server, data));
    ASSERT_TRUE(ReadsInOrder(client, {{"Client names the character", 300s},
                                      {"LocationTransitionedAsync location2_01 => ", 300s},
                                      {"stage: 2 customizationStepValue: 0", 60s},
                                      {"Client chooses the sect", 60s},
                                      {"Client confirms the sect in GenericDialog", 60s},
                                      {"Client closes SectSelectionCompletePopupView", 60s},
                                      {"CustomizationController StartCreation Complete", 60s}}));
    const auto address = OnlyAccount(server);
    const auto sect = After(client, "Client chooses the sect ");
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);

    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    ASSERT_TRUE(progress->Sect.has_value());
    // Sect ids are the wire's values plus one.
    EXPECT_EQ(std::to_string(static_cast<int>(*progress->Sect) + 1), sect);
    EXPECT_EQ(progress->Level, 3);
    ASSERT_TRUE(progress->Customization.has_value());
    std::vector<std::string> stored;
    for (const auto& call : server.Calls())
        if (call.CommandName == "SetCustomizationCommand" || call.CommandName == "SetSectCommand")
            stored.push_back(call.CommandName);
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(stored.back(), "SetSectCommand") << "the sect follows the look";
    EXPECT_EQ(stored[stored.size() - 2], "SetCustomizationCommand");
    // One new portrait for each of the two stages.
    const auto uploads = server.ImageUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads.back().Route, "uploadavatar");
    EXPECT_EQ(server.ProgressAvatarId(address), uploads.back().Hash);
    server.Stop();
}

}  // namespace
