#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Unions {

enum class UnionState : std::int32_t { Active = 0, Incoming = 1, Outgoing = 2, Rejected = 3, Deleted = 4 };

// One alliance partner as the client knows it: a copy of the manager's entry at the time it was read.
// The manager finds its own entry again by vampire id and state.
struct Union {
    std::int64_t rivuruvId = 0;
    UnionState state = UnionState::Active;
    std::string name;
    std::string avatarId;
    // What this ally sent that the player has not collected, already multiplied for a VIP player.
    std::uint32_t bloodIncoming = 0;
    std::uint32_t bloodTotalReceived = 0;
    std::uint32_t bloodTotalSent = 0;
    Wire::DateTime lastBloodSentTime{};
    Wire::DateTime lastBloodReceivedTime{};
    // The ally's VIP level, learnt by a refresh; none until then.
    std::optional<GameShared::User::Data::VipCategory> vipCategory;

    bool isDeclineAvailable() const { return state == UnionState::Incoming || state == UnionState::Outgoing; }
    bool isUnlinkAvailable() const { return state == UnionState::Active; }
    // Active, something to collect, and collected before it expires (strictly before the end).
    bool IsBloodReceiveAvailable(Wire::DateTime now, Wire::TimeSpan timeToAccept) const {
        return state == UnionState::Active && bloodIncoming != 0 &&
               now < lastBloodReceivedTime + timeToAccept;
    }
};

}  // namespace Gameplay::Unions
