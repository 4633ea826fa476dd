#pragma once
// A named quest variable.

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Data {

struct ClientVariable {
    Wire::Text Id;
    std::int32_t Int{};
};
WIRE_RECORD(ClientVariable, (0, Id), (1, Int));

}  // namespace GameShared::Location::Data
