#pragma once

#include "Network/GameShared/Mail/Data/MailCategory.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Rpc {

// Asks the server to put a mail made by the client into the player's own mailbox.
struct SendLocalMailRequest {
    ::GameShared::Mail::Data::MailCategory Category{};
    ::GameShared::Mail::Data::TextWithParameters Title;
    ::GameShared::Mail::Data::TextWithParameters Body;
};
WIRE_RECORD(SendLocalMailRequest, (0, Category), (1, Title), (2, Body));

}  // namespace GameShared::Mail::Rpc
