#pragma once

#include <cstdint>

#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Sets the character's look, with the level it is set at.
struct SetCustomizationRequest {
    ::GameShared::User::Data::RivuruvCustomization Customization;
    std::int32_t Level{};
};
WIRE_RECORD(SetCustomizationRequest, (0, Customization), (1, Level));

}  // namespace GameShared::User::Rpc
