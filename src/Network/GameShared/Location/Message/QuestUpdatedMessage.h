#pragma once
// Push 41: a quest of the player changed.

#include "Network/GameShared/Location/Data/LocationQuestDto.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Message {

struct QuestUpdatedMessage {
    MessageHeader Header;
    Data::LocationQuestDto Quest;
};
WIRE_RECORD(QuestUpdatedMessage, (0, Header), (1, Quest));

}  // namespace GameShared::Location::Message
