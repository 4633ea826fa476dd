#pragma once
// The pushes of a fight (message ids 30 to 35), each a whole frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Pvp/Data/PvpPlayer.h"
#include "Network/GameShared/Pvp/Data/PvpPlayerFullInfo.h"
#include "Network/GameShared/Pvp/Data/PvpSkillSelection.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Message {

// 30: a fight begins.
struct PvpStartedMessage {
    MessageHeader Header;
    Data::PvpPlayerFullInfo First;
    Data::PvpPlayerFullInfo Second;
};
WIRE_RECORD(PvpStartedMessage, (0, Header), (1, First), (2, Second));

// 31: one skill use was resolved. Uses may arrive out of order; SkillCounter orders them.
struct PvpSkillUsedMessage {
    MessageHeader Header;
    // Both states are after the use.
    Data::PvpPlayer Attacker;
    Data::PvpPlayer Target;
    // Empty when the user did not act.
    std::optional<Config::SkillId> SkillId;
    std::uint32_t Round{};
    std::uint16_t SkillCounter{};
    std::uint32_t StrategyRound{};
};
WIRE_RECORD(PvpSkillUsedMessage, (0, Header), (1, Attacker), (2, Target), (3, SkillId), (4, Round),
            (5, SkillCounter), (6, StrategyRound));

// 32: the fight ended.
struct PvpFinishedMessage {
    MessageHeader Header;
    std::int64_t WinnerRivuruvId{};
};
WIRE_RECORD(PvpFinishedMessage, (0, Header), (2, WinnerRivuruvId));

// 33: the opponent wrote a chat line.
struct PvpChatMessage {
    MessageHeader Header;
    Wire::Text Message;
};
WIRE_RECORD(PvpChatMessage, (0, Header), (1, Message));

// 34: the skills of a round were chosen.
struct PvpSkillsSelectedMessage {
    MessageHeader Header;
    Wire::List<Data::PvpEntitySkillSelected> Entities;
    // The round that starts; the client's current round becomes Round + 1.
    std::uint32_t Round{};
    std::uint32_t StrategyRound{};
};
WIRE_RECORD(PvpSkillsSelectedMessage, (0, Header), (1, Entities), (4, Round), (5, StrategyRound));

// 35: another player invites this one.
struct PvpInviteMessage {
    MessageHeader Header;
    std::int64_t RivuruvId{};
    Wire::Text PlayerStrategyName;
};
WIRE_RECORD(PvpInviteMessage, (0, Header), (1, RivuruvId), (2, PlayerStrategyName));

}  // namespace GameShared::Pvp::Message
