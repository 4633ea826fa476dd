#pragma once
// Dialog choices met in a dungeon; each reply leads to one of up to three weighted outcomes.

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/DungeonEventClientAction.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DungeonEventEntryConfig {
    std::optional<std::int32_t> Weight;  // absent weighs 1
    Wire::List<ItemPair> Price;          // nil: costs nothing
    Wire::List<ItemPair> Reward;         // nil: gives nothing
    std::optional<std::uint32_t> Damage;
    std::optional<std::uint32_t> Heal;
    std::optional<TimeSpan> TimeChange;  // of the dungeon's remaining time
    std::optional<DungeonEventClientAction> ClientAction;
};
WIRE_RECORD(DungeonEventEntryConfig, (0, Weight), (1, Price), (2, Reward), (3, Damage), (4, Heal),
            (5, TimeChange), (6, ClientAction));

// Every reply carries the dialog id and the one-time flag; the event takes them from its first reply.
struct DungeonEventReplyConfig {
    Wire::Text StaticId;
    Wire::Text DialogId;
    std::uint32_t ReplyId{};  // reply number within the dialog
    bool OneTime{};
    std::optional<Location::Data::ClientVariable> CheckGlobalVariable;
    std::optional<Location::Data::ClientVariable> SetGlobalVariable;
    std::optional<DungeonEventEntryConfig> Entry1;
    std::optional<DungeonEventEntryConfig> Entry2;
    std::optional<DungeonEventEntryConfig> Entry3;
};
WIRE_RECORD(DungeonEventReplyConfig, (0, StaticId), (1, DialogId), (2, ReplyId), (3, OneTime),
            (4, CheckGlobalVariable), (5, SetGlobalVariable), (6, Entry1), (7, Entry2), (8, Entry3));

struct DungeonEventConfig {
    Wire::Text StaticId;
    Wire::List<DungeonEventReplyConfig> Replies;
};
WIRE_RECORD(DungeonEventConfig, (0, StaticId), (1, Replies));

}  // namespace GameShared::Config
