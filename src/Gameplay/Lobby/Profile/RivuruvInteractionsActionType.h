#pragma once

#include <cstdint>

namespace Gameplay::Lobby::Profile {

// Why another vampire's profile was opened; the interaction panel offers its buttons by it
// (RivuruvInteractionsViewModel::ActionType). InvitePvp: that vampire has invited the local player;
// StartPvp: the local player may invite them; CheckInLeaderboards: opened from a leaderboard.
enum class RivuruvInteractionsActionType : std::int32_t {
    None = 0,
    SendUnion = 1,
    InvitePvp = 2,
    StartPvp = 3,
    CheckInLeaderboards = 4,
};

}  // namespace Gameplay::Lobby::Profile
