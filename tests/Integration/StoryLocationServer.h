#pragma once

// The loopback server of a run that plays the story location: the checked-in configuration root, the sign-in
// and location calls, and the player's position sends accepted.

#include <fstream>
#include <iterator>
#include <optional>

#include "Integration/CheckedInConfigRoot.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Support/ConfigRootJson.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {

inline void ServeStoryLocation(TestServer::LoopbackServer& server) {
    server.SetConfigRoot(CheckedInConfigRoot());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, std::nullopt);
    server.OnCall("SetLocationPlayerPositionCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
}

}  // namespace IntegrationTests
