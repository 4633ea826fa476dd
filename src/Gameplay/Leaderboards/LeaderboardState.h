#pragma once

#include <cstdint>

namespace Gameplay::Leaderboards {

// Where a repeating tournament stands at a moment of the server clock.
enum class LeaderboardState : std::uint8_t {
    Disabled = 0,
    Active = 1,
    OnDelayAfterFinish = 2,
    WaitingBeforeStart = 3,
};

}  // namespace Gameplay::Leaderboards
