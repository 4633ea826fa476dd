#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Adds bought alliance places.
struct AddUnionsMaxCountRequest {
    std::uint32_t Amount{};
};
WIRE_RECORD(AddUnionsMaxCountRequest, (0, Amount));

}  // namespace GameShared::Union::Rpc
