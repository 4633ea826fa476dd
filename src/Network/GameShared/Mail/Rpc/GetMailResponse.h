#pragma once

#include <vector>

#include "Network/GameShared/Mail/Data/MailMessageDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Rpc {

// The mails after the asked id; the last entry's id is the next page's start.
struct GetMailResponse {
    Wire::List<::GameShared::Mail::Data::MailMessageDto> Messages;
};
WIRE_RECORD(GetMailResponse, (0, Messages));

}  // namespace GameShared::Mail::Rpc
