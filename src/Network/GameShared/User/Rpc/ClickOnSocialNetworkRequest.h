#pragma once

#include "Network/GameShared/User/Data/SocialNetworkType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Reports a click on a social-network link.
struct ClickOnSocialNetworkRequest {
    ::GameShared::User::Data::SocialNetworkType SocialNetworkType{};
};
WIRE_RECORD(ClickOnSocialNetworkRequest, (0, SocialNetworkType));

}  // namespace GameShared::User::Rpc
