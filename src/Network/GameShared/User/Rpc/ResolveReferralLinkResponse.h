#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The player's own referral link.
struct ResolveReferralLinkResponse {
    Wire::Text Link;
};
WIRE_RECORD(ResolveReferralLinkResponse, (0, Link));

}  // namespace GameShared::User::Rpc
