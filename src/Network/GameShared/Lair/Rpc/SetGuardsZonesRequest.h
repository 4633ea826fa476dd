#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Posts guards; ZoneIds[i] is the zone of Guards[i].
struct SetGuardsZonesRequest {
    Wire::List<::GameShared::Config::IdLevel> Guards;
    Wire::List<Wire::Text> ZoneIds;
};
WIRE_RECORD(SetGuardsZonesRequest, (0, Guards), (1, ZoneIds));

}  // namespace GameShared::Lair::Rpc
