#pragma once

// What a play of the locations needs of the double: the scenario runs (none), the progress of a location
// (the player at the given position; none: the origin), the finish calls (the action point, the end of
// the damage protection), the restart, a checkpoint that is not found, a failed event location and the
// transfer status of the account.

#include <optional>

#include "Network/GameShared/Config/SharedVector3.h"

namespace TestServer {

class LoopbackServer;

void AnswerLocationCalls(LoopbackServer& server,
                         std::optional<GameShared::Config::SharedVector3> playerPosition = std::nullopt);

}  // namespace TestServer
