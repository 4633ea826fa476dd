/*
 * Defines the bodies of the fight calls, each a plain struct followed by the layout that gives its
 * fields their wire keys. The structs hold no logic; the fight state and history entries inside
 * the answers bring their own layouts.
 */
#pragma once
// Requests and answers of fights between players.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Pvp/Data/PvpFullData.h"
#include "Network/GameShared/Pvp/Data/PvpHistoryEntry.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Rpc {

struct GetPvpFullDataResponse {
    // Empty when the player is in no fight.
    std::optional<Data::PvpFullData> ActivePvp;
};
WIRE_RECORD(GetPvpFullDataResponse, (0, ActivePvp));

struct GetPvpHistoryRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(GetPvpHistoryRequest, (0, RivuruvId));

struct GetPvpHistoryResponse {
    Wire::List<Data::PvpHistoryEntry> LastPvp;
};
WIRE_RECORD(GetPvpHistoryResponse, (0, LastPvp));

struct PvpSendChatRequest {
    Wire::Text Message;
};
WIRE_RECORD(PvpSendChatRequest, (0, Message));

struct PvpSendInviteRequest {
    std::int64_t RivuruvId{};
    Wire::Text PlayerStrategyName;
};
// Keys start at 1 and key 0 has no field; renumbering from 0 would change the wire format.
WIRE_RECORD(PvpSendInviteRequest, (1, RivuruvId), (2, PlayerStrategyName));

struct PvpUseSkillRequest {
    // Plain text without a level, unlike the Config::SkillId that the fight pushes carry.
    Wire::Text SkillId;
    // Position in the deck.
    std::uint32_t SkillIndex{};
};
WIRE_RECORD(PvpUseSkillRequest, (0, SkillId), (1, SkillIndex));

struct StartPvpRequest {
    std::int64_t RivuruvId{};
    Wire::Text PlayerStrategyName;
    Wire::Text OtherStrategyName;
};
// Key 0 is left out here as well.
WIRE_RECORD(StartPvpRequest, (1, RivuruvId), (2, PlayerStrategyName), (3, OtherStrategyName));

}  // namespace GameShared::Pvp::Rpc
