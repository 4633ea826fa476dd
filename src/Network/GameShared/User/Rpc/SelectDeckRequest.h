#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Stores a whole deck: its skills in order, the battles it serves and its name.
struct SelectDeckRequest {
    Wire::List<::GameShared::Config::SkillId> Deck;
    ::GameShared::Config::DeckType DeckType{};
    Wire::Text DeckName;
};
WIRE_RECORD(SelectDeckRequest, (0, Deck), (1, DeckType), (2, DeckName));

}  // namespace GameShared::User::Rpc
