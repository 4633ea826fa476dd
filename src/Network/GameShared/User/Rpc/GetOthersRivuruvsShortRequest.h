#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Asks for short profiles; the list sits at key 1, key 0 is unused.
struct GetOthersRivuruvsShortRequest {
    Wire::List<std::int64_t> RivuruvIds;
};
WIRE_RECORD(GetOthersRivuruvsShortRequest, (1, RivuruvIds));

}  // namespace GameShared::User::Rpc
