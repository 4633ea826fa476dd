#pragma once

#include <vector>

#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Chat::Rpc {

// The recent lines of the asked channel.
struct GetChatHistoryResponse {
    Wire::List<::GameShared::Chat::Data::ChatMessageData> History;
};
WIRE_RECORD(GetChatHistoryResponse, (0, History));

}  // namespace GameShared::Chat::Rpc
